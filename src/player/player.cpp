/*
 * Wakes, spawns, starts and stops the runner, and runs his update in each frame. OnWake gathers
 * the parts below him, and OnStart freezes him. Spawn then hides him and starts FreezeFor, which
 * after the level's spawn time shows him, unfreezes him, puts on his look and sets him running or
 * leaves him stopped at a checkpoint. OnUpdate runs the timers down, turns the buttons into moves
 * and settles `state` before it animates. Freeze and Unfreeze, like Hide and Show, are pairs that
 * have to be matched.
 */
#include "player/player.h"

#include "controller/event_listener.h"
#include "core/game_manager.h"
#include "core/names.h"
#include "core/time_keeper.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/preferences.h"
#include "models/abilities.h"
#include "player/difficulty.h"
#include "player/player_events.h"

namespace Vantor {
namespace {

constexpr float CHECKPOINT_VOLUME = 1.2f;

// Reads 1 as set and any other number as not set.
bool IsSet(const char* key) { return Engine::Prefs().GetInt(key) == 1; }

// Throws on a missing part, so that FindParts can use what it gets without a check and a faulty
// template fails as he wakes.
Engine::SceneObject& Part(Engine::SceneObject& whole, const std::string& path) {
  const Engine::Ref<Engine::SceneObject> part = whole.Find(path);
  if (!part) throw std::runtime_error(fmt::format("the runner needs a '{}' under '{}'", path, whole.Name()));
  return *part;
}

}  // namespace

void Player::Describe(Engine::Schema<Player>& schema) {
  schema.Inherit<SimplePlayer>()
      .Field("vehicle", &Player::vehicle)
      .Field("direction", &Player::direction)
      .Field("slideDelay", &Player::slideDelay)
      .Field("replayOnDeath", &Player::replayOnDeath)
      .Field("respawnOffset", &Player::respawnOffset)
      .Field("tiltAcceleration", &Player::tiltAcceleration)
      .Field("accelFactor", &Player::accelFactor)
      .Field("skateboardFactor", &Player::skateboardFactor, Engine::Positive())
      .Field("standingHeight", &Player::standingHeight)
      .Field("standingOffset", &Player::standingOffset)
      .Field("duckingHeight", &Player::duckingHeight)
      .Field("duckingOffset", &Player::duckingOffset)
      .Field("slideContinueLevels", &Player::slideContinueLevels)
      .Field("doubleJump", &Player::doubleJump)
      .Field("tutorialMode", &Player::tutorialMode);

  using Action = std::pair<std::string_view, void (Player::*)()>;
  // The pointer type takes only plain methods without arguments or results; the operations with
  // either, and the static one, are added one by one after the loop.
  for (const auto& [name, action] : std::initializer_list<Action>{
           {"Jump", &Player::Jump},
           {"Slide", &Player::Slide},
           {"Spawn", &Player::Spawn},
           {"Hide", &Player::Hide},
           {"Show", &Player::Show},
           {"StartRunning", &Player::StartRunning},
           {"ResetButtons", &Player::ResetButtons},
           {"DisableInput", &Player::DisableInput},
           {"EnableInput", &Player::EnableInput},
           {"ContinueWithAbility", &Player::ContinueWithAbility},
           {"UnlockAllLevels", &Player::UnlockAllLevels},
           {"Dash", &Player::Dash},
           {"DoPunchOut", &Player::DoPunchOut},
           {"Duck", &Player::Duck},
           {"Walk", &Player::Walk},
           {"MoveLeft", &Player::MoveLeft},
           {"MoveRight", &Player::MoveRight},
           {"SetRunning", &Player::SetRunning},
           {"SetJumping", &Player::SetJumping},
           {"SetIsKicking", &Player::SetIsKicking},
           {"HalfSpeed", &Player::HalfSpeed},
           {"DoubleSpeed", &Player::DoubleSpeed},
           {"NormalSpeed", &Player::NormalSpeed},
           {"SuperJump", &Player::SuperJump},
           {"NormalJump", &Player::NormalJump},
           {"ResetVehicle", &Player::ResetVehicle},
           {"Normal", &Player::Normal},
           {"Motorcycle", &Player::Motorcycle},
           {"Moonwalk", &Player::Moonwalk},
           {"Skateboard", &Player::Skateboard},
       }) {
    schema.Operation(name, action);
  }
  schema.Operation("StopRunning", &Player::StopRunning)
      .Operation("Unduck", &Player::Unduck)
      .Operation("SetSpeed", &Player::SetSpeed)
      .Operation("ClearProgress", &Player::ClearProgress)
      .Operation("BounceOff", &Player::BounceOff)
      .Operation("DoDash", &Player::DoDash)
      .Operation("PlayAnim", &Player::PlayAnim)
      .Operation("IsMainMenu", &Player::IsMainMenu)
      .Operation("Kicking", &Player::Kicking)
      .Operation("OnGround", &Player::OnGround)
      .Operation("SpeedOffset", &Player::SpeedOffset)
      .Operation("MovementMultiplier", &Player::MovementMultiplier);
}

void Player::OnWake() {
  // Kept now because OnUpdate counts `slideDelay` itself down.
  _slideDelay = slideDelay;
  SimplePlayer::OnWake();
  controller = Get<KzCharacterController>();
  pe = Get<PlayerEvents>();
  FindParts();
  SetVehicle();
  // A run speed of 600 with a tilt of 150 gives a range of 450 to 750.
  minSpeed = controller->m_basic.m_runSpeed - tiltAcceleration;
  maxSpeed = controller->m_basic.m_runSpeed + tiltAcceleration;
  Game().playerScript = this;
}

void Player::FindParts() {
  Engine::SceneObject& base = Part(Object(), "Base");
  effects = base.Get<Engine::Animator>();
  onGround = Part(base, "Standing");
  inAir = Part(base, "Jumping");
  sliding = Part(base, "Sliding");
  kicking = Part(base, "Kicking");
  fireFoot = Part(*sliding, "Fire");
  flashForward = Part(base, "Flash");
  shield = Part(base, "Shield");
  flashForward->SetActive(false);
  shield->SetActive(false);

  standingBox = onGround->Get<Engine::BoxCollider>();

  // The four objects follow the order that Look describes. The prefix `Skateboard` asks for
  // `Figure/Rig/SkateboardStand` under Standing and `SkateboardJump` under Jumping. All four looks
  // must be in the template, even those a level never puts on, because Part throws.
  const auto addLook = [&](Vehicle look, const std::string& prefix) {
    sprites.push_back({look,
                       {Part(*onGround, "Figure/Rig/" + prefix + "Stand"), Part(*inAir, prefix + "Jump"),
                        Part(*sliding, prefix + "Slide"), Part(*kicking, prefix + "Kick")}});
  };
  addLook(Vehicle::Normal, "Normal");
  addLook(Vehicle::Skateboard, "Skateboard");
  addLook(Vehicle::Moonwalk, "Moonwalk");
  addLook(Vehicle::Motorcycle, "Cycle");

  for (const auto& renderer : Object().GetAllInChildren<Engine::SpriteRenderer>())
    renderers.push_back({renderer});
}

void Player::OnStart() {
  SimplePlayer::OnStart();
  glideFactor = controller->m_glide.m_lateralMoveFactor;
  glideGravity = controller->m_glide.m_gravityFactor;
  shielded = magnetic_cassette = magnetic_vhs = false;
  lives = FULL_LIVES;
  lastLifeLost = Now();
  // Nothing here lets him go again: that is left to FreezeFor, so Spawn has to follow.
  Freeze();
  state = States::Running;
}

void Player::OnUpdate() {
  // Both timers run on below zero, which means that their time is over.
  teleportTimer -= DeltaTime();
  flingTimer -= DeltaTime();
  TrackVerticalDirection();

  if (Controlled()) {
    ReadKeys();
    ActOnButtons();
  }
  if (IsPunchingOut()) controller->hover = true;
  if (vehicle == Vehicle::Moonwalk) SlowHoverDrift();

  slideDelay -= DeltaTime();
  // The delay runs on below zero in every state. A slide whose time is up in the air therefore
  // goes on until he lands.
  if (slideDelay < 0 && OnGround() && IsSliding()) state = States::Running;

  Animate();
  SimplePlayer::OnUpdate();
}

void Player::TrackVerticalDirection() {
  // From 100 to 96 he is going down. At an unchanged height both flags are false.
  goingDown = lastPosition.y > Position().y;
  goingUp = lastPosition.y < Position().y;
  if (goingDown || goingUp) lastPosition = Position2D();
}

void Player::Spawn() {
  GameManager& game = Game();
  Hide();
  godMode = CurrentDifficulty() == Difficulty::NoDamage;
  game.noBonus = game.StartingFromCheckpoint();
  if (game.noBonus) Engine::Audio().Play("Checkpoint", CHECKPOINT_VOLUME);
  Engine::Audio().Play("Spawn");
  if (TimeKeeper::Instance().Frozen()) TimeKeeper::Instance().Resume(true);

  Run(FreezeFor(game.currentLevel.SpawnTime()));
}

Engine::Routine Player::FreezeFor(float seconds) {
  co_await Engine::Seconds(seconds);
  MakeVincible(false);
  continued = false;
  Show();
  PlayEffect("Spawn");
  Unfreeze();
  if (IsSet(Prefs::SPEED)) {
    Skateboard();
  } else {
    Normal();
  }

  GameManager& game = Game();
  // From the level's start he runs at once. From a checkpoint he does so only if the game asks for
  // it; otherwise he stands in Stopped.
  if (!game.StartingFromCheckpoint() || game.StartRunning()) {
    StartRunning();
  } else {
    StopRunning(true);
  }
  game.PrepareUI();
}

void Player::Freeze() {
  disableInput = true;
  controller->SetControlled(true);
}

void Player::Unfreeze() {
  disableInput = false;
  EndDiveBomb();
  controller->SetControlled(false);
}

void Player::Hide() {
  // A second Hide must change nothing: it would record each renderer as disabled, and Show would
  // then leave him invisible.
  if (std::exchange(renderersHidden, true)) return;
  for (Limb& limb : renderers) {
    // This has a meaning only between Hide, which writes it, and Show, which reads it.
    limb.wasEnabled = limb.renderer->Enabled();
    limb.renderer->SetEnabled(false);
  }
}

void Player::Show() {
  // Without a Hide before it there is nothing to restore.
  if (!std::exchange(renderersHidden, false)) return;
  for (const Limb& limb : renderers) limb.renderer->SetEnabled(limb.wasEnabled);
  // A tint that the level gave him stays, but a flash must not become his normal colour.
  if (!renderers.empty() && renderers.front().renderer->color != flashColor) {
    // The first renderer's colour stands for the whole figure.
    normalColor = renderers.front().renderer->color;
  }
}

void Player::StartRunning() {
  state = States::Running;
  controller->m_basic.m_alwaysRun = true;
  controller->m_basic.m_autoMove = direction;
  // Below zero, so the slide's time counts as over.
  slideDelay = -1;
}

void Player::StopRunning(bool changeState) {
  // With false the caller's own state stays, and just the movement ends.
  if (changeState) state = States::Stopped;
  EndDiveBomb();
  controller->m_basic.m_autoMove = KzCharacterController::eAutoMove::Disabled;
  controller->Notify(&KzCharacterEventListener::OnPlayerStop);
}

void Player::Unpause() {
  StartRunning();
  Engine::Audio().Play("Unpause");
  ++moves;
}

bool Player::IsMainMenu() const { return GameManager::IsMainMenu(); }

void Player::SetCapabilities(int levelNumber) {
  for (const Models::Ability& ability : Models::ABILITIES) {
    // Earned before the flags are read, so an ability that belongs to level 3 can be used from the
    // call for level 3 on.
    if (ability.level == levelNumber) Engine::Prefs().SetInt(ability.earnedKey, 1);
  }
  canSlide = IsSet(Prefs::CAN_SLIDE);
  doubleJump = IsSet(Prefs::CAN_DOUBLE_JUMP);
  canFlip = IsSet(Prefs::CAN_FLIP);
  canDivebomb = IsSet(Prefs::CAN_DIVEBOMB);
  didSlide = IsSet(Prefs::DID_SLIDE);
  didSlideKill = IsSet(Prefs::DID_SLIDE_KILL);
  didDoubleJump = IsSet(Prefs::DID_DOUBLE_JUMP);
  didFlip = IsSet(Prefs::DID_FLIP);
  didDivebomb = IsSet(Prefs::DID_DIVEBOMB);
}

void Player::ClearProgress() {
  Engine::Audio().Play("Spawn");
  // DeleteAll drops every preference, among them the abilities and the difficulty, and is reached
  // only if the model's own clearing returns true.
  if (Models::Player::ClearProgress()) Engine::Prefs().DeleteAll();
}

void Player::UnlockAllLevels() {
  Engine::Audio().Play("Spawn");
  Models::Player::UnlockAllLevels();
}

}  // namespace Vantor
