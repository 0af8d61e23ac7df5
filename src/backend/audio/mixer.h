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
// one. Music never starts, stops, pauses or changes its volume at once: a cut that fast clicks, so each one
// is a short fade, and a new tune fades in while the old one fades out. The fades are made in the samples as
// they are queued, because a change of a source's gain is a step wherever it falls; so each is heard once
// what is already queued has played, and a new tune waits as long, to meet the old one's fade.
class Mixer final : public Engine::AudioOutput {
 public:
  // Of every fade of the music.
  static constexpr float MUSIC_FADE_SECONDS = 0.04f;
  // How far the music steps back while a sound that asks for it plays.
  static constexpr float DUCKED_MUSIC = 0.6f;

  Mixer();
  ~Mixer() override;
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  void PlayEffect(const Effect& effect) override;
  void StopEffects(const std::string& group, float fadeSeconds) override;
  void PlayMusic(const std::filesystem::path& file) override;
  void StopMusic() override;
  void SetMix(const Mix& newMix) override;

  // Moves the effects' fades on and keeps the music's queues full.
  void Advance(float seconds);
  // While a fade is under way, shorter steps make it smoother.
  bool Fading() const;

 private:
  struct Voice {
    ALuint source = 0;
    std::string group;
    float volume = 0;
    float fadeRate = 0;  // Volume lost each second.
    float age = 0;
    bool ducksMusic = false;
  };

  // One tune on its way in, playing, paused, or on its way out.
  struct Stream {
    explicit Stream(const std::filesystem::path& path, float gain);
    ~Stream();
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    bool Silent() const { return fade == 0 && !heard; }
    // Frames counted from its start, as `unqueued` is.
    std::int64_t Played() const;
    std::int64_t QueuedTo() const;
    void FadeOut();

    ALuint source = 0;
    std::array<ALuint, 6> buffers{};
    std::vector<ALuint> spare;  // Not queued.
    SoundFile file;
    bool backwards = false;
    bool heard = true;           // Whether it is to fade in or out.
    std::int64_t lead = 0;       // Frames of silence still to queue before its start.
    std::int64_t startsAt = 0;   // The frame where it is first heard.
    std::int64_t unqueued = 0;   // Frames played and taken back.
    std::int64_t fadeOutAt = 0;  // The frame, counted as `unqueued` is, where its last fade out began.
    // Both as far as it is queued: the fade of its start, pause or end, and the music's volume.
    float fade = 0;
    float gain = 0;
  };

  ALuint BufferOf(const std::filesystem::path& file, bool backwards);
  void MakeRoomFor(const std::string& group);
  void AdvanceVoices(float seconds);
  void AdvanceMusic();
  float MusicGain() const;
  void KeepFull(Stream& stream);
  void Queue(Stream& stream, ALuint buffer);

  Mix mix;
  std::vector<Voice> voices;  // Oldest first.
  std::map<std::pair<std::filesystem::path, bool>, ALuint> effectBuffers;
  std::unique_ptr<Stream> music;
  std::vector<std::unique_ptr<Stream>> leaving;  // Fading out.
};

}  // namespace Backend
