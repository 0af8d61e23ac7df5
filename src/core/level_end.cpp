// Winning a level: the end point, and the game manager's part.

#include "core/clock.h"
#include "core/components.h"
#include "core/game_manager.h"
#include "core/level_completer.h"
#include "core/level_scene.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/ui/screens.h"
#include "level/effects/fade.h"
#include "player/player.h"
#include "player/power_up_messages.h"
#include "ui/play_time.h"

namespace {

constexpr int AIRBORNE_FINISH_POINTS = 55;
constexpr int SLIDING_FINISH_POINTS = 35;
constexpr int SPARE_LIFE_POINTS = 1000;
constexpr int SHIELD_POINTS = 600;

}  // namespace

namespace Builder {
namespace {

// The trigger area at the end of a platform level.
class EndPoint final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<EndPoint>& schema) {
    schema.Field("freeze", &EndPoint::freeze)
        .Field("delay", &EndPoint::delay, Engine::NotNegative())
        .Field("hidePlayer", &EndPoint::hidePlayer)
        .Field("onReached", &EndPoint::onReached)
        .Operation("DoIt", &EndPoint::DoIt);
  }

  void DoIt() {
    if (hidePlayer) Vantor::Game().HidePlayer();
    Vantor::Game().EndLevel(freeze);
  }

 private:
  void OnStart() override {
    fades = Object().GetAllInChildren<Fade>();
    if (Vantor::Game().player) player = Vantor::Game().player->Get<Vantor::Player>();
  }

  void OnTriggerEnter(Engine::Collider& other) override {
    // levelComplete is set just below, so entering the area again adds no second bonus. A runner
    // who is being killed cannot finish.
    if (!other.HasTag(Tags::PLAYER) || !player || player->levelComplete || player->killing) return;

    // Worked out before StopRunning, from the way the runner came in. Sliding in with 3 lives
    // gives 35 + 2 * 1000 = 2035.
    Vantor::Game().currentLevel.AddScore(FinishBonus(*player) + LivesBonus(*player));
    player->levelComplete = true;
    player->StopRunning(true);
    // A Fade found in OnStart may be gone by now, so each Ref is tested.
    for (const auto& fade : fades) {
      if (fade) fade->AlphaOut();
    }
    onReached();
    // Without a delay the level ends within this call; otherwise a routine calls DoIt after the
    // wait.
    if (delay == 0) {
      DoIt();
    } else {
      Run(DelayedDoIt());
    }
  }

  Engine::Routine DelayedDoIt() {
    co_await Engine::Seconds(delay);
    DoIt();
  }

  static int FinishBonus(const Vantor::Player& player) {
    // Tested before sliding, so the two bonuses never add up.
    if (player.InAir()) return AIRBORNE_FINISH_POINTS;
    return player.IsSliding() ? SLIDING_FINISH_POINTS : 0;
  }

  static int LivesBonus(const Vantor::Player& player) {
    // The life in use does not count: 3 lives give 2000, 1 or 0 give nothing. noBonus drops these
    // points but not those for the finish or the shield.
    return Vantor::Game().noBonus ? 0 : std::max(player.lives - 1, 0) * SPARE_LIFE_POINTS;
  }

  bool freeze = true;
  float delay = 0;
  bool hidePlayer = true;
  Engine::Call onReached;
  std::vector<Engine::Ref<Fade>> fades;
  Engine::Ref<Vantor::Player> player;
};

}  // namespace
}  // namespace Builder

namespace Vantor {

void GameManager::EndLevel(bool freeze) {
  // exchange sets the flag and returns its old value, so a second call stops here and the run is
  // completed once. OnSceneLoaded clears the flag for the next scene.
  if (std::exchange(levelEnded, true)) return;
  if (playerScript) playerScript->levelComplete = true;

  Engine::Screens().SendEvent(Events::DISABLE_HUD);
  Engine::Audio().Play(currentLevel.EndOfWorld() ? "World End" : "Level End");
  if (freeze && simplePlayer) simplePlayer->Freeze();
  clock->Stop();
  if (timer) timer->Stop();
  // Added before End completes the level, so the points are part of the score that is completed
  // and then shown.
  if (playerScript && playerScript->shielded) currentLevel.AddScore(SHIELD_POINTS);

  // Or playing the level again from its panel would start at the last checkpoint.
  ClearCheckpoint();
  const bool saved = End();
  // The run has been completed by now, so without the panel just the display of its totals is
  // skipped.
  if (!ShowPanel(Panels::LEVEL_END, -1)) return;
  if (const auto completer = currentPanel->Get<LevelCompleter>())
    completer->UpdateTotals(currentLevel, saved);
}

bool GameManager::End() {
  if (powerUI) powerUI->End();
  const bool saved = currentLevel.Complete(Models::RunCounts::Of(itemsCollected));
  if (saved) currentPlayer.UpdateItemCounts();
  // Levels count from 1, so 0 stands for no level when the run was not saved.
  levelForSummary = saved ? currentLevel.number : 0;
  return saved;
}

void GameManager::LeaveLevel() {
  // Null outside a level, so callers such as LoadMainMenu need no test of their own.
  if (levelBuilder) levelBuilder->End();
}

}  // namespace Vantor

void RegisterEndPoint(Engine::Registry& registry) { registry.Add<Builder::EndPoint>("Builder::EndPoint"); }
