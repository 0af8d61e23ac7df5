/*
 * Switches the panel between its logged-in and logged-out halves and carries the account's details
 * between its members, the preferences and the server. GetDetails fills the members from what is
 * stored, and SetDetails writes them back, so new details must be stored before the panel is shown
 * again. SendData posts them with the player's progress and leaves the pending reply in
 * `requests`. OnUpdate collects the replies, and a 200 stores the details once more.
 */
#include "online/social.h"

#include "core/game_manager.h"
#include "engine/net/outside.h"
#include "engine/storage/preferences.h"
#include "engine/ui/text.h"
#include "online/account.h"
#include "online/web_server.h"

namespace Discography {

using Vantor::GameManager;

void Social::Describe(Engine::Schema<Social>& schema) {
  schema.Field("loggedIn", &Social::loggedIn)
      .Field("loggedOut", &Social::loggedOut)
      .Field("nameObject", &Social::nameObject)
      .Field("noServerNotes", &Social::noServerNotes)
      .Field("leaderboardButtons", &Social::leaderboardButtons)
      .Field("displayOnWake", &Social::displayOnWake)
      .Rule("it needs `loggedIn`, `loggedOut`, and a `nameObject` with a Text",
            [](const Social& panel) {
              // DisplaySocial, HideSocial and SetName use these objects and the Text with no check
              // of their own.
              return panel.loggedIn && panel.loggedOut && panel.nameObject &&
                     panel.nameObject->Get<Engine::Text>();
            })
      .Operation("DisplaySocial", &Social::DisplaySocial)
      .Operation("HideSocial", &Social::HideSocial)
      .Operation("GetDetails", &Social::GetDetails)
      .Operation("SetName", &Social::SetName)
      .Operation("SetDetails", &Social::SetDetails)
      .Operation("Login", &Social::Login)
      .Operation("Logout", &Social::Logout)
      .Operation("RequestEmailComplete", &Social::RequestEmailComplete)
      .Operation("SendData", &Social::SendData)
      .Operation("LinkToLeaderboard", &Social::LinkToLeaderboard)
      .Operation("OnHideGame", &Social::OnHideGame);
}

void Social::DisplaySocial(bool isLoggedIn) {
  loggedIn->SetActive(isLoggedIn);
  loggedOut->SetActive(!isLoggedIn);
  if (!isLoggedIn) return;
  GetDetails();
  Engine::Prefs().SetInt(Prefs::HIDE_FLASHING_LOGIN, 1);
}

void Social::HideSocial() {
  loggedIn->SetActive(false);
  loggedOut->SetActive(false);
}

void Social::GetDetails() {
  type = Engine::Prefs().GetString(Account::TYPE);
  email = GameManager::PlayerEmail();
  uid = GameManager::PlayerUid();
  name = Engine::Prefs().GetString(Account::NAME);
  if (!name->empty()) SetName();
}

void Social::SetName() {
  if (name) nameObject->Get<Engine::Text>()->SetText(*name);
}

void Social::SetDetails(const std::string& kind) {
  if (kind.empty()) {
    Account::Forget();
  } else {
    Engine::Prefs().SetString(Account::TYPE, kind);
    // A missing detail is stored as an empty string, so nothing of an earlier account stays beside
    // the new kind.
    Engine::Prefs().SetString(Account::EMAIL, email.value_or(""));
    Engine::Prefs().SetString(Account::UID, uid.value_or(""));
    Engine::Prefs().SetString(Account::NAME, name.value_or(""));
  }
  if (name && !name->empty()) SetName();
}

void Social::Logout() {
  // Emptied first, so that SetDetails has no name to show and a late reply fails the test in
  // RequestFinished instead of storing the account again.
  name = email = uid = std::nullopt;
  SetDetails("");
  DisplaySocial(false);
  Engine::Scenes().LoadScene(Engine::Scenes().SceneName());
}

void Social::RequestEmailComplete(const std::string& address) {
  email = address;
  // Stored before DisplaySocial, which replaces the members with the stored details.
  SetDetails("twitter");
  SendData("");
  DisplaySocial(true);
}

void Social::SendData(const std::string& fullData) {
  if (!WebServer::Configured()) return WebServer::LogNotConfigured();
  const Engine::Form account{{"fb_data", fullData},
                             {"player[type]", type},
                             {"player[uid]", uid.value_or("")},
                             {"player[name]", name.value_or("")},
                             {"player[email]", email.value_or("")},
                             {"player[provider]", type}};
  requests.push_back(WebServer::PostProgress(account, WebServer::GoldFinishes::LeaveOut));
}

void Social::LinkToLeaderboard() {
  const std::string address = WebServer::LeaderboardAddress();
  if (address.empty()) return WebServer::LogNotConfigured();
  if (!Engine::Net().OpenAddress(address)) Engine::Log::Warning("Cannot open {} in a browser", address);
}

void Social::OnWake() {
  Vantor::Game().social = this;
  // The two tests can differ: in the editor the notes go by the test server, while the buttons
  // still need the real HTTPS one.
  for (const auto& note : noServerNotes) note->SetActive(!WebServer::Configured());
  for (const auto& button : leaderboardButtons) button->SetActive(!WebServer::LeaderboardAddress().empty());
}

void Social::OnStart() {
  if (displayOnWake) DisplaySocial(GameManager::PlayerAccount());
}

void Social::OnUpdate() {
  for (auto& request : requests) {
    // Taking the reply leaves the future invalid, which is how the erase below finds it.
    // RequestFinished must not add to `requests`, as this loop is still walking it.
    if (Engine::Arrived(request)) RequestFinished(request.get());
  }
  std::erase_if(requests, [](const auto& request) { return !request.valid(); });
}

void Social::RequestFinished(const Engine::HttpReply& reply) {
  // Without a status no answer came, so this has to come before the status is read.
  if (!reply.status) return WebServer::LogUnreachable();
  Engine::Log::Message("Request Finished ({}): {}", *reply.status, WebServer::FitForLog(reply.text));
  if (reply.status == 200 && email && uid) SetDetails(type);
}

}  // namespace Discography
