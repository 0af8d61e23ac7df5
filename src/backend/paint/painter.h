#pragma once

#include <filesystem>
#include <map>
#include <span>
#include <vector>

#include "backend/paint/shape.h"
#include "backend/paint/sprite_cache.h"
#include "backend/paint/typesetter.h"
#include "backend/paint/workers.h"
#include "engine/render/draw_list.h"

namespace Backend {

// Turns draw lists into pixels on the processor alone, for the window and for screenshots alike.
class Painter {
 public:
  // It must not outlive the world. Baked art or a font that cannot be read throws when it is first needed.
  Painter();

  // Lets go of the last scene's art and starts decoding the new scene's on other threads, so that little of
  // it holds up a picture later. What is in view when a picture is painted is decoded first, there and then.
  void Prepare(std::span<const Engine::Sprite> sceneSprites, glm::ivec2 pictureSize);
  // Returns once all of the scene's art is in.
  void FinishLoading() { sprites.FinishLoading(); }

  // The target must be the list's size.
  void Paint(const Engine::DrawList& list, const Surface& target);
  void Save(const Engine::DrawList& list, const std::filesystem::path& png);

 private:
  void GatherShapes(const Engine::DrawList& list);

  Workers workers;
  SpriteCache sprites;
  Typesetter typesetter;
  std::vector<Shape> shapes;
  std::map<const Engine::Texture*, Mipmap> textures;
};

}  // namespace Backend
