#include "ui/components.h"

#include "ui/achievement_button.h"

void RegisterUiComponents(Engine::Registry& registry) {
  registry.Add<Discography::AchievementButton>("Discography::AchievementButton");
}
