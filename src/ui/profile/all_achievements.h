#pragma once

#include <string>
#include <vector>

#include "ui/discography.h"

namespace Models {
struct Achievement;
}

namespace Discography {

class AchievementButton;

// Fills its object with badges: in the profile all that are earned, by the page, and after a run the new
// ones.
class AllAchievements final : public Base {
 public:
  static void Describe(Engine::Schema<AllAchievements>& schema);

  // After the last page comes the first.
  void NextPage();
  // Awards what the run just saved has earned, and shows its badges.
  void SetAchievements();
  AchievementButton& AddAchievement(const Models::Achievement& achievement);

 private:
  void OnStart() override;
  bool HasList(const Models::Achievement& achievement) const;
  AchievementButton& MakeBadge(const Models::Achievement& achievement, std::string text, char bullet);

  Engine::Ref<Engine::SceneObject> listContainer, more, whenEmpty;
  int perPage = 10;
  bool useDescription = false;

  int offset = 0, totalCount = 0;
  bool gotGoldAlready = false, isList = false;
};

}  // namespace Discography
