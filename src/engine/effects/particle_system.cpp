/*
 * Emits particles from a routine and works out their motion only when it is asked for. Play starts
 * the routine, which spawns the burst and then the steady flow; Spawn fixes all of a particle's
 * random choices at birth. Bounds and Draw derive place, size and fade from its age, so no update
 * step moves particles. `playing` is shared by Play, Stop and the routine, which ends once it is
 * cleared.
 */
#include "engine/effects/particle_system.h"

namespace Engine {
namespace {

constexpr float FADING_PART = 0.4f;

float Within(Vec2 range) { return VisualRandom().Range(range.x, range.y); }

}  // namespace

void ParticleSystem::Describe(Schema<ParticleSystem>& schema) {
  using Self = ParticleSystem;
  schema.Inherit<Renderer>()
      .Field("sprites", &Self::sprites)
      .Field("colors", &Self::colors)
      .Field("burst", &Self::burst, NotNegative())
      .Field("rate", &Self::rate, NotNegative())
      .Field("duration", &Self::duration, NotNegative())
      .Field("area", &Self::area)
      .Field("direction", &Self::direction)
      .Field("spread", &Self::spread)
      .Field("speed", &Self::speed)
      .Field("life", &Self::life)
      .Field("size", &Self::size)
      .Field("spin", &Self::spin)
      .Field("endSize", &Self::endSize)
      .Field("gravity", &Self::gravity)
      .Field("playOnEnable", &Self::playOnEnable)
      .Field("destroyWhenDone", &Self::destroyWhenDone)
      .Rule("expected a life above 0",
            [](auto& self) { return self.life.x > 0 && self.life.y >= self.life.x; })
      .Operation("Play", &Self::Play)
      .Operation("Stop", &Self::Stop);
}

void ParticleSystem::OnEnable() {
  particles.clear();
  // Play does nothing while this is set, so a flag left over from before would block the restart.
  playing = false;
  if (playOnEnable) Play();
}

void ParticleSystem::Play() {
  if (std::exchange(playing, true)) return;
  // After a Stop the old routine may still be waiting for its next frame. With `playing` set again
  // it would carry on beside the new one and double the rate.
  emitting.Stop();
  emitting = Run(Emit());
}

Routine ParticleSystem::Emit() {
  // Whoever has just made the object may still be placing it.
  co_await EndOfFrame();
  for (int i = 0; i < burst; ++i) Spawn();
  for (float elapsed = 0, owed = 0; playing && rate > 0 && (duration == 0 || elapsed < duration);) {
    co_await NextFrame();
    elapsed += DeltaTime();
    // Carries the fraction over between frames: at 90 a second and 60 frames a second, 1.5 are
    // owed each frame, so 1 and 2 are spawned in turn.
    for (owed += rate * DeltaTime(); owed >= 1; --owed) Spawn();
  }
  playing = false;
  // The longest life is waited out, so that the last particles can finish.
  if (destroyWhenDone) Object().Destroy(life.y);
}

void ParticleSystem::Spawn() {
  // The list grows only here, so clearing it here is enough to bound it. Spent particles can stay
  // until the next spawn, which is why Draw skips them.
  std::erase_if(particles, [](const Particle& particle) { return Now() - particle.birth >= particle.life; });
  // The spread is centred on the direction: 90 with a spread of 40 gives 70 to 110 degrees.
  const Vec2 heading = Rotated({1, 0}, direction + Within({-spread / 2, spread / 2}));
  const float turning = Within(spin);
  // Place and velocity are converted to world space at birth, so later moves of the source do not
  // affect them.
  particles.push_back({.origin = Object().ToWorld(area * Vec2(Within({-0.5f, 0.5f}), Within({-0.5f, 0.5f}))),
                       .velocity = Vec2(Object().Axes() * Vec3(heading * Within(speed), 0)),
                       .birth = Now(),
                       .life = Within(life),
                       .size = Within(size),
                       .angle = turning == 0 ? 0 : Within({0, 360}),
                       .spin = turning,
                       .sprite = sprites.empty() ? nullptr : VisualRandom().Pick(sprites),
                       .color = colors.empty() ? WHITE : VisualRandom().Pick(colors)});
}

Vec2 ParticleSystem::PlaceOf(const Particle& particle) const {
  // Without the limit, spent particles still in the list would go on falling and stretch the
  // bounds.
  const float age = std::min(Now() - particle.birth, particle.life);
  // Start plus velocity times age, less half of gravity times age squared. Rising at 200 under a
  // gravity of 400, a particle is back at its starting height after 1 second.
  return particle.origin + (particle.velocity - Vec2(0, gravity * age / 2)) * age;
}

Rect ParticleSystem::Bounds() const {
  Rect bounds{Position2D(), Position2D()};
  for (const Particle& particle : particles) {
    const Vec2 place = PlaceOf(particle);
    // A full size on each side, twice the half width, leaves room for a square turned to its
    // diagonal.
    bounds = {glm::min(bounds.min, place - particle.size), glm::max(bounds.max, place + particle.size)};
  }
  return bounds;
}

void ParticleSystem::Draw(const Pen& pen, const View& view) {
  Pen inWorld = view.WorldPen(Position().z).Tinted(color);
  inWorld.blend = pen.blend;
  for (const Particle& particle : particles) {
    const float age = Now() - particle.birth, spent = age / particle.life;
    if (spent >= 1) continue;
    const float width = particle.size * Lerp(1.0f, endSize, spent);
    // Opaque until the last 0.4 of its life, then fading evenly: at 0.8 spent, 0.2 / 0.4 gives
    // half alpha.
    const Pen own = inWorld.Within(PlaceOf(particle), particle.angle + particle.spin * age)
                        .Tinted(particle.color * WHITE.WithAlpha(Clamp01((1 - spent) / FADING_PART)));
    if (const Sprite sprite = particle.sprite) {
      own.DrawSprite(sprite, Rect::Around({}, sprite->size * (width / sprite->size.x)));
    } else {
      own.FillRect(Rect::Around({}, Vec2(width)));
    }
  }
}

}  // namespace Engine
