/*
 * Moves a pickup through the level and turns the runner's touch into a power-up. Each physics step
 * sets its velocity afresh, rolling or falling, until a trigger contact with the player leads to
 * Begin. That shows the banner, hands the reward to Give and destroys the pickup. Give first has
 * StartPowerUp end whatever was running, and only then applies the new effect.
 */
#include "player/power_up.h"

#include "core/game_manager.h"
#include "core/names.h"
#include "core/time_keeper.h"
#include "engine/animation/animator.h"
#include "engine/content/library.h"
#include "engine/effects/camera_shake.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "player/player.h"
#include "player/power_up_messages.h"
#include "player/reward.h"

namespace Vantor {
namespace {

constexpr float GROUND_REACH = 25;
constexpr float FALL_FACTOR = 2;

constexpr float TURBO_TIME = 10;
constexpr float TIME_BOMB_TIME = 10;
constexpr float RAMPAGE_TIME = 30;
constexpr float BOARD_TIME = 20;
constexpr float MAGNET_TIME = 15;
// StartPowerUp starts a timer only for durations above 0, so this one leaves the power-up without
// an end of its own.
constexpr float UNTIMED = -1;
constexpr int SPARE_SHIELD_SCORE = 300;

void GiveTimeBomb(Player& player) {
  player.StartPowerUp(TIME_BOMB_TIME, false);
  player.MakeInvincible();
  Engine::ShakeCamera(Engine::Shake::Earthquake);
  Game().Earthquake(TIME_BOMB_TIME);
  // Has to follow StartPowerUp, because ending an earlier power-up there sets the time scale back
  // to normal.
  TimeKeeper::Instance().Fast();
}

void GiveShield(Player& player) {
  player.StartPowerUp(UNTIMED, true);
  // Tested before Shield(), which sets the flag itself; the other way round, a first shield could
  // score as a spare one.
  if (player.shielded) {
    Game().currentLevel.AddScore(SPARE_SHIELD_SCORE);
    SayLow("DOUBLE BUBBLE");
  }
  player.Shield();
}

void Give(Player& player, Rewards reward) {
  // The order matters: StartPowerUp may end an earlier power-up, which clears the magnets and
  // killOnTouch and takes him off his vehicle. An effect applied before it would be wiped out.
  const auto timed = [&](float duration, void (Player::*effect)()) {
    player.StartPowerUp(duration, false);
    (player.*effect)();
  };
  switch (reward) {
    case Rewards::Turbo:
      return timed(TURBO_TIME, &Player::Turbo);
    case Rewards::Rampage:
      return timed(RAMPAGE_TIME, &Player::Rampage);
    case Rewards::Hoverboard:
      return timed(BOARD_TIME, &Player::Moonwalk);
    case Rewards::Skateboard:
      return timed(BOARD_TIME, &Player::Skateboard);
    case Rewards::Magnet:
      return timed(MAGNET_TIME, &Player::Magnet);
    case Rewards::CassetteMagnet:
      return timed(MAGNET_TIME, &Player::CassetteMagnet);
    case Rewards::TimeBomb:
      return GiveTimeBomb(player);
    case Rewards::Shield:
      return GiveShield(player);
    // Tokens, items, continues and None give no power-up, so the pickup just disappears.
    default:
      return;
  }
}

}  // namespace

void PowerUp::Describe(Engine::Schema<PowerUp>& schema) {
  schema.Field("speed", &PowerUp::speed)
      .Field("dir", &PowerUp::dir)
      .Field("groundRadius", &PowerUp::groundRadius)
      .Field("reward", &PowerUp::reward)
      .Field("isStatic", &PowerUp::isStatic)
      .Operation("Begin", &PowerUp::Begin)
      .Operation("End", &PowerUp::End);
}

void PowerUp::OnWake() {
  animator = Get<Engine::Animator>();
  // A static pickup keeps this null, and that is what stops OnStart and OnPhysicsStep from moving
  // it.
  if (!isStatic) _rigidbody = Get<Engine::RigidBody>();
  renderer = Object().GetInChildren<Engine::Renderer>();
  ShowReward();
}

void PowerUp::OnStart() {
  if (const auto runner = Game().player) player = runner->Get<Player>();
  if (_rigidbody) _rigidbody->velocity = {speed, 0};
}

void PowerUp::ShowReward() {
  if (animator) animator->SetInteger("PowerUpType", static_cast<int>(reward));
}

void PowerUp::SetRewardDirectionAndSpeed(Rewards newReward, Directions direction, float newSpeed) {
  reward = newReward;
  dir = direction;
  // Direction() reads dir, so dir must be set first. newSpeed is meant as a magnitude: 150 to the
  // left is stored as -150.
  speed = newSpeed * static_cast<float>(Direction());
  ShowReward();
}

void PowerUp::OnPhysicsStep() {
  if (!_rigidbody) return;
  // The ray starts at the trailing edge, so the pickup drops only once all of it has passed the
  // ledge. Rolling left at x = 100 with a radius of 20, it probes from x = 120.
  const Engine::Vec2 heel = Position2D() - Engine::Vec2(groundRadius * static_cast<float>(Direction()), 0);
  const auto ground = Engine::LayerMask::Of(Engine::Content().LayerNumber(Layers::GROUND));
  const bool grounded = Engine::Physics().RayCast(heel, {0, -1}, GROUND_REACH, ground).has_value();
  // It falls straight down at twice its rolling speed, 400 for a speed of 200, and rolls on in the
  // same direction after landing.
  _rigidbody->velocity = grounded ? Engine::Vec2(speed, 0) : Engine::Vec2(0, -FALL_FACTOR * std::abs(speed));
}

void PowerUp::OnTriggerEnter(Engine::Collider& other) {
  if (other.HasTag(Tags::PLAYER) && renderer && renderer->Enabled()) Begin();
}

void PowerUp::Begin() {
  // Marked as taken before anything is given, so a second contact or call cannot give the reward
  // twice.
  if (std::exchange(taken, true)) return;
  GameManager& game = Game();
  if (game.powerUI) game.powerUI->Show(reward);
  if (player) Give(*player, reward);
  End();
}

void PowerUp::End() { Object().Destroy(); }

}  // namespace Vantor
