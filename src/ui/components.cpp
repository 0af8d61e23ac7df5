/*
 * Registers the components of the user interface, each under its qualified class name as a string.
 * Types that this file can see through its includes are added directly, and the rest through
 * functions that take the same registry.
 */
#include "ui/components.h"

#include "ui/achievement_button.h"
#include "ui/collection/shelves.h"
#include "ui/collection/summary.h"
#include "ui/item_counts.h"
#include "ui/menu_handler.h"
#include "ui/play_time.h"
#include "ui/profile/all_achievements.h"
#include "ui/profile/player_level.h"
#include "ui/text_writer.h"
#include "ui/type_writer.h"
#include "ui/update_time.h"

// The name is written out by hand next to the type, so a renamed class needs its string looked at
// too.
void RegisterUiComponents(Engine::Registry& registry) {
  registry.Add<Builder::InventoryCam>("Builder::InventoryCam");
  registry.Add<Builder::LevelEndSummary>("Builder::LevelEndSummary");
  registry.Add<Builder::MessagePage>("Builder::MessagePage");
  registry.Add<Discography::AchievementButton>("Discography::AchievementButton");
  registry.Add<Discography::AllAchievements>("Discography::AllAchievements");
  registry.Add<Discography::PlayerLevel>("Discography::PlayerLevel");
  registry.Add<Discography::PlayerLevelReveal>("Discography::PlayerLevelReveal");
  registry.Add<Vantor::ItemCount>("Vantor::ItemCount");
  registry.Add<Vantor::ItemCountPercentage>("Vantor::ItemCountPercentage");
  registry.Add<Vantor::MenuHandler>("Vantor::MenuHandler");
  registry.Add<Vantor::PlayTime>("Vantor::PlayTime");
  registry.Add<Vantor::RevealCultureItems>("Vantor::RevealCultureItems");
  registry.Add<Vantor::TextWriter>("Vantor::TextWriter");
  registry.Add<Vantor::UpdateTime>("Vantor::UpdateTime");
  // Such a function is needed where a class sits in an unnamed namespace and cannot be named here,
  // as with the host and the collection's Manager.
  RegisterArcadeMenu(registry);
  RegisterCollectionBrowser(registry);
  RegisterHost(registry);
  RegisterHudCounters(registry);
  RegisterLeaderboard(registry);
  RegisterMenuHelpers(registry);
  RegisterOneTimePrompts(registry);
  RegisterProfileTabs(registry);
  RegisterPlayButtons(registry);
  RegisterSettingsControls(registry);
  RegisterYearPages(registry);
  registry.Add<Vantor::Autotext>("Vantor::Autotext");
  registry.Add<Vantor::TypeWriter>("Vantor::TypeWriter");
}
