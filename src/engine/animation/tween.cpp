/*
 * Builds timed motions on one routine, Tween, which hands an eased fraction to a callback frame by
 * frame. The movers differ only in that callback, and they note the starting place when they are
 * called, so the object must exist then even though it may vanish later. Path turns its points
 * into world positions of the kind MoveAlong takes, and PreparedTweens steps through a list of
 * moves around a resting place.
 */
#include "engine/animation/tween.h"

namespace Engine {

float Eased(Ease ease, float fraction) {
  constexpr float OVERSHOOT = 1.7f;
  const float t = Clamp01(fraction), left = 1 - t;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::In:
      return t * t;
    case Ease::Out:
      return 1 - left * left;
    case Ease::InOut:
      return SmoothStep(t);
    case Ease::OutBack:
      // Passes 1 before settling back: at t = 0.5 it gives 1 - 0.25 * (1.35 - 1.7), about 1.09.
      return 1 - left * left * ((OVERSHOOT + 1) * left - OVERSHOOT);
    case Ease::OutBounce:
      // The cosine crosses zero three times on the way, so the value touches 1 and falls back,
      // less far each time as `left` shrinks.
      return 1 - left * left * std::abs(std::cos(t * t * 3.5f * PI));
  }
  return t;
}

Routine Tween(float seconds, Ease ease, std::function<void(float)> apply) {
  // The small margin keeps rounding in the summed frame times from costing an extra frame. With
  // zero seconds the loop, and its division, is skipped.
  for (double elapsed = 0; elapsed < seconds - 1e-5; elapsed += Time().Delta()) {
    apply(Eased(ease, static_cast<float>(elapsed / seconds)));
    co_await NextFrame();
  }
  apply(1);
}

Routine MoveTo(Ref<SceneObject> object, Vec3 position, float seconds, Ease ease) {
  return Tween(seconds, ease, [=, from = object->Position()](float t) {
    // The end is set outright, as the sum could miss it by a rounding error.
    if (object) object->SetPosition(t == 1 ? position : from + (position - from) * t);
  });
}

Routine RotateTo(Ref<SceneObject> object, float degrees, float seconds, Ease ease) {
  // RotateBy counts in turns: from 350 to 10 degrees is 20 / 360 of one.
  return RotateBy(object, DeltaAngle(object->Angle(), degrees) / 360, seconds, ease);
}

Routine RotateBy(Ref<SceneObject> object, float turns, float seconds, Ease ease) {
  return Tween(seconds, ease, [=, from = object->Angle()](float t) {
    if (object) object->SetAngle(from + turns * 360 * t);
  });
}

Routine ShakePosition(Ref<SceneObject> object, float seconds, Vec3 strength, int vibrato, float randomness) {
  const Vec2 home = object->Position2D();
  std::vector<Vec2> points{home};
  float angle = 0;
  // Home takes both ends of the line, so 0.5 seconds at 10 a second makes four jolts and five
  // legs.
  for (int jolt = 1; jolt < static_cast<int>(seconds * static_cast<float>(vibrato)); ++jolt) {
    angle += 180 + Random().Range(-randomness, randomness);
    // The strength scales x and y separately, so the jolts lie on an ellipse around home; its z is
    // not used.
    points.push_back(home + Rotated({1, 0}, angle) * Vec2(strength));
  }
  points.push_back(home);
  return MoveAlong(object, std::move(points), seconds);
}

Routine MoveAlong(Ref<SceneObject> object, std::vector<Vec2> points, float seconds) {
  // Running totals: points (0,0), (3,0) and (3,4) give 0, 3 and 7. Halfway, 3.5 is covered, which
  // is an eighth of the second leg.
  std::vector<float> distances{0};
  for (size_t i = 1; i < points.size(); ++i)
    distances.push_back(distances.back() + glm::distance(points[i - 1], points[i]));
  return Tween(seconds, Ease::Linear, [=](float t) {
    if (!object || points.empty()) return;
    const float covered = distances.back() * t;
    // The first total beyond the distance covered, so repeated points are stepped over and a leg
    // of no length is never divided by.
    const auto next = static_cast<size_t>(std::ranges::upper_bound(distances, covered) - distances.begin());
    const Vec2 place = next == points.size()
                           ? points.back()
                           : Lerp(points[next - 1], points[next],
                                  InverseLerp(distances[next - 1], distances[next], covered));
    object->SetPosition(Vec3(place, object->Position().z));
  });
}

void Path::Describe(Schema<Path>& schema) {
  schema.Field("pathName", &Path::pathName)
      .Field("points", &Path::points)
      .Rule("expected two or more points", [](auto& path) { return path.points.size() >= 2; });
}

Ref<Path> Path::Named(std::string_view name) {
  // Where several paths share a name, the first one found wins.
  for (const Ref<Path>& path : Scenes().FindAll<Path>()) {
    if (path->pathName == name) return path;
  }
  return nullptr;
}

std::vector<Vec2> Path::PointsInWorld() const {
  std::vector<Vec2> placed;
  for (const Vec2& point : points) placed.push_back(Object().ToWorld(point));
  return placed;
}

void PreparedTweens::Move::Describe(Schema<Move>& schema) {
  schema.Field("from", &Move::from)
      .Field("to", &Move::to)
      .Field("seconds", &Move::seconds, NotNegative())
      .Field("ease", &Move::ease);
}

void PreparedTweens::Describe(Schema<PreparedTweens>& schema) {
  schema.Order(-200)
      .Field("moves", &PreparedTweens::moves)
      .Rule("expected at least one move", [](auto& tweens) { return !tweens.moves.empty(); })
      .Operation("PlayNext", &PreparedTweens::PlayNext);
}

void PreparedTweens::PlayNext() {
  // The rule of at least one move keeps this remainder from dividing by zero.
  const Move& move = moves[played++ % moves.size()];
  // An unfinished move would otherwise go on setting the same position. The new one starts from
  // its own `from`, wherever the object is now.
  StopRoutines();
  Run(Tween(move.seconds, move.ease, [this, move](float t) {
    Object().SetLocalPosition(home + Vec3(move.from + (move.to - move.from) * t, 0));
  }));
}

}  // namespace Engine
