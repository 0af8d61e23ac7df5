#include "backend/audio/mixer.h"

#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <ranges>

namespace Backend {
namespace {

// Six of these are queued: enough to ride out a busy moment of the machine, short enough that a fade made
// as the samples are queued is heard soon after it is asked for.
constexpr int MUSIC_BUFFER_FRAMES = 1024;
constexpr int MOST_VOICES_OF_A_GROUP = 4;
// Copies of a sound that start closer together than this only add up to one loud one.
constexpr float SHORTEST_REPEAT = 0.012f;
// Cutting a wave off at once clicks.
constexpr float SHORTEST_FADE = 0.02f;
// Music comes back up slowly after a sound that ducked it, so that the step is not heard.
constexpr float MUSIC_RISE_SECONDS = 0.25f;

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

// Moves `value` towards `target` by at most `step`.
float Towards(float value, float target, float step) {
  return value < target ? std::min(value + step, target) : std::max(value - step, target);
}

}  // namespace

Mixer::Stream::Stream(const std::filesystem::path& path, float gain)
    : source(NewSource()), file(path), gain(gain) {
  alGenBuffers(std::ssize(buffers), buffers.data());
  spare.assign(buffers.begin(), buffers.end());
}

std::int64_t Mixer::Stream::Played() const {
  // A source that has run dry has played all it had.
  if (Read(source, AL_SOURCE_STATE) != AL_PLAYING) return QueuedTo();
  return unqueued + Read(source, AL_SAMPLE_OFFSET);
}

std::int64_t Mixer::Stream::QueuedTo() const {
  return unqueued + (std::ssize(buffers) - std::ssize(spare)) * MUSIC_BUFFER_FRAMES;
}

void Mixer::Stream::FadeOut() {
  if (heard) fadeOutAt = QueuedTo();
  heard = false;
}

Mixer::Stream::~Stream() {
  alDeleteSources(1, &source);
  alDeleteBuffers(std::ssize(buffers), buffers.data());
}

Mixer::Mixer() = default;

Mixer::~Mixer() {
  for (const Voice& voice : voices) alDeleteSources(1, &voice.source);
  music.reset();
  leaving.clear();
  for (const auto& [key, buffer] : effectBuffers) alDeleteBuffers(1, &buffer);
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
  voices.push_back(
      {.source = source, .group = effect.group, .volume = effect.volume, .ducksMusic = effect.ducksMusic});
}

void Mixer::StopEffects(const std::string& group, float fadeSeconds) {
  for (Voice& voice : voices) {
    if (voice.group != group) continue;
    voice.fadeRate = std::max(voice.fadeRate, voice.volume / std::max(fadeSeconds, SHORTEST_FADE));
  }
}

void Mixer::PlayMusic(const std::filesystem::path& file) {
  auto next = std::make_unique<Stream>(file, MusicGain());  // Throws before the old tune is touched.
  StopMusic();
  if (!leaving.empty())
    next->lead = std::max<std::int64_t>(leaving.back()->fadeOutAt - leaving.back()->Played(), 0);
  next->startsAt = next->lead;
  music = std::move(next);
  music->backwards = mix.musicPitch < 0;
  music->heard = !mix.musicPaused;
  alSourcef(music->source, AL_PITCH, std::abs(mix.musicPitch));
  // At once, so that no gap opens while the old tune fades.
  KeepFull(*music);
}

void Mixer::StopMusic() {
  if (!music) return;
  // A tune told to stop before it was heard goes at once, and the next one meets the fade before it.
  if (music->Played() < music->startsAt) return music.reset();
  music->FadeOut();
  leaving.push_back(std::move(music));
}

void Mixer::SetMix(const Mix& newMix) {
  mix = newMix;
  if (!music) return;
  music->backwards = mix.musicPitch < 0;
  if (mix.musicPaused) {
    music->FadeOut();
  } else {
    music->heard = true;
  }
  alSourcef(music->source, AL_PITCH, std::abs(mix.musicPitch));
}

void Mixer::Advance(float seconds) {
  AdvanceVoices(seconds);
  AdvanceMusic();
}

bool Mixer::Fading() const {
  return std::ranges::any_of(voices, [](const Voice& voice) { return voice.fadeRate > 0; });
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

void Mixer::AdvanceVoices(float seconds) {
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
}

void Mixer::AdvanceMusic() {
  for (const auto& stream : leaving) KeepFull(*stream);
  std::erase_if(leaving, [](const auto& stream) { return stream->spare.size() == stream->buffers.size(); });
  if (music) KeepFull(*music);
}

float Mixer::MusicGain() const {
  const bool ducked = std::ranges::any_of(voices, &Voice::ducksMusic);
  return mix.musicVolume * (ducked ? DUCKED_MUSIC : 1);
}

void Mixer::KeepFull(Stream& stream) {
  for (ALint played = Read(stream.source, AL_BUFFERS_PROCESSED); played > 0; --played) {
    alSourceUnqueueBuffers(stream.source, 1, &stream.spare.emplace_back());
    stream.unqueued += MUSIC_BUFFER_FRAMES;
  }
  const bool queuedAny = !stream.spare.empty() && !stream.Silent();
  while (!stream.spare.empty() && !stream.Silent()) {
    Queue(stream, stream.spare.back());
    stream.spare.pop_back();
  }
  // This starts it, ends a pause, and picks it up again after a stall has let the queue run dry. A pause
  // or an end is a queue that runs dry after its fade.
  if (queuedAny && Read(stream.source, AL_SOURCE_STATE) != AL_PLAYING) alSourcePlay(stream.source);
}

void Mixer::Queue(Stream& stream, ALuint buffer) {
  const std::int64_t silence = std::min<std::int64_t>(stream.lead, MUSIC_BUFFER_FRAMES);
  stream.lead -= silence;
  std::vector<SoundFile::Frame> frames(static_cast<size_t>(silence));
  std::ranges::copy(stream.file.Read(MUSIC_BUFFER_FRAMES - silence, stream.backwards),
                    std::back_inserter(frames));
  const float rate = static_cast<float>(stream.file.Rate());
  const float fadeStep = 1 / (MUSIC_FADE_SECONDS * rate);
  const float wantedGain = MusicGain();
  const float gainSeconds = wantedGain > stream.gain ? MUSIC_RISE_SECONDS : MUSIC_FADE_SECONDS;
  const float gainStep = 1 / (gainSeconds * rate);
  for (auto& [left, right] : frames | std::views::drop(silence)) {
    stream.fade = Towards(stream.fade, stream.heard ? 1 : 0, fadeStep);
    stream.gain = Towards(stream.gain, wantedGain, gainStep);
    left *= stream.fade * stream.gain;
    right *= stream.fade * stream.gain;
  }
  Fill(buffer, frames, stream.file.Rate());
  alSourceQueueBuffers(stream.source, 1, &buffer);
}

}  // namespace Backend
