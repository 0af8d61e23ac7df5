#pragma once

#include "engine/effects/movie.h"

namespace Backend {

// Only the programs that call this load the video libraries, which are slow to start.
std::unique_ptr<Engine::MovieReader> OpenMovie(const std::filesystem::path& file);

}  // namespace Backend
