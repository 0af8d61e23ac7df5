#pragma once

#include <filesystem>
#include <string>

namespace Engine {

// Where the audio manager's sounds come out. No call may block: they are all made in the middle of a frame.
class AudioOutput {
 public:
  struct Effect {
    std::string group;
    std::filesystem::path file;
    float volume = 1;
    float pitch = 1;  // Below 0 it plays backwards.
    bool loop = false;
    bool ducksMusic = false;  // The music steps back while it plays, so that both are heard.
  };

  // What can change while sounds are playing.
  struct Mix {
    float effectsVolume = 1;
    float musicVolume = 1;
    float musicPitch = 1;  // Below 0 it plays backwards.
    bool musicPaused = false;

    bool operator==(const Mix&) const = default;
  };

  virtual ~AudioOutput() = default;

  virtual void PlayEffect(const Effect& effect) = 0;
  // Fades in real time, so that a sound also dies away while the game is frozen.
  virtual void StopEffects(const std::string& group, float fadeSeconds) = 0;
  // Loops the file from its start, in place of whatever music was playing. The two overlap a moment, so
  // that neither a click nor a gap is heard.
  virtual void PlayMusic(const std::filesystem::path& file) = 0;
  // Fades the music out quickly.
  virtual void StopMusic() = 0;
  virtual void SetMix(const Mix& mix) = 0;
};

}  // namespace Engine
