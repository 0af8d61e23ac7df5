#include "controller/follow_camera.h"
#include "core/game_manager.h"
#include "engine/audio/audio.h"
#include "level/enemies/components.h"
#include "player/player.h"

namespace Builder {
namespace {

// A runner on another storey passes by.
constexpr float REACH_BELOW = 100, REACH_ABOVE = 900;

// A stretch that begins at its object. Once the runner is inside, the view comes to rest on its middle and he
// turns back at either end, until the gate is gone.
class Arena final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<Arena>& schema) {
    schema.Field("width", &Arena::width, Engine::Positive()).Field("gate", &Arena::gate);
  }

 private:
  void OnUpdate() override {
    const Engine::Rect inside{Position2D() - Engine::Vec2(0, REACH_BELOW),
                              Position2D() + Engine::Vec2(width, REACH_ABOVE)};
    const Vantor::GameManager& game = Vantor::Game();
    if (!game.playerScript || !game.kzCam || !inside.Contains(game.playerScript->Position2D())) return;
    SetEnabled(false);
    Run(Hold());
  }

  Engine::Routine Hold() {
    const auto player = Vantor::Game().playerScript;
    const auto camera = Vantor::Game().kzCam;
    const float left = Position().x, middle = left + width / 2, right = left + width;
    const float leftLimit = camera->m_minPos.x, rightLimit = camera->m_maxPos.x;

    camera->m_maxPos.x = middle;
    for (; gate && player; co_await Engine::NextFrame()) {
      camera->m_minPos.x = std::min(camera->Position().x, middle);
      const float x = player->Position().x;
      const bool atLeft = x < left && player->MovingLeft(), atRight = x > right && player->MovingRight();
      if (atLeft) player->MoveRight();
      if (atRight) player->MoveLeft();
      if (atLeft || atRight) Engine::Audio().Play("Bump");
    }

    camera->m_maxPos.x = rightLimit;
    // Whichever way he was running, he leaves by the gate.
    while (player && player->MovingLeft() && player->Position().x >= left) co_await Engine::NextFrame();
    if (player) player->MoveRight();
    camera->m_minPos.x = leftLimit;
  }

  float width = 1700;
  Engine::Ref<Engine::SceneObject> gate;
};

}  // namespace
}  // namespace Builder

void RegisterArena(Engine::Registry& registry) { registry.Add<Builder::Arena>("Builder::Arena"); }
