#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace Engine {

// Throws out short-lived sprites, in a burst when it starts to play and then at a rate. They are for the eye
// only, and stay behind in the world when their source moves. A range is [least, most].
class ParticleSystem final : public Renderer {
 public:
  static void Describe(Schema<ParticleSystem>& schema);

  void Play();
  // Those in flight live on.
  void Stop() { playing = false; }

  Rect Bounds() const override;
  void Draw(const Pen& pen, const View& view) override;
  void ListSprites(std::vector<Sprite>& list) const override {
    list.insert(list.end(), sprites.begin(), sprites.end());
  }

 private:
  // Its motion has a closed form, so a frame that is not drawn does no work for it.
  struct Particle {
    Vec2 origin, velocity;
    float birth, life, size, angle, spin;
    Sprite sprite;
    Color color;
  };

  void OnEnable() override;
  Routine Emit();
  void Spawn();
  Vec2 PlaceOf(const Particle& particle) const;

  std::vector<Sprite> sprites;  // One is picked for each; without any they are squares.
  std::vector<Color> colors;    // Likewise.
  int burst = 0;
  float rate = 0;      // A second.
  float duration = 0;  // Of the rate; 0 goes on until it is stopped.
  Vec2 area;           // The box that they start in.
  float direction = 90, spread = 360;
  Vec2 speed{100, 300}, life{0.4f, 0.7f}, size{10, 18}, spin;
  float endSize = 0.3f;  // As a part of the first.
  float gravity = 0;
  bool playOnEnable = true;
  bool destroyWhenDone = false;

  std::vector<Particle> particles;
  RoutineHandle emitting;
  bool playing = false;
};

}  // namespace Engine
