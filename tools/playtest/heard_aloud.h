#pragma once

#include <chrono>
#include <filesystem>
#include <memory>

#include "engine/audio/audio_output.h"

namespace Playtest {

// Plays through the speakers and writes each call, with the seconds since the speakers opened, to a log
// file, so that a recording of the speakers can be measured at the moments when music and sounds change.
std::unique_ptr<Engine::AudioOutput> HeardAloud(const std::filesystem::path& log);

}  // namespace Playtest
