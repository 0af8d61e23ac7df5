#pragma once

#include "core/game_manager.h"
#include "player/player.h"
#include "support/heard.h"
#include "support/scene_test.h"

// The real runner, with every ability, on ground whose top is at y = 0.
class RunnerTest : public SceneTest {
 protected:
  using States = Vantor::Player::States;

  static constexpr float LONG_GROUND = 30000;

  // He starts at x = 0 and is at full speed, some 300 on, when this returns. `objects` are more lines of
  // scene.
  void Start(const std::string& objects = "", float groundEnd = LONG_GROUND) {
    Load(fmt::format("- {{use: runner}}\n- {{use: ground, at: [-1000, 0], width: {}}}\n{}", groundEnd + 1000,
                     objects));
    runner = Vantor::Game().playerScript;
    runner->doubleJump = true;
    runner->Spawn();
    ASSERT_TRUE(RunUntil([&] { return runner->Controlled() && X() > 300; }));
  }

  float X() const { return runner->Position().x; }
  float Y() const { return runner->Position().y; }

  // A press, and the frames until it has moved him.
  void Jump() {
    runner->Jump();
    RunFrames(2);
  }
  void Slide() {
    runner->Slide();
    RunFrames(2);
  }

  // Runs until he is on the ground, and gives the highest he got.
  float Land() {
    float top = Y();
    EXPECT_TRUE(RunUntil([&] {
      top = std::max(top, Y());
      return runner->OnGround();
    }));
    return top;
  }

  Engine::Ref<Vantor::Player> runner;
  Heard& heard = Heard::Listen();
};
