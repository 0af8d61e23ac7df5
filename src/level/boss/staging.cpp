// What starts the villain's acts and keeps him beside the runner.

#include "core/game_manager.h"
#include "engine/render/camera.h"
#include "level/boss/components.h"
#include "level/boss/noid.h"
#include "level/switches/trigger.h"

namespace Builder {
namespace {

// A line that starts one of the villain's scripts, once.
class NoidTrigger final : public Vantor::Trigger {
 public:
  static void Describe(Engine::Schema<NoidTrigger>& schema) {
    schema.Inherit<Trigger>().Field("behaviour", &NoidTrigger::behaviour);
  }

 private:
  void Setup() override {
    auto& game = Vantor::Game();
    for (const Engine::SceneObject* root : Engine::Scenes().Roots()) {
      if (const auto hidden = game.noid ? nullptr : root->GetInChildren<Noid>()) hidden->Register();
    }
    once = true;
    if (!game.noid) return;
    target = game.noid->Object();
    scriptName = "Noid";
    game.noid->behaviour = behaviour;
    game.boss->SetActive(true);
  }

  Noid::Behaviours behaviour = Noid::Behaviours::CruiseIn;
};

// Keeps its object at the camera's x.
class KeepPace final : public Engine::Component {
  void OnLateUpdate() override {
    if (const auto camera = Vantor::Game().camera) Object().SetX(camera->Position().x);
  }
};

// Keeps its object only when the level restarts from a checkpoint shortly before it, to take up an act that
// the death has broken off.
class OnlyAfterRestart final : public Engine::Component {
  static constexpr float REACH = 3000;

  void OnStart() override {
    auto& game = Vantor::Game();
    const bool near = game.StartingFromCheckpoint() &&
                      std::abs(game.lastCheckpoint->playerPosition.x - Position().x) < REACH;
    if (!near) Object().SetActive(false);
  }
};

}  // namespace
}  // namespace Builder

void RegisterBossStaging(Engine::Registry& registry) {
  registry.Add<Builder::KeepPace>("Builder::KeepPace");
  registry.Add<Builder::NoidTrigger>("Builder::NoidTrigger");
  registry.Add<Builder::OnlyAfterRestart>("Builder::OnlyAfterRestart");
}
