#pragma once

#include <memory>

#include "engine/audio/audio_output.h"

namespace Backend {

// The default sound device. It is opened and fed on a thread of its own, so this returns at once and no frame
// waits for a file. Without a device it stays silent.
std::unique_ptr<Engine::AudioOutput> OpenSpeakers();

}  // namespace Backend
