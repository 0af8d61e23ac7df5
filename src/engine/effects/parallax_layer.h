#pragma once

#include <vector>

#include "engine/content/schema.h"
#include "engine/render/pen.h"

namespace Engine {

// A small picture that rides on a layer, and may twinkle, turn or float.
struct ParallaxDetail {
  static void Describe(Schema<ParallaxDetail>& schema);
  void Draw(const Pen& pen, float time) const;

  Sprite sprite = nullptr;
  Vec2 at{0, 0};
  float angle = 0;
  float pulse = 0;  // Seconds to fade to `dim` and back; 0 stays lit.
  float dim = 0;
  float spin = 0;   // Degrees a second.
  float sway = 0;   // Degrees to either side.
  float bob = 0;    // Units up and down.
  float phase = 0;  // 0 to 1, to keep neighbours out of step.
};

// The colour that a layer's gradient has at one height.
struct ParallaxStop {
  static void Describe(Schema<ParallaxStop>& schema);

  float y = 0;
  Color color;
};

// One sheet of scenery, repeated sideways, that slides by a share of the distance travelled.
struct ParallaxLayer {
  static void Describe(Schema<ParallaxLayer>& schema);
  // `view` is what must be covered, in the pen's plane.
  void Draw(const Pen& pen, const Rect& view, Vec2 travel, float time) const;

  Sprite sprite = nullptr;
  Vec2 follow{1, 1};  // 1 keeps up with the camera, as the sky does; 0 stays behind, as the ground does.
  float drift = 0;    // Units a second.
  float period = 0;   // The distance between repeats of the details; by default the sprite's width.
  // Above 0 the sprite is a floor in perspective, with squares this wide along its bottom edge and lines that
  // meet at the height `horizon`. It leans instead of sliding.
  float square = 0, horizon = 0;
  Color below = CLEAR;                 // Fills the view under the sprite.
  std::vector<ParallaxStop> gradient;  // From the top down: a sky, far cheaper than a picture of one.
  std::vector<ParallaxDetail> behind, details;
};

}  // namespace Engine
