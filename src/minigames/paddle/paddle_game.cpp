// The arcade game of 1980: a paddle, a ball and walls of bricks.

#include "core/game_manager.h"
#include "engine/audio/audio.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "level/enemy.h"
#include "minigames/components.h"
#include "minigames/minigame_player.h"
#include "models/achievement.h"
#include "ui/play_time.h"

using Engine::Audio;
using Engine::Ref;
using Engine::Vec2;
using Vantor::Game;

namespace {

using ObjectRef = Ref<Engine::SceneObject>;
constexpr std::string_view SCENE = "1980_9";

}  // namespace

namespace Vantor {
namespace {
class PaddlePlayer;
}  // namespace
}  // namespace Vantor

namespace {

// What breaking it scores.
struct Brick_script final : Engine::Component {
  static void Describe(Engine::Schema<Brick_script>& schema) { schema.Field("score", &Brick_script::score); }

  int score = 0;
};

// Rides on the paddle until it is served, and is then left to its bounces.
class Ball_script final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<Ball_script>& schema) {
    schema.Field("ballInitialVelocity", &Ball_script::ballInitialVelocity, Engine::Positive())
        .Field("gameOverPanel", &Ball_script::gameOverPanel);
  }

  void Release(float direction) {
    if (std::exchange(released, true)) return;
    Object().SetParent(nullptr);
    ballInPlay = true;
    rb2D->kinematic = false;
    Audio().Play("Dink");
    if (Game().timer) Game().timer->time = 0;
    if (direction != 0) rb2D->AddForce(Vec2(Engine::Sign(direction), 1) * ballInitialVelocity);
  }

  bool released = false;

 private:
  void OnStart() override;

  void OnUpdate() override {
    if (AtRest()) Run(DeadBall());
  }

  void OnCollisionEnter(const Engine::Collision& collision) override {
    if (const auto brick =
            collision.other.HasTag(Tags::BRICK) ? collision.other.Get<Brick_script>() : nullptr) {
      Audio().Play("Small Explosion");
      Game().currentLevel.AddScore(brick->score);
      brick->Object().Destroy();
    }
    if (!collision.other.HasTag(Tags::ENEMY)) Audio().Play("Dink");
  }

  bool AtRest() const { return ballInPlay && rb2D->velocity == Vec2(); }
  Engine::Routine DeadBall();

  float ballInitialVelocity = 600;
  ObjectRef gameOverPanel;

  Ref<Engine::RigidBody> rb2D;
  bool ballInPlay = false;
  Ref<Vantor::PaddlePlayer> playerScript;
};

}  // namespace

namespace Vantor {
namespace {

// The first press serves, and later ones turn the paddle round.
class PaddlePlayer final : public ShuttlingPlayer {
 public:
  static void Describe(Engine::Schema<PaddlePlayer>& schema) {
    schema.Inherit<ShuttlingPlayer>()
        .Field("ball", &PaddlePlayer::ball)
        .Field("mainMenuPanel", &PaddlePlayer::mainMenuPanel)
        .Operation("EnBiggen", &PaddlePlayer::EnBiggen);
  }

  void Shoot() override {
    if (gameOver) {
      // Not before the run is saved: the player is still pressing as the ball is lost.
      if (!Game().LevelEnded()) return;
      gameOver = false;
      Engine::Scenes().LoadScene(SCENE);
    } else if (ballScript && !ballScript->released) {
      ballScript->Release(static_cast<float>(acceleration));
      if (mainMenuPanel) mainMenuPanel->SetActive(false);
    } else {
      Reverse();
    }
  }

  // Only a paddle at its own width grows; a second power ball while it is wide changes nothing.
  void EnBiggen() {
    Audio().Play("Power Up");
    if (Object().LocalScale().x != originalScale) return;
    Object().SetLocalScale(Vec2(originalScale * WIDENING, Object().LocalScale().y));
    Run(Smalify(WIDE_SECONDS));
  }

  void LoseBall(Engine::SceneObject& lost, ObjectRef panel) {
    lost.Destroy();
    gameOver = true;
    if (panel) panel->SetActive(true);
    Kill(false, true);
  }

 private:
  static constexpr float WIDENING = 1.5f, WIDE_SECONDS = 20;

  void OnWake() override {
    ShuttlingPlayer::OnWake();
    if (ball) ballScript = ball->Get<Ball_script>();
  }

  void OnStart() override {
    ShuttlingPlayer::OnStart();
    newPosition = {};
    direction = 0;
    originalScale = Object().LocalScale().x;
  }

