#pragma once

#include "engine/render/sprite_renderer.h"

namespace Engine {

// A sprite that bobs, rocks, throbs or spins on the spot. Only its picture moves, and only when one is made,
// so hundreds of them cost a frame nothing. Neighbours are out of step, which sends a wave along a row.
class IdleSprite final : public SpriteRenderer {
 public:
  static void Describe(Schema<IdleSprite>& schema);

  void Draw(const Pen& pen, const View& view) override;

 private:
  Rect LocalBounds() const override;

  float period = 1.2f;  // Seconds.
  float bob = 0;        // Units up and down.
  float rock = 0;       // Degrees either way.
  Vec2 throb;           // The share by which it grows and shrinks.
  float spin = 0;       // Degrees a second.
};

}  // namespace Engine
