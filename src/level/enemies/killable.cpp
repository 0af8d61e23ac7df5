/*
 * Judges each meeting of an enemy with the player, then plays out the enemy's death. The trigger
 * callbacks, and Head through LandedOnHead, mostly just stamp `dieTime` or `killTime`; OnUpdate
 * compares the stamps, so contacts reported before it are weighed together. If the enemy loses,
 * Die switches off its parts, scores the kill, drops the reward and starts its exit. With
 * `splitOnDeath` and a delay, later updates go on moving the pieces until the object is destroyed.
 */
#include "level/enemies/killable.h"

#include "core/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/storage/preferences.h"
#include "level/enemies/figure.h"
#include "level/enemies/movers.h"
#include "level/enemies/patrol.h"
#include "level/enemy.h"
#include "level/hazards/guns.h"
#include "player/player.h"

namespace Builder {
namespace {

constexpr const char* SMOKE = "Builder/FX/smoke_splosion";
constexpr float EARTHQUAKE_DELAY = 0.5f;
// How much of itself the pieces' step grows by in a second.
constexpr float SPLIT_GROWTH = 9.8f;
// Its slide kills do not count as having learnt the move.
constexpr int UNCOUNTED_SLIDE_KILL_LEVEL = 11;

template <class T>
void SwitchOff(const Engine::Ref<T>& component) {
  if (component) component->SetEnabled(false);
}

void Nudge(const Engine::Ref<Engine::SceneObject>& piece, Engine::Vec2 step) {
  if (piece) piece->SetPosition(piece->Position2D() + step);
}

}  // namespace

void Killable::Describe(Engine::Schema<Killable>& schema) {
  schema.Field("slideKill", &Killable::slideKill)
      .Field("headKill", &Killable::headKill)
      .Field("alwaysDie", &Killable::alwaysDie)
      .Field("splitOnDeath", &Killable::splitOnDeath)
      .Field("dieDelay", &Killable::dieDelay, Engine::NotNegative())
      .Field("invulnerabilityCusion", &Killable::invulnerabilityCusion, Engine::NotNegative())
      .Field("reward", &Killable::reward)
      .Field("rewardOffset", &Killable::rewardOffset)
      .Field("animObject", &Killable::animObject)
      .Operation("Vulnerable", &Killable::Vulnerable)
      .Operation("NotVulnerable", &Killable::NotVulnerable);
}

void Killable::OnStart() {
  Base::OnStart();
  move = Get<Movement>();
  hMove = Get<HorizontalMovement>();
  gun = Get<Gun>();
  kz = Get<Vantor::KillZone>();
  ep2d = Get<Vantor::EnemyPatrol2D>();
  if (splitOnDeath) {
    // The object itself is the top piece and the others are its children, so their order in the
    // scene counts: bottom, right top, right bottom.
    top = &Object();
    bottom = Object().Child(0);
    if (Object().ChildCount() == 3) {
      rightTop = Object().Child(1);
      rightBottom = Object().Child(2);
    }
  }
  player = Vantor::Game().playerScript;
  shadow = Object().Find("shadow");
  if (!animObject) animObject = &Object();
  anim = animObject->Get<Engine::Animator>();
  killZone = Get<Engine::Collider>();
}

Engine::Routine Killable::HardenSoon() {
  // The cushion keeps the enemy open to a slide that touches it just after the animation's call.
  co_await Engine::Seconds(invulnerabilityCusion);
  vulnerable = false;
}

void Killable::OnTriggerEnter(Engine::Collider& other) {
  const float enterTime = Now();
  if (other.HasTag(Tags::PLAYER)) {
    if (player) MeetPlayer(enterTime);
  } else if (other.HasTag(Tags::PLAYER_LIKE)) {
    Doom(enterTime, KillType::Slide);
  } else if (other.HasTag(Tags::BULLET)) {
    // A bullet sets only the time, so `killType` stays as it was, and the bullet is used up.
    dieTime = enterTime;
    other.Object().Destroy();
  }
}

void Killable::MeetPlayer(float enterTime) {
  SwitchOff(ep2d);
  // There is no return here, but the `dieTime` this sets keeps the last branch below from dooming
  // the player as well.
  if (player->IsDiveBombing()) Doom(enterTime, KillType::Headshot);

  if (alwaysDie || player->IsKicking() || player->killOnTouch) {
    player->Punch();
    dieTime = enterTime;
  } else if (slideKill && player->IsSliding() && killTime == 0 && vulnerable) {
    Doom(enterTime, KillType::Slide);
  } else if (dieTime == 0) {
    player->killer = Name();
    killTime = enterTime;
  }
}

void Killable::LandedOnHead(float time, bool goingDown, bool feetFirst) {
  if (headKill && goingDown && feetFirst && dieTime == 0) Doom(time, KillType::Headshot);
}

void Killable::Doom(float time, KillType type) {
  dieTime = time;
  // Goes off with the doom itself, because Die waits for an update.
  if (kz) kz->Disable();
  killType = type;
}

void Killable::OnUpdate() {
  // Has to come before the return below, since an enemy that splits is already `dieing`.
  if (splitOnDeath && splitting) Split();
  // While it shakes in view, each frame starts another fall; the first to end dooms it.
  if (InView() && Vantor::Game().earthquake) {
    // From here on stomps no longer doom it, and Score does not rate the fall as a head kill just
    // because it could be stomped.
    headKill = false;
    Run(SuccumbToEarthquake());
  }
  if (killing || dieing) return;

  // With the player doomed at 12.00 and the enemy at 12.02, neither half holds and the player is
  // killed. With the enemy at 11.98 the second half holds and Die runs.
  if ((dieTime != 0 && killTime == 0) || (dieTime != 0 && killTime != 0 && dieTime < killTime)) {
    Die();
  } else if (killTime != 0) {
    killing = true;
    if (player) player->Kill(true, false);
  }
}

Engine::Routine Killable::SuccumbToEarthquake() {
  co_await Engine::Seconds(EARTHQUAKE_DELAY);
  dieTime = Now();
}

void Killable::Die() {
  SwitchOff(killZone);
  dieing = true;
  SwitchOff(move);
  SwitchOff(hMove);
  SwitchOff(gun);

  Score();
  if (reward) {
    // The field turns from an offset into a place in the world: at (40, 3) an offset of (0, 2)
    // becomes (40, 5).
    rewardOffset = Position2D() + rewardOffset;
    Engine::Scenes().Instantiate(reward, rewardOffset);
    Engine::Audio().Play("Collect PowerUp");
  }
  LeaveScene();
  // Comes after Score, which must still see the dive that this ends.
  if (player) KeepDiveBombStreak();
}

// What the enemy can die of counts for more than what it did die of: one that can be stomped scores as
// stomped even when a slide has felled it, and only a kill that scores as a slide teaches the slide kill.
void Killable::Score() {
  Models::Level& level = Vantor::Game().currentLevel;
  const auto count = [&](const char* sound, KillType type) {
    // With a reward, Die plays the reward's sound instead.
    if (!reward) Engine::Audio().Play(sound);
    level.AddEnemy(type);
  };

  // A kick or a killing touch takes away the head kill's precedence, so the enemy can count as a
  // slide kill or as Other although it could be stomped.
  const bool punched = player && (player->killOnTouch || player->IsKicking());
  if (player && (player->IsDiveBombing() || player->diveBombStreak)) {
    count("Dive", KillType::Headshot);
  } else if (killType == KillType::Headshot || (headKill && !punched)) {
    count("Head Kill", KillType::Headshot);
  } else if (slideKill) {
    count("Slide Kill", KillType::Slide);
    if (player && !player->didSlideKill && level.number != UNCOUNTED_SLIDE_KILL_LEVEL)
      Engine::Prefs().SetInt(Prefs::DID_SLIDE_KILL, 1);
  } else {
    count("Kill", KillType::Other);
  }
}

void Killable::LeaveScene() {
  Object().Destroy(dieDelay);
  // Without a delay the smoke is the whole exit: the "Dead" animation and the split are both
  // skipped.
  if (dieDelay <= 0) {
    Engine::Scenes().Instantiate(SMOKE, Position());
    return;
  }

  if (anim && HasAnimationParam(*anim, "Dead")) {
    anim->SetBool("Dead", true);
  } else {
    ShowFigure(Object(), false);
  }
  if (shadow) SetAnimatorBool(shadow->Get<Engine::Animator>(), "Dead", true);
  if (splitOnDeath) splitting = true;
}

// The steps are per frame: in a pause the pieces go on at the speed they have reached. Each child moves
// with its parent's step as well.
void Killable::Split() {
  // In a frame of 0.02 s a step of 2 grows by 2 * 0.02 * 9.8 to 2.392.
  splitDifference += splitDifference * DeltaTime() * SPLIT_GROWTH;
  const float d = splitDifference;
  if (rightTop && rightBottom) {
    // With the top's own step added, the right bottom ends up d to the right, the right top d left
    // and 2d up, and the bottom 3d left.
    Nudge(rightBottom, {2 * d, 0});
    Nudge(rightTop, {0, 2 * d});
    Nudge(bottom, {-2 * d, 0});
    Nudge(top, {-d, 0});
  } else if (Engine::VisualRandom().Range(0, 10) < 5) {
    Nudge(bottom, {0, 2 * d});
    Nudge(top, {-d, 0});
  } else {
    Nudge(bottom, {2 * d, 0});
    Nudge(top, {-d, d});
  }
}

void Killable::KeepDiveBombStreak() {
  if (player->IsDiveBombing()) {
    player->JumpWithRejump();
    player->EndDiveBomb();
    // Makes Score count later kills as dives even after this dive has ended.
    player->diveBombStreak = true;
  } else if (player->diveBombStreak) {
    player->JumpWithRejump();
  }
}

}  // namespace Builder

namespace Vantor {

void Head::OnStart() {
  k = Object().GetInParents<Builder::Killable>();
  player = Game().playerScript;
}

void Head::OnTriggerEnter(Engine::Collider& other) {
  const bool goingDown = player && player->goingDown;
  // The foot's contact has to come before the body's, because the next line passes the flag on at
  // once.
  if (other.HasTag(Tags::FOOT)) feetFirst = true;
  if (other.HasTag(Tags::PLAYER) && k) k->LandedOnHead(Now(), goingDown, feetFirst);
}

}  // namespace Vantor
