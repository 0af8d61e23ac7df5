#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace Vantor {

// A score that buys time: every few points add seconds to the level clock.
class Score final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<Score>& schema) {
    schema.Field("multiplier", &Score::multiplier).Operation("Add", &Score::Add);
  }
  static Score& Instance();

  void Add(int points);

  int score = 0;
  // So many points buy a bonus.
  static constexpr int timeDivisions = 6;

 private:
  int multiplier = 3;  // Seconds for each bonus.
  int subScore = 0;
};

// Counts a level's enemies and coins, which it keeps under the objects "Moving", "Silver" and "Gold".
class Counter final : public Engine::Component {
 public:
  enum class CounterType { Enemy, Coin, Silver, Gold };

  static void Describe(Engine::Schema<Counter>& schema) {
    schema.Field("oneLayerDeep", &Counter::oneLayerDeep);
  }

  // The game manager calls it as a scene with an interface begins: Count keeps to the objects found then.
  void FindGroups();
  // 0 unless the scene had all three objects when it began.
  int Count(CounterType type) const;
  int AllCoinCount() const { return Count(CounterType::Coin); }

 private:
  // The enemies are in groups.
  bool oneLayerDeep = false;
  Engine::Ref<Engine::SceneObject> enemies, silver, gold;
};

// A stretch of play: when it was, and how much of the clock and of the counters it used.
struct Times {
  void Initialize(const std::string& start, const std::string& end, float clockTime, float counterTime,
                  int counters);
  void Begin();
  // Without a clock time, adds the time since the scene loaded.
  void End(float counterTime, int counters, std::optional<float> clockTime = {});

  std::string realWorldStart, realWorldEnd;
  float clockUsed = 0, counterUsed = 0;
  int nCounters = 0;
};

}  // namespace Vantor
