#pragma once

#include <AL/al.h>

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend/audio/sound_file.h"
#include "engine/audio/audio_output.h"

namespace Backend {

// Plays effects and streams music in the current OpenAL context. Its calls read files, and throw on a bad
// one.
class Mixer final : public Engine::AudioOutput {
 public:
  Mixer();
  ~Mixer() override;
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  void PlayEffect(const Effect& effect) override;
  void StopEffects(const std::string& group, float fadeSeconds) override;
  void PlayMusic(const std::filesystem::path& file) override;
  void StopMusic() override;
  void SetMix(const Mix& newMix) override;

  // Moves the fades on and keeps the music's queue full.
  void Advance(float seconds);

 private:
  struct Voice {
    ALuint source = 0;
    std::string group;
    float volume = 0;
    float fadeRate = 0;  // Volume lost each second.
    float age = 0;
  };

  ALuint BufferOf(const std::filesystem::path& file, bool backwards);
  void MakeRoomFor(const std::string& group);
  void QueueMusic(ALuint buffer);

  Mix mix;
  std::vector<Voice> voices;  // Oldest first.
  std::map<std::pair<std::filesystem::path, bool>, ALuint> effectBuffers;
  ALuint musicSource = 0;
  std::array<ALuint, 6> musicBuffers{};
  std::optional<SoundFile> music;
};

}  // namespace Backend
