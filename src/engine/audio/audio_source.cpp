/*
 * Passes a component's sound and music names to the shared audio manager. Playing music also hands
 * over `this`, and a volume change reaches the playing music only while that pointer still names
 * this component.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"
#include "engine/content/library.h"

namespace Engine {

void AudioSource::Describe(Schema<AudioSource>& schema) {
  schema.Field("sound", &AudioSource::sound)
      .Field("music", &AudioSource::music)
      .Field("playOnEnable", &AudioSource::playOnEnable)
      .Operation("Play", &AudioSource::Play)
      .Operation("Stop", &AudioSource::Stop);
}

void AudioSource::Play() {
  Audio().Play(sound, volume.value_or(1));
  if (!music.empty()) Audio().StartMusic({.clip = music, .source = this, .sourceVolume = volume});
}

void AudioSource::Stop() {
  Audio().Stop(sound);
  StopMusic();
}

void AudioSource::SetVolume(float newVolume) {
  volume = newVolume;
  // Other music may have taken over; the volume is then only kept for the next Play. A sound group
  // takes it at Play alone.
  if (Audio().music.source != this) return;
  Audio().music.sourceVolume = volume;
  Audio().SendMix();
}

void AudioSource::OnLoad(const Node& where, Reader&) {
  if (!music.empty()) Content().RequireMusic(music, where);
}

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioSource::StopMusic() { Audio().ReleaseMusic(*this); }

}  // namespace Engine
