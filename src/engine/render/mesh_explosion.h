#pragma once

#include "engine/scene/component.h"

namespace Engine {

// Breaks the sprites on and under its object into pieces that fly apart and fade. The pieces outlast the
// object.
class MeshExplosion final : public Component {
 public:
  static void Describe(Schema<MeshExplosion>& schema);

  void Explode();

  float pieceSize = 36;
  float speed = 600;
  float spin = 540;
  float gravity = 1400;
  float lifetime = 0.9f;
};

}  // namespace Engine