  Engine::Routine Smalify(float seconds) {
    co_await Engine::Seconds(seconds);
    Audio().Play("Power Up", -1);
    Object().SetLocalScale(Vec2(originalScale, Object().LocalScale().y));
  }

  ObjectRef ball;
  ObjectRef mainMenuPanel;

  Ref<Ball_script> ballScript;
  float originalScale = 1;
  bool gameOver = false;
};

}  // namespace
}  // namespace Vantor

namespace {

void Ball_script::OnStart() {
  rb2D = Get<Engine::RigidBody>();
  playerScript = Object().GetInParents<Vantor::PaddlePlayer>();
}

Engine::Routine Ball_script::DeadBall() {
  co_await Engine::Seconds(1);
  if (playerScript && AtRest()) playerScript->LoseBall(Object(), gameOverPanel);
}

// The floor under the paddle, which ends the run when the ball meets it.
class GameOverDetector_script final : public Vantor::Enemy {
 public:
  static void Describe(Engine::Schema<GameOverDetector_script>& schema) {
    using Self = GameOverDetector_script;
    schema.Field("gameOverPanel", &Self::gameOverPanel)
        .Field("playeObject", &Self::playeObject)
        .Operation("Restart", &Self::Restart);
  }

  void Restart() {
    Vantor::GrantFreePlay("1980");
    Engine::Scenes().LoadScene(SCENE);
  }

 private:
  // In place of the enemy's own start: this floor never kills by touch.
  void OnStart() override {
    if (playeObject) playerScript = playeObject->Get<Vantor::PaddlePlayer>();
  }

  void OnCollisionEnter(const Engine::Collision& collision) override {
    if (!playerScript || !collision.other.HasTag(Tags::PLAYER) || std::exchange(visited, true)) return;
    playerScript->LoseBall(collision.other.Object(), gameOverPanel);
  }

  ObjectRef gameOverPanel;
  ObjectRef playeObject;
  Ref<Vantor::PaddlePlayer> playerScript;
  bool visited = false;
};

}  // namespace

namespace Builder {
namespace {

// A wall, whose children are its bricks. It pays when the last has gone.
class BrickLevel final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<BrickLevel>& schema) {
    schema.Field("color", &BrickLevel::color)
        .Field("bonus", &BrickLevel::bonus)
        .Field("achievement", &BrickLevel::achievement)
        .Field("checkTime", &BrickLevel::checkTime);
  }

 private:
  // A wall with no badge of its own awards none.
  void OnStart() override {
    if (!achievement.empty()) a = Models::Achievement::FindBySortName(achievement);
  }

  // Looks once a second whether the last brick has gone.
  void OnUpdate() override {
    checkTime -= DeltaTime();
    if (checkTime > 0) return;
    checkTime = 1;
    if (Object().ChildCount() > 0) return;
    Game().WritePanel(Panels::LOW, 5, color);
    Game().currentLevel.AddScore(bonus);
    if (a) a->Add();
    Audio().Play("Open");
    Object().Destroy();
  }

  std::string color;  // What is said when it is cleared.
  std::string achievement;
  int bonus = 0;
  float checkTime = 1;
  std::optional<Models::Achievement> a;
};

// Widens the paddle when the ball touches it.
class PowerBall final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<PowerBall>& schema) {
    schema.Field("player", &PowerBall::player).Field("showIn", &PowerBall::showIn);
  }

 private:
  void OnWake() override {
    if (showIn != 0) Run(ShowSoon());
  }

  Engine::Routine ShowSoon() {
    Show(false);
    co_await Engine::Seconds(showIn);
    Audio().Play("Open");
    Show(true);
  }

  void Show(bool shown) {
    Get<Engine::SpriteRenderer>()->SetEnabled(shown);
    Get<Engine::Collider>()->SetEnabled(shown);
  }

  void OnTriggerEnter(Engine::Collider& other) override {
    if (!player || !other.HasTag(Tags::PLAYER)) return;
    player->EnBiggen();
    Object().Destroy();
  }

  Ref<Vantor::PaddlePlayer> player;
  float showIn = 0;
};

}  // namespace
}  // namespace Builder

void RegisterPaddleGame(Engine::Registry& registry) {
  registry.Add<Ball_script>("Ball_script");
  registry.Add<Brick_script>("Brick_script");
  registry.Add<GameOverDetector_script>("GameOverDetector_script");
  registry.Add<Builder::BrickLevel>("Builder::BrickLevel");
  registry.Add<Builder::PowerBall>("Builder::PowerBall");
  registry.Add<Vantor::PaddlePlayer>("Vantor::PaddlePlayer");
}
