#pragma once

#include <vector>

#include "engine/animation/animation.h"
#include "engine/animation/channel.h"

namespace Engine {

// An animation's channels tied to one object's children, with the pose they were last given. A property is
// written only when the clip changes it, so code may set one that the playing clip holds still.
class Rig {
 public:
  // Throws a ContentError when the object lacks something that the animation drives.
  Rig(const Animation& animation, Reader& reader);

  void Enter(size_t state);
  void Pose(float clipTime, float deltaTime);

 private:
  struct Key {
    float time;
    Channel::Value value;
  };
  using Track = std::vector<Key>;

  struct Slot {
    Channel channel;
    std::vector<Track> tracks;  // By state; empty where it rests.
    Channel::Value shown, blendFrom;
  };

  static Channel::Value Sample(const Track& track, float time, bool glides, const Animation::State& state);

  const Animation& animation;
  std::vector<Slot> slots;
  size_t state = 0;
  float blendLeft = 0;
  bool posed = false, justEntered = false;
};

}  // namespace Engine
