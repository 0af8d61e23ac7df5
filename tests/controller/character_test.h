/*
 * Gives the controller tests a hero to play: Start loads a scene with him, Play feeds him stick
 * and held buttons frame by frame, and a Diary collects what he tells his listeners. Tests set
 * stick and held only after Start, because TakeOver clears both. Each Play step writes the inputs,
 * runs one frame and then refreshes the controller's inputs, so the controller acts on a press in
 * the frame after.
 */
#pragma once

#include "controller/character_controller.h"
#include "controller/scripted_input.h"
#include "support/scene_test.h"

// Notes what a character tells its listeners.
class Diary final : public KzCharacterEventListener {
 public:
  void OnTouchGround() override { entries += "land "; }
  void OnLeaveGround() override { entries += "leave "; }
  void OnJump() override { entries += "jump "; }
  void OnSlideStart() override { entries += "slide "; }
  void OnWallSlideStart() override { entries += "cling "; }
  void OnAttackMeleeHit(KzAttack&, KzHitable&) override { entries += "hit "; }
  void OnAttackEnd(KzAttack&) override { entries += "attacked "; }
  void OnLadderCatch(KzLadder&) override { entries += "catch "; }
  void OnLadderRelease(KzLadder&) override { entries += "release "; }

  // Each entry ends in a space, so a test can compare the whole course, such as "jump land ", and
  // sees its order too.
  std::string entries;
};

// The sample hero, 50 by 150, played by a hand on his scripted stick and buttons.
class CharacterTest : public SceneTest {
 protected:
  using State = KzCharacterController::State;
  using Vec2 = Engine::Vec2;

  static constexpr const char* FLOOR = "- {use: ground, at: [-2000, 0], width: 8000}\n";

  void Start(const std::string& objects = FLOOR, Vec2 at = {}) {
    Load(fmt::format("- {{use: sample-hero, at: [{}, {}]}}\n{}", at.x, at.y, objects));
    TakeOver();
  }

  // Has to run again after every load, as the hero and his diary are new ones. It leaves top
  // alone, so a test that needs a fresh measure sets it to 0 itself.
  void TakeOver() {
    hero = The<KzCharacterController>("Player");
    diary = Object("Player").Add<Diary>();
    hero->AddListener(*diary);
    stick = {};
    held.clear();
  }

  void Play(int frames) {
    for (int i = 0; i < frames && hero; ++i) {
      The<KzScriptedJoystick>("Player").axisX = stick.x;
      The<KzScriptedJoystick>("Player").axisY = stick.y;
      for (const std::string& button : held) The<KzScriptedButton>(button).pushed = true;
      RunFrames(1);
      // The frame may have removed him, in which case there is nothing left to refresh or measure.
      if (!hero) return;
      hero->RefreshInputs(false);
      hero->RefreshInputs(true);
      top = std::max(top, Y());
    }
  }

  // Gives up after ten seconds of frames, and then returns what the condition says at the end.
  bool PlayUntil(const std::function<bool()>& condition) {
    for (int i = 0; i < 10 * Engine::FRAME_RATE && !condition(); ++i) Play(1);
    return condition();
  }

  // Returns when the controller has acted on it.
  void Press(const std::string& button) {
    held.insert(button);
    // The first frame ends with the press being read, and the second lets the controller act on
    // it.
    Play(1);
    held.erase(button);
    Play(1);
  }

  // Returns at once if he is still on the ground, so a jump has to have taken off before this is
  // called.
  void Land() {
    ASSERT_TRUE(PlayUntil([&] { return hero->IsOnGround(); }));
  }
  void Teleport(Vec2 to) {
    hero->Object().SetPosition(to);
    hero->ResetController();
  }

  float X() const { return hero->Position().x; }
  float Y() const { return hero->Position().y; }

  Engine::Ref<KzCharacterController> hero;
  Engine::Ref<Diary> diary;
  Vec2 stick;
  std::set<std::string> held;
  float top = 0;  // The highest that he has been.
};
