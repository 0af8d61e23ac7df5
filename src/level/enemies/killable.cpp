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
// Units a frame, and how much of itself that grows by in a second.
constexpr float FIRST_SPLIT_STEP = 2;
constexpr float SPLIT_GROWTH = 9.8f;
// Its slide kills do not count as having learnt the move.
constexpr int UNCOUNTED_SLIDE_KILL_LEVEL = 11;

template <class T>
void SwitchOff(const Engine::SceneObject& object) {
  if (const auto component = object.Get<T>()) component->SetEnabled(false);
}

void Nudge(Engine::Ref<Engine::SceneObject> piece, Engine::Vec2 step) {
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
  if (!animObject) animObject = &Object();
}

Engine::Routine Killable::HardenSoon() {
  co_await Engine::Seconds(invulnerabilityCusion);
  vulnerable = false;
}

void Killable::OnTriggerEnter(Engine::Collider& other) {
  if (other.HasTag(Tags::PLAYER)) {
    if (play) MeetPlayer();
  } else if (other.HasTag(Tags::PLAYER_LIKE)) {
    Doom(Now(), KillType::Slide);
  } else if (other.HasTag(Tags::BULLET)) {
    dieTime = Now();
    other.Object().Destroy();
  }
}

void Killable::MeetPlayer() {
  SwitchOff<Vantor::EnemyPatrol2D>(Object());
  if (play->IsDiveBombing()) Doom(Now(), KillType::Headshot);

  if (alwaysDie || play->IsKicking() || play->killOnTouch) {
    play->Punch();
    dieTime = Now();
  } else if (slideKill && vulnerable && !killTime && play->IsSliding()) {
    Doom(Now(), KillType::Slide);
  } else if (!dieTime) {
    play->killer = Name();
    killTime = Now();
  }
}

void Killable::LandedOnHead(float time, bool goingDown, bool feetFirst) {
  if (headKill && goingDown && feetFirst && !dieTime) Doom(time, KillType::Headshot);
}

void Killable::Doom(float time, KillType type) {
  dieTime = time;
  killType = type;
  if (const auto zone = Get<Vantor::KillZone>()) zone->Disable();
}

void Killable::OnUpdate() {
  if (killing || dieing) return;
  if (!shaken && Vantor::Game().earthquake && InView()) Run(SuccumbToEarthquake());

  if (killTime && (!dieTime || *killTime <= *dieTime)) {
    killing = true;
    if (play) play->Kill(true, false);
  } else if (dieTime) {
    Die();
  }
}

Engine::Routine Killable::SuccumbToEarthquake() {
  shaken = true;
  headKill = false;
  co_await Engine::Seconds(EARTHQUAKE_DELAY);
  dieTime = Now();
}

void Killable::Die() {
  dieing = true;
  SwitchOff<Engine::Collider>(Object());
  SwitchOff<Movement>(Object());
  SwitchOff<HorizontalMovement>(Object());
  SwitchOff<Gun>(Object());

  Score();
  if (reward) {
    Engine::Scenes().Instantiate(reward, Position2D() + rewardOffset);
    Engine::Audio().Play("Collect PowerUp");
  }
  LeaveScene();
  if (play) KeepDiveBombStreak();
}

// What the enemy can die of counts for more than what it did die of: one that can be stomped scores as
// stomped even when a slide has felled it, and only a kill that scores as a slide teaches the slide kill.
void Killable::Score() {
  Models::Level& level = Vantor::Game().currentLevel;
  const auto count = [&](const char* sound, KillType type) {
    if (!reward) Engine::Audio().Play(sound);
    level.AddEnemy(type);
  };

  const bool punched = play && (play->killOnTouch || play->IsKicking());
  if (play && (play->IsDiveBombing() || play->diveBombStreak)) {
    count("Dive", KillType::Headshot);
  } else if (killType == KillType::Headshot || (headKill && !punched)) {
    count("Head Kill", KillType::Headshot);
  } else if (slideKill) {
    count("Slide Kill", KillType::Slide);
    if (play && !play->didSlideKill && level.number != UNCOUNTED_SLIDE_KILL_LEVEL)
      Engine::Prefs().SetInt(Prefs::DID_SLIDE_KILL, 1);
  } else {
    count("Kill", KillType::Other);
  }
}

void Killable::LeaveScene() {
  Object().Destroy(dieDelay);
  if (dieDelay <= 0) {
    Engine::Scenes().Instantiate(SMOKE, Position());
    return;
  }

  const auto anim = animObject ? animObject->Get<Engine::Animator>() : nullptr;
  if (anim && HasAnimationParam(*anim, "Dead")) {
    anim->SetBool("Dead", true);
  } else {
    ShowFigure(Object(), false);
  }
  if (const auto shadow = Object().Find("shadow"))
    SetAnimatorBool(shadow->Get<Engine::Animator>(), "Dead", true);
  if (splitOnDeath) Run(Split());
}

Engine::Routine Killable::Split() {
  const bool fourWays = Object().ChildCount() == 3;
  const auto bottom = Object().Child(0), rightTop = Object().Child(1), rightBottom = Object().Child(2);
  for (float step = FIRST_SPLIT_STEP;;) {
    co_await Engine::NextFrame();
    // The steps are per frame: in a pause the pieces go on at the speed they have reached.
    step += step * DeltaTime() * SPLIT_GROWTH;
    if (fourWays) {
      Nudge(rightBottom, {2 * step, 0});
      Nudge(rightTop, {0, 2 * step});
      Nudge(bottom, {-2 * step, 0});
      Nudge(&Object(), {-step, 0});
    } else if (Engine::VisualRandom().Range(0, 2) == 0) {
      Nudge(bottom, {0, 2 * step});
      Nudge(&Object(), {-step, 0});
    } else {
      Nudge(bottom, {2 * step, 0});
      Nudge(&Object(), {-step, step});
    }
  }
}

void Killable::KeepDiveBombStreak() {
  const bool diving = play->IsDiveBombing();
  if (diving || play->diveBombStreak) play->JumpWithRejump();
  if (!diving) return;
  play->EndDiveBomb();
  play->diveBombStreak = true;
}

}  // namespace Builder

namespace Vantor {

void Head::OnTriggerEnter(Engine::Collider& other) {
  if (other.HasTag(Tags::FOOT)) feetFirst = true;
  if (!other.HasTag(Tags::PLAYER)) return;
  const auto owner = Object().GetInParents<Builder::Killable>();
  const auto player = Game().playerScript;
  if (owner && player) owner->LandedOnHead(Now(), player->goingDown, feetFirst);
}

}  // namespace Vantor
