/*
 * Keeps three tallies of play: points that turn into clock time, scene objects counted afresh from
 * their parents' children at each call, and time and counters summed over a stretch of play.
 */
#include "core/tallies.h"

#include "core/clock.h"
#include "core/game_manager.h"

namespace Vantor {

Score& Score::Instance() { return *Game().Get<Score>(); }

void Score::Add(int points) {
  score += points;
  subScore += points;
  if (subScore < timeDivisions) return;

  Clock& clock = *Game().clock;
  // The division comes first, so only whole bonuses pay: a subScore of 13 buys 13 / 6 = 2 bonuses,
  // 6 seconds at the default multiplier, and 1 point carries over.
  clock.AddTime(subScore / timeDivisions * multiplier);
  subScore %= timeDivisions;
  if (clock.CountingDown()) clock.ResetCountdown();
}

void Counter::FindGroups() {
  enemies = Engine::Scenes().Find("Moving");
  silver = Engine::Scenes().Find("Silver");
  gold = Engine::Scenes().Find("Gold");
}

int Counter::Count(CounterType type) const {
  if (!enemies || !silver || !gold) return 0;

  if (type == CounterType::Silver) return silver->ChildCount();
  if (type == CounterType::Gold) return gold->ChildCount();
  if (type == CounterType::Coin) return silver->ChildCount() + gold->ChildCount();
  int count = 0;
  // With oneLayerDeep, three groups of four enemies count as 12, not 3.
  for (const Engine::SceneObject* child : enemies->Children())
    count += oneLayerDeep ? child->ChildCount() : 1;
  return count;
}

void Times::Initialize(const std::string& start, const std::string& end, float clockTime, float counterTime,
                       int counters) {
  *this = {start, end, clockTime, counterTime, counters};
}

void Times::Begin() {
  const std::string now = Models::Base::Now();
  Initialize(now, now, 0, 0, 0);
}

void Times::End(float counterTime, int counters, std::optional<float> clockTime) {
  clockUsed += clockTime.value_or(Engine::Time().Now());
  counterUsed += counterTime;
  nCounters += counters;
  realWorldEnd = Models::Base::Now();
}

}  // namespace Vantor
