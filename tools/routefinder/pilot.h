#pragma once

#include <array>
#include <climits>
#include <optional>
#include <set>
#include <string>

#include "level/collect_memo.h"
#include "playtest/game_driver.h"
#include "routefinder/plan.h"

namespace Routes {

inline constexpr size_t GOLD_ITEMS = 3;

// How far a plan has come, and why it went no further.
struct Outcome {
  enum class End { Running, Finished, Hurt, Died, Waiting, Blocked, Lost, MissedGold };

  struct Approach {
    float distance = 1e9f;  // 0 once the item is taken.
    int progress = 0;
  };

  bool Failed() const { return end > End::Finished; }
  std::string Describe() const;

  End end = End::Running;
  int frame = 0;
  // The frames in which the runner was getting somewhere, which waiting and dawdling do not add to.
  int progress = 0;
  // The last frame in which he stood on something, or the one in which he got stuck.
  int lastFooting = 0;
  // Stands for the list of things that he has stood on, and so tells one line through the level from another.
  size_t line = 0;
  int gold = 0, score = 0;
  int deaths = 0;
  float x = 0, y = 0;
  float goldMissedBy = 0;
  std::array<Approach, GOLD_ITEMS> approaches;
};

// Plays plans on the level that has just been loaded, and judges them frame by frame.
class Pilot {
 public:
  explicit Pilot(Playtest::GameDriver& driver);

  // Goes on from where it is, until that frame or the end.
  const Outcome& Play(const Plan& plan, int untilFrame = INT_MAX);
  const Outcome& Now() const { return outcome; }

  // The progress by which each gold item must have been taken.
  std::array<int, GOLD_ITEMS> goldDeadlines{INT_MAX, INT_MAX, INT_MAX};
  // Lets a run go on after it has lost a life.
  bool forgiving = false;
  // Lets a run go on after so many deaths, from the checkpoint, as a player's free retries do.
  int retries = 0;

 private:
  void Observe();
  void TrackProgress();
  void TrackGold();

  Playtest::GameDriver* driver;
  Outcome outcome;
  struct GoldItem {
    Engine::Ref<Vantor::CollectMemo> memo;
    bool owned;  // From an earlier visit.
  };
  std::vector<GoldItem> goldItems;
  std::set<std::tuple<int, int, bool>> visited;
  const Engine::SceneObject* footing = nullptr;
  float footingHeight = 0;
  int waitingFor = 0, blockedFor = 0;
  int lastNews = 0, progressAtNews = 0;
  int deathsBefore;
};

}  // namespace Routes
