#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/render/texture.h"
#include "engine/scene/routine.h"

namespace Engine {

// A movie file being read. The backend implements it, and throws a std::runtime_error when the file is not
// sound.
class MovieReader {
 public:
  virtual ~MovieReader() = default;

  // The picture that is due that many seconds in, which must not go back; null after the end.
  virtual const Texture* PictureAt(double seconds) = 0;
};

struct MovieSupport {
  std::function<std::unique_ptr<MovieReader>(const std::filesystem::path&)> open;
};

// Fills the screen with a movie from the content's `movies` folder, keeping its shape, and lasts as long as
// it does. A touch or a key ends one that is cancellable. One that cannot be played is logged and skipped.
Routine PlayMovie(std::string name, bool cancellable);

}  // namespace Engine
