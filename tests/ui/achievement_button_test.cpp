/*
 * Checks that each badge prefab carries its achievement's name, and that a badge opened by Toggle
 * takes over the space around it. The fixture builds a small canvas by hand, and the tests put
 * badge prefabs under its Badges object, where they are found by their own names.
 */
#include "ui/achievement_button.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "models/achievement.h"
#include "support/scene_test.h"

namespace Discography {
namespace {

class AchievementButtonTest : public SceneTest {
 protected:
  AchievementButtonTest() {
    Load(R"(
      - Canvas: {}
        children:
          - {name: Badges, Layout: {}, Image: {}}
          - {name: List, active: false, children: [{use: ui/label, name: Text}]}
    )");
  }

  Engine::SceneObject& Add(const std::string& badge) {
    return Engine::Scenes().Instantiate("achievements/" + badge, &Object("Badges"));
  }
};

TEST_F(AchievementButtonTest, EveryAchievementHasABadgeWithItsName) {
  const std::vector<Models::Achievement> all = Models::Achievement::Unviewed();
  // Keeps the loop below from passing on an empty or shortened list.
  EXPECT_GE(all.size(), 40u);
  for (const Models::Achievement& achievement : all) {
    EXPECT_EQ(Add(achievement.prefab).Find("Face/Title")->Get<Engine::Text>()->text, achievement.name);
  }
}

TEST_F(AchievementButtonTest, OpenDetailsTakeThePlaceOfTheOtherBadges) {
  AchievementButton& badge = *Add("set_snacks").Get<AchievementButton>();
  Add("gold_all");
  badge.listContainer = &Object("List");
  badge.listCopy = "- Cheesy Romance\n";
  badge.alsoHideParentImage = true;
  // The second pass closes the badge again, so whatever the first one hid must come back and the
  // list's text must be emptied.
  for (const bool open : {true, false}) {
    badge.Toggle();
    EXPECT_EQ(Shown("set_snacks/Details"), open);
    EXPECT_EQ(Shown("gold_all"), !open);
    EXPECT_EQ(Shown("List"), open);
    EXPECT_EQ(The<Engine::Text>("List").text, open ? badge.listCopy : "");
    EXPECT_EQ(The<Engine::Image>("Badges").Enabled(), !open);
  }
}

}  // namespace
}  // namespace Discography
