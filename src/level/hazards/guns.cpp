/*
 * Fires bullets in two ways. The guns in Builder make a new bullet for each shot, paced by a timer
 * that Due winds up again, and Gun can also be fired from outside and repeat a shot in a burst.
 * Shoot in Vantor makes a single bullet at its start, then shows, moves and hides that one for
 * each firing. ShootUp moves its own object upward and removes it when its time is up.
 */
#include "level/hazards/guns.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "level/enemies/figure.h"

namespace {

constexpr const char* NO_BULLET = "needs a `bullet`";
constexpr float READY_SECONDS = 1;

// Counts a timer down, and winds it up again when it has run out.
bool Due(float& timer, float period) {
  timer -= Engine::Time().Delta();
  if (timer > 0) return false;
  // The timer is set, not added to, so a very long frame gives one shot and not several to catch
  // up.
  timer = period;
  return true;
}

}  // namespace

namespace Builder {

void Gun::Describe(Engine::Schema<Gun>& schema) {
  schema.Field("bullet", &Gun::bullet)
      .Field("direction", &Gun::direction)
      .Field("speed", &Gun::speed)
      .Field("rotateY", &Gun::rotateY)
      .Field("delay", &Gun::delay)
      .Field("offset", &Gun::offset)
      .Field("soundFx", &Gun::soundFx)
      .Field("animationTrigger", &Gun::animationTrigger)
      .Field("externallyTriggered", &Gun::externallyTriggered)
      .Field("frequency", &Gun::frequency, Engine::Positive())
      .Field("repeat", &Gun::repeat)
      .Field("repeatDelay", &Gun::repeatDelay, Engine::NotNegative())
      .Field("maxRepeats", &Gun::maxRepeats)
      .Rule(NO_BULLET, [](const Gun& gun) { return static_cast<bool>(gun.bullet); })
      .Operation("Fire", static_cast<void (Gun::*)()>(&Gun::Fire))
      .Operation("Shoot", static_cast<void (Gun::*)()>(&Gun::Fire));
}

// Like every building block that starts by a delay, it stops waiting a second later, though nothing it
// does waits for that.
void Gun::OnStart() {
  Base::OnStart();
  if (!externallyTriggered) timer = frequency;
  ReadyIn(READY_SECONDS);
}

void Gun::OnUpdate() {
  // The order counts: Due is reached only near the view, so the timer stands still while the gun
  // is far away.
  if (externallyTriggered || !NearView() || !Due(timer, frequency)) return;
  Fire();
  SetAnimatorBool(Get<Engine::Animator>(), animationTrigger, true);
}

void Gun::Fire() {
  if (maxRepeats == 0) return;
  // A negative `maxRepeats` is never counted down and so means no limit; 0 means spent. The count
  // drops even if the gun is too far from view to shoot, and a whole burst costs one.
  if (maxRepeats > 0) --maxRepeats;
  if (NearView()) Fire(true);
}

void Gun::Fire(bool initial) {
  Engine::Audio().Play(soundFx);
  const auto shot = Engine::Scenes().Instantiate(bullet, Position2D() + offset).Get<Projectile>();
  if (shot) {
    shot->rotateY = rotateY;
    shot->direction = direction;
    // The gun's delay is added to the bullet's own, while its speed replaces the bullet's, with 0
    // leaving that alone. All of it is in place before Ready is called.
    shot->delay += delay;
    if (speed != 0) shot->speed = speed;
    shot->Ready();
  }
  // Later shots of a burst stop here, or each would start a burst of its own. With `repeat` 3 and
  // `repeatDelay` 0.5, shots come at 0, 1 and 1.5 s; a `repeat` of 1 or less gives a single shot.
  if (!initial) return;
  // A burst has a gap after its first shot: the second comes after two delays.
  for (int k = repeat; k >= 2; --k) Run(CallFireAgain(repeatDelay * static_cast<float>(k)));
}

Engine::Routine Gun::CallFireAgain(float seconds) {
  co_await Engine::Seconds(seconds);
  // The view is not checked again, so a burst once begun is finished even if the gun has gone out
  // of view.
  Fire(false);
}

void Shoot::Describe(Engine::Schema<Shoot>& schema) {
  schema.Field("bullet", &Shoot::bullet)
      .Field("frequency", &Shoot::frequency, Engine::Positive())
      .Field("soundFx", &Shoot::soundFx)
      .Field("offset", &Shoot::offset)
      .Rule(NO_BULLET, [](const Shoot& gun) { return static_cast<bool>(gun.bullet); });
}

void Shoot::OnStart() {
  Base::OnStart();
  timer = frequency;
  ReadyIn(READY_SECONDS);
}

void Shoot::OnUpdate() {
  if (!InView() || !Due(timer, frequency)) return;
  Engine::Audio().Play(soundFx);
  Engine::Scenes().Instantiate(bullet, Position2D() + offset);
}

}  // namespace Builder

namespace Vantor {

void Shoot::Describe(Engine::Schema<Shoot>& schema) {
  schema.Inherit<Enemy>()
      .Field("bullet", &Shoot::bullet)
      .Field("left", &Shoot::left)
      .Field("growSize", &Shoot::growSize)
      .Field("offset", &Shoot::offset)
      .Field("speed", &Shoot::speed)
      .Field("ttl", &Shoot::ttl)
      .Rule(NO_BULLET, [](const Shoot& gun) { return static_cast<bool>(gun.bullet); })
      .Operation("Fire", &Shoot::Fire);
}

void Shoot::OnStart() {
  Enemy::OnStart();
  _ttl = ttl;
  // The bullet is made without a parent, so this component must hide it in OnDisable and destroy
  // it in OnDestroy.
  bull = &Engine::Scenes().Instantiate(bullet);
  bull->SetActive(false);
  originalSize = bull->LocalScale();
  // Mirrored once, here; changing `left` later would turn the flight but not the muzzle.
  if (left) offset.x = -offset.x;
}

void Shoot::OnDisable() {
  if (bull) bull->SetActive(false);
}

void Shoot::OnDestroy() {
  if (bull) bull->Destroy();
}

// Firing while the bullet is still in flight takes it back to the muzzle at its first size, with
// its full time again.
void Shoot::Fire() {
  if (!bull || !NearView()) return;
  Engine::Audio().Play("Gun");
  firing = true;
  ttl = _ttl;
  bull->SetPosition(Position2D() + offset);
  bull->SetLocalScale(originalSize);
  bull->SetActive(true);
}

// Once its time is up, the bullet waits hidden for the next firing.
void Shoot::OnUpdate() {
  if (!bull) return;
  if (!firing || ttl < 0) return bull->SetActive(false);
  ttl -= DeltaTime();
  // Each frame covers a share of what is left, about 2% in a 0.02 s frame, so growth slows as it
  // nears `growSize`. An x of 0 turns growth off.
  if (growSize.x != 0) bull->SetLocalScale(Engine::Lerp(bull->LocalScale(), growSize, DeltaTime()));
  bull->Move({(left ? -speed : speed) * DeltaTime(), 0});
}

void ShootUp::Describe(Engine::Schema<ShootUp>& schema) {
  schema.Field("duration", &ShootUp::duration).Field("speed", &ShootUp::speed).Field("ttl", &ShootUp::ttl);
}

// Both times run from the first update: with `duration` 1 and `ttl` 3, it rises for 1 s, hangs for
// 2 s and is destroyed.
void ShootUp::OnUpdate() {
  duration -= DeltaTime();
  ttl -= DeltaTime();
  if (ttl < 0) Object().Destroy();
  if (duration > 0) Object().Move({0, speed * DeltaTime()});
}

}  // namespace Vantor
