#include "ui/components.h"

#include "ui/achievement_button.h"
#include "ui/item_counts.h"
#include "ui/menu_handler.h"
#include "ui/play_time.h"
#include "ui/text_writer.h"
#include "ui/update_time.h"

void RegisterUiComponents(Engine::Registry& registry) {
  registry.Add<Discography::AchievementButton>("Discography::AchievementButton");
  registry.Add<Vantor::ItemCount>("Vantor::ItemCount");
  registry.Add<Vantor::ItemCountPercentage>("Vantor::ItemCountPercentage");
  registry.Add<Vantor::MenuHandler>("Vantor::MenuHandler");
  registry.Add<Vantor::PlayTime>("Vantor::PlayTime");
  registry.Add<Vantor::TextWriter>("Vantor::TextWriter");
  registry.Add<Vantor::UpdateTime>("Vantor::UpdateTime");
  RegisterHudCounters(registry);
  RegisterPlayButtons(registry);
  RegisterSettingsControls(registry);
  RegisterYearPages(registry);
}
