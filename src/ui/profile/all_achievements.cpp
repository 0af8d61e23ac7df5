/*
 * Fills one object with achievement badges in two ways. With a "more" object set, the start loads
 * the first page of what has been awarded, and NextPage then replaces one page with the next.
 * Without it nothing happens at the start, and SetAchievements adds badges for the latest run.
 * Both ways end in MakeBadge, which creates the badge as a child of this object.
 */
#include "ui/profile/all_achievements.h"

#include "core/game_manager.h"
#include "engine/audio/audio.h"
#include "models/achievement.h"
#include "ui/achievement_button.h"

namespace Discography {

using Models::Achievement;
using Vantor::Game;

void AllAchievements::Describe(Engine::Schema<AllAchievements>& schema) {
  schema.Field("listContainer", &AllAchievements::listContainer)
      .Field("more", &AllAchievements::more)
      .Field("whenEmpty", &AllAchievements::whenEmpty)
      .Field("perPage", &AllAchievements::perPage, Engine::Positive())
      .Field("useDescription", &AllAchievements::useDescription)
      .Operation("NextPage", &AllAchievements::NextPage);
}

void AllAchievements::OnStart() {
  if (!more) return;
  // One page before the first, since NextPage moves on before it loads and so lands on 0.
  offset = -perPage;
  totalCount = Achievement::AwardCount();
  NextPage();
  more->SetActive(totalCount > perPage);
  if (whenEmpty) whenEmpty->SetActive(totalCount == 0);
}

void AllAchievements::NextPage() {
  offset += perPage;
  // With 23 awards and 10 to a page the offsets run 0, 10, 20, and then 30 wraps to 0. A total of
  // zero also stays at 0.
  if (offset >= totalCount) offset = 0;
  Engine::Audio().Play("Movement");
  // An open badge goes with its page, and so must its list.
  if (listContainer) listContainer->SetActive(false);
  for (Engine::SceneObject* badge : Object().Children()) {
    badge->SetActive(false);
    badge->Destroy();
  }
  for (const Achievement& achievement : Achievement::Awarded(offset, perPage)) {
    const std::string& text = useDescription ? achievement.description : achievement.message;
    MakeBadge(achievement, text, '*').alsoHideParentImage = true;
  }
}

void AllAchievements::SetAchievements() {
  auto earned = Achievement::Check(Game().levelForSummary, Game().vhsCount, Game().cassetteCount,
                                   Game().cartridgeCount);
  const Models::Level& level = Game().currentLevel;
  // AddAchievement sets gotGoldAlready, so a second call on this object does not add the gold
  // badge again.
  if (!gotGoldAlready && level.SolidGold() && !level.alreadyGold)
    earned.push_back(Achievement::Find(Achievement::SOLID_GOLD));
  for (const Achievement& achievement : earned) {
    AchievementButton& badge = AddAchievement(achievement);
    // Tested after AddAchievement, which may just have set isList. That flag is never cleared, so
    // one list badge keeps later single badges closed too.
    if (earned.size() == 1 && !isList) badge.Toggle();
  }
}

AchievementButton& AllAchievements::AddAchievement(const Achievement& achievement) {
  std::string text = achievement.message;
  if (achievement.name == Achievement::SOLID_GOLD) {
    text += " for " + Game().currentLevel.ShortName();
    gotGoldAlready = true;
  }
  // A badge of that kind is a list, even one with no item to list, and does not open by itself.
  isList |= HasList(achievement);
  return MakeBadge(achievement, std::move(text), '-');
}

bool AllAchievements::HasList(const Achievement& achievement) const {
  using enum Achievement::Types;
  // MultiItemExact counts as a list even without a container, MultiItem only when there is one to
  // show it in.
  return achievement.type == MultiItemExact || (achievement.type == MultiItem && listContainer);
}

AchievementButton& AllAchievements::MakeBadge(const Achievement& achievement, std::string text, char bullet) {
  // The prefab must carry an AchievementButton, as the result is dereferenced unchecked.
  AchievementButton& badge =
      *Engine::Scenes().Instantiate("achievements/" + achievement.prefab, Object()).Get<AchievementButton>();
  badge.SetMessage(std::move(text));
  badge.listContainer = listContainer;
  if (HasList(achievement)) {
    for (const Models::CultureItem& item : Models::CultureItem::AchievementItemsCollected(achievement.id))
      badge.listCopy += fmt::format("{} {}\n", bullet, item.funny_title);
  }
  return badge;
}

}  // namespace Discography
