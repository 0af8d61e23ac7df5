/*
 * Tells from the preferences whether the player has a web account, and passes that answer on when
 * the social display is shown.
 */
#include "online/account.h"

#include "core/game_manager.h"
#include "engine/storage/preferences.h"
#include "online/social.h"

void Discography::Account::Forget() {
  for (const char* key : {TYPE, EMAIL, UID, NAME}) Engine::Prefs().Delete(key);
}

namespace Vantor {

bool GameManager::PlayerAccount() {
  // Both are needed: a stored email and a uid that is not empty. After Forget this is false.
  return Engine::Prefs().Has(Discography::Account::EMAIL) && !PlayerUid().empty();
}

std::string GameManager::PlayerEmail() { return Engine::Prefs().GetString(Discography::Account::EMAIL); }
std::string GameManager::PlayerUid() { return Engine::Prefs().GetString(Discography::Account::UID); }

void GameManager::DisplayFacebook() {
  if (social) social->DisplaySocial(PlayerAccount());
}

void GameManager::HideFacebook() {
  if (social) social->HideSocial();
}

}  // namespace Vantor
