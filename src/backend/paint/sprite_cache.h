#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "backend/paint/image.h"
#include "backend/paint/workers.h"
#include "engine/content/assets.h"

namespace Backend {

// The decoded art. Each sprite is cut out of its sheet, so that its neighbours never bleed into it.
class SpriteCache {
 public:
  explicit SpriteCache(Workers& workers) : workers(workers) {}

  // Decodes what is missing, several files at once. Large pictures are kept no finer than the screen shows
  // them.
  void Load(std::span<const Engine::Sprite> wanted, float pixelsPerUnit);
  // The sprite must have been loaded for this picture. The result lasts until `EndPicture`.
  Mipmap& Get(Engine::Sprite sprite, float pixelsAcross);

  // Also lets go of what was reduced for a screen of another size.
  void KeepOnly(std::span<const Engine::Sprite> wanted, float pixelsPerUnit);
  // Lets go of what has been out of sight longest, if there is too much.
  void EndPicture();

 private:
  struct Entry {
    Mipmap picture;
    float reducedFor = 0;  // Pixels to a unit; 0 when it is whole.
    uint64_t lastUsed = 0;
  };
  using Entries = std::unordered_map<Engine::Sprite, Entry>;

  static Entries Cut(std::span<const Engine::Sprite> sheet, float pixelsPerUnit);

  Workers& workers;
  Entries entries;
  std::vector<Entries::node_type> replaced;  // This picture may still point into them.
  uint64_t picture = 0;
};

}  // namespace Backend
