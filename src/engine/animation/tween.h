#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

// Ready-made motions, as routines in game time: Run() one, or co_await it inside a script. They let go of an
// object that is destroyed.
namespace Engine {

enum class Ease { Linear, In, Out, InOut, OutBack, OutBounce };

float Eased(Ease ease, float fraction);

// Calls `apply` in each frame with the eased fraction, and last with exactly 1.
Routine Tween(float seconds, Ease ease, std::function<void(float)> apply);

Routine MoveTo(Ref<SceneObject> object, Vec3 position, float seconds, Ease ease = Ease::Linear);
// By the shorter way, to an angle in the world.
Routine RotateTo(Ref<SceneObject> object, float degrees, float seconds, Ease ease = Ease::Out);
Routine RotateBy(Ref<SceneObject> object, float turns, float seconds, Ease ease = Ease::Out);
// Jolts `vibrato` times a second, each time back across its place to within `randomness` degrees, and ends
// there.
Routine ShakePosition(Ref<SceneObject> object, float seconds, Vec3 strength, int vibrato, float randomness);
// At an even speed from the first point to the last, keeping its depth.
Routine MoveAlong(Ref<SceneObject> object, std::vector<Vec2> points, float seconds);

// A line that can be looked up by name. Its points are relative to its object.
class Path final : public Component {
 public:
  static void Describe(Schema<Path>& schema);
  // Absent when no active object holds a path of that name.
  static Ref<Path> Named(std::string_view name);

  std::vector<Vec2> PointsInWorld() const;

  std::string pathName;
  std::vector<Vec2> points;
};

// Moves of an object that content prepares and code sets off, one after another.
class PreparedTweens final : public Component {
 public:
  // From the resting place plus `from` to the resting place plus `to`.
  struct Move {
    static void Describe(Schema<Move>& schema);

    Vec2 from, to;
    float seconds = 0.5f;
    Ease ease = Ease::Out;
  };

  static void Describe(Schema<PreparedTweens>& schema);

  // After the last it starts again with the first.
  void PlayNext();

 private:
  void OnWake() override { home = Object().LocalPosition(); }

  std::vector<Move> moves;
  size_t played = 0;
  Vec3 home;
};

}  // namespace Engine
