#include "backend/audio/mixer.h"

#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <ranges>

namespace Backend {
namespace {

constexpr int MUSIC_BUFFER_FRAMES = 4096;
constexpr int MOST_VOICES_OF_A_GROUP = 4;
// Copies of a sound that start closer together than this only add up to one loud one.
constexpr float SHORTEST_REPEAT = 0.012f;
// Cutting a wave off at once clicks.
constexpr float SHORTEST_FADE = 0.02f;

ALuint NewSource() {
  ALuint source = 0;
  alGenSources(1, &source);
  // Left goes to left and right to right, without the detour through virtual loudspeakers.
  alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  alSourcef(source, AL_MAX_GAIN, 2);
  return source;
}

ALint Read(ALuint source, ALenum property) {
  ALint value = 0;
  alGetSourcei(source, property, &value);
  return value;
}

void Fill(ALuint buffer, const std::vector<SoundFile::Frame>& frames, int rate) {
  const auto bytes = static_cast<ALsizei>(frames.size() * sizeof(SoundFile::Frame));
  alBufferData(buffer, AL_FORMAT_STEREO_FLOAT32, frames.data(), bytes, rate);
}

}  // namespace

Mixer::Mixer() : musicSource(NewSource()) { alGenBuffers(std::ssize(musicBuffers), musicBuffers.data()); }

Mixer::~Mixer() {
  for (const Voice& voice : voices) alDeleteSources(1, &voice.source);
  alDeleteSources(1, &musicSource);
  for (const auto& [key, buffer] : effectBuffers) alDeleteBuffers(1, &buffer);
  alDeleteBuffers(std::ssize(musicBuffers), musicBuffers.data());
}

void Mixer::PlayEffect(const Effect& effect) {
  const auto justStarted = [&](const Voice& voice) {
    return voice.group == effect.group && voice.fadeRate == 0 && voice.age < SHORTEST_REPEAT;
  };
  if (std::ranges::any_of(voices, justStarted)) return;
  const ALuint buffer = BufferOf(effect.file, effect.pitch < 0);
  MakeRoomFor(effect.group);

  const ALuint source = NewSource();
  alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
  alSourcei(source, AL_LOOPING, effect.loop);
  alSourcef(source, AL_PITCH, std::abs(effect.pitch));
  alSourcef(source, AL_GAIN, effect.volume * mix.effectsVolume);
  alSourcePlay(source);
  voices.push_back({source, effect.group, effect.volume});
}

void Mixer::StopEffects(const std::string& group, float fadeSeconds) {
  for (Voice& voice : voices) {
    if (voice.group != group) continue;
    voice.fadeRate = std::max(voice.fadeRate, voice.volume / std::max(fadeSeconds, SHORTEST_FADE));
  }
}

void Mixer::PlayMusic(const std::filesystem::path& file) {
  StopMusic();
  music.emplace(file);
  for (const ALuint buffer : musicBuffers) QueueMusic(buffer);
}

void Mixer::StopMusic() {
  alSourceRewind(musicSource);  // A source that is merely stopped counts new buffers as already played.
  alSourcei(musicSource, AL_BUFFER, AL_NONE);
  music.reset();
}

void Mixer::SetMix(const Mix& newMix) {
  mix = newMix;
  alSourcef(musicSource, AL_GAIN, mix.musicVolume);
  alSourcef(musicSource, AL_PITCH, std::abs(mix.musicPitch));
  if (mix.musicPaused) alSourcePause(musicSource);
}

void Mixer::Advance(float seconds) {
  for (Voice& voice : voices) {
    voice.age += seconds;
    voice.volume = std::max(voice.volume - voice.fadeRate * seconds, 0.0f);
    alSourcef(voice.source, AL_GAIN, voice.volume * mix.effectsVolume);
  }
  std::erase_if(voices, [](const Voice& voice) {
    const bool over = voice.volume == 0 || Read(voice.source, AL_SOURCE_STATE) != AL_PLAYING;
    if (over) alDeleteSources(1, &voice.source);
    return over;
  });

  if (!music || mix.musicPaused) return;
  for (ALint played = Read(musicSource, AL_BUFFERS_PROCESSED); played > 0; --played) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(musicSource, 1, &buffer);
    QueueMusic(buffer);
  }
  // This starts it, ends a pause, and picks it up again after a stall has let the queue run dry.
  if (Read(musicSource, AL_SOURCE_STATE) != AL_PLAYING) alSourcePlay(musicSource);
}

ALuint Mixer::BufferOf(const std::filesystem::path& file, bool backwards) {
  if (const auto known = effectBuffers.find({file, backwards}); known != effectBuffers.end()) {
    return known->second;
  }
  SoundFile sound(file);
  ALuint& buffer = effectBuffers[{file, backwards}];
  alGenBuffers(1, &buffer);
  Fill(buffer, sound.Read(sound.Length(), backwards), sound.Rate());
  return buffer;
}

void Mixer::MakeRoomFor(const std::string& group) {
  int newer = 0;
  for (Voice& voice : voices | std::views::reverse) {
    if (voice.group == group && ++newer >= MOST_VOICES_OF_A_GROUP) voice.fadeRate = 1 / SHORTEST_FADE;
  }
}

void Mixer::QueueMusic(ALuint buffer) {
  Fill(buffer, music->Read(MUSIC_BUFFER_FRAMES, mix.musicPitch < 0), music->Rate());
  alSourceQueueBuffers(musicSource, 1, &buffer);
}

}  // namespace Backend
