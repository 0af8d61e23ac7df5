/*
 * Picks the files for sound effects and for one piece of music at a time, and works out the mix
 * that an AudioOutput plays them at. A Playlist holds just a name and acts on the manager's music,
 * but leaves it alone while an AudioSource owns it. Setters change the stored state and then call
 * SendMix, which sends the whole mix afresh. Without an output the music is still remembered, and
 * SetOutput starts it.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "engine/audio/audio_output.h"
#include "engine/base/log.h"
#include "engine/content/library.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"

namespace Engine {
namespace {

constexpr std::string_view MIXER_VOLUME_KEY = "AudioMixerVolume";
constexpr std::string_view MUSIC_VOLUME_KEY = "AudioMusicVolume";

// Limits to 0..1. The comparison is false for NaN, which therefore becomes 0 too.
float Volume(float value) { return value > 0 ? std::min(value, 1.0f) : 0; }

std::optional<float> StoredVolume(std::string_view key) {
  // A missing value stays apart from a stored one, so that each caller can apply its own default.
  if (!Prefs().Has(key)) return std::nullopt;
  return Volume(Prefs().GetFloat(key, 1));
}

// The file of a piece of content, or nothing and a logged error.
std::optional<std::string> FileOf(std::string_view kind, std::string_view folder, std::string_view name,
                                  std::string_view suffix) {
  std::string file = fmt::format("{}{}{}", folder, name, suffix);
  if (Content().Has(file)) return file;
  Log::Error("{}", UnknownName(kind, name, Content().NamesBetween(folder, suffix)));
  return std::nullopt;
}

std::optional<std::string> SoundFileOf(std::string_view group) {
  // An empty name means no sound and logs nothing, unlike an unknown one.
  return group.empty() ? std::nullopt : FileOf("sound", "sounds/", group, ".wav");
}

std::vector<std::string> ClipsOf(std::string_view playlist) {
  return Content().NamesBetween(fmt::format("music/{}/", playlist), ".ogg");
}

// The key that a clip is in, as its takes of sound groups name it, or empty.
std::string KeyOf(std::string_view clip) {
  std::string key;
  // If the file is missing the key stays empty, and FileToPlay then uses the group's own file.
  std::ifstream(Content().Folder() / fmt::format("music/{}.key", clip)) >> key;
  return key;
}

}  // namespace

void Playlist::TriggerClip(std::string_view clip) const {
  if (!name.empty()) Audio().StartMusic({.clip = fmt::format("{}/{}", name, clip)});
}

void Playlist::Restart() const {
  // front() needs at least one clip. FindPlaylist gives out a name only when there is one, and
  // otherwise an empty name, which does nothing here.
  if (!name.empty()) TriggerClip(ClipsOf(name).front());
}

void Playlist::Pause() const {
  if (!Current()) return;
  Audio().music.paused = true;
  Audio().SendMix();
}

void Playlist::Resume() const {
  if (!Current()) return;
  Audio().music.paused = false;
  Audio().SendMix();
}

void Playlist::SetPitch(float pitch) const {
  if (!Current()) return;
  Audio().music.pitch = pitch;
  Audio().SendMix();
}

// The slash keeps a playlist "boss" from claiming the clip "boss2/theme".
bool Playlist::Current() const { return !Audio().music.source && Audio().music.clip.starts_with(name + '/'); }

AudioManager::AudioManager() {
  Scenes().Subscribe(Phase::FrameStart, [this] {
    // Released music plays on until this point, which gives another AudioSource of the same clip
    // time to take it over.
    if (music.released) StopMusic();
  });
}

AudioManager::~AudioManager() = default;

void AudioManager::SetOutput(std::unique_ptr<AudioOutput> newOutput) {
  output = std::move(newOutput);
  // The music is emptied first; otherwise StartMusic could find the same tune already playing and
  // merely hand it over, and the new output would never be told to play.
  if (!music.clip.empty()) StartMusic(std::exchange(music, {}));
}

void AudioManager::Play(std::string_view group, float volume, float pitch) {
  const auto file = SoundFileOf(group);
  if (!file || !output) return;
  SendMix();  // Clearing the preferences changes the volumes without a word.
  // A negative volume plays at its size with the pitch negated: -0.5 at pitch 1 becomes 0.5 at
  // pitch -1. Of the ".loop" and ".duck" files only their presence counts.
  output->PlayEffect({.group = std::string(group),
                      .file = Content().Folder() / FileToPlay(group, *file),
                      .volume = std::abs(volume),
                      .pitch = volume < 0 ? -pitch : pitch,
                      .loop = Content().Has(fmt::format("sounds/{}.loop", group)),
                      .ducksMusic = Content().Has(fmt::format("sounds/{}.duck", group))});
}

std::string AudioManager::FileToPlay(std::string_view group, std::string ownFile) {
  if (music.key.empty()) return ownFile;
  // The space after the key keeps "C" from matching takes in "C#".
  const std::string takes = fmt::format("takes/{}/{} ", group, music.key);
  const std::vector<std::string> names = Content().NamesBetween(takes, ".wav");
  if (names.empty()) return ownFile;
  // Counts on for each group, whatever the key, and leaves an existing count alone. Three takes
  // play in the order 0, 1, 2, 0.
  auto [played, _] = takesPlayed.try_emplace(std::string(group), 0);
  return fmt::format("{}{}.wav", takes, names[played->second++ % names.size()]);
}

void AudioManager::FadeOut(std::string_view group, float seconds) {
  if (SoundFileOf(group) && output) output->StopEffects(std::string(group), seconds);
}

Playlist AudioManager::FindPlaylist(std::string_view name) const {
  if (!ClipsOf(name).empty()) return Playlist(name);
  Log::Error("unknown playlist '{}'", name);
  return Playlist("");
}

void AudioManager::StopAllPlaylists() {
  if (!music.source) StopMusic();
}

void AudioManager::MuteAllPlaylists() {
  // The clip runs on in silence. The flag also covers music of an AudioSource and any tune started
  // before unmuting.
  muted = true;
  SendMix();
}

void AudioManager::UnmuteAllPlaylists() {
  muted = false;
  SendMix();
}

void AudioManager::SetListenerVolume(float volume) {
  listenerVolume = Volume(volume);
  SendMix();
}

// A volume set while running comes first, then the stored one, then full volume.
float AudioManager::MasterVolume() const { return masterVolume.value_or(PersistedMixerVolume().value_or(1)); }

void AudioManager::SetMasterVolume(float volume) {
  masterVolume = Volume(volume);
  SendMix();
}

float AudioManager::PlaylistMasterVolume() const {
  return playlistVolume.value_or(PersistedMusicVolume().value_or(DEFAULT_MUSIC_VOLUME));
}

void AudioManager::SetPlaylistMasterVolume(float volume) {
  playlistVolume = Volume(volume);
  SendMix();
}

std::optional<float> AudioManager::PersistedMixerVolume() const { return StoredVolume(MIXER_VOLUME_KEY); }

void AudioManager::SetPersistedMixerVolume(float volume) {
  Prefs().SetFloat(MIXER_VOLUME_KEY, Volume(volume));
  // Drops the running value, which would otherwise hide the one just stored.
  masterVolume.reset();
  SendMix();
}

std::optional<float> AudioManager::PersistedMusicVolume() const { return StoredVolume(MUSIC_VOLUME_KEY); }

void AudioManager::SetPersistedMusicVolume(float volume) {
  Prefs().SetFloat(MUSIC_VOLUME_KEY, Volume(volume));
  // As with the mixer volume, the stored value counts only once the running one is gone.
  playlistVolume.reset();
  SendMix();
}

void AudioManager::StartMusic(Music next) {
  const auto file = FileOf("music", "music/", next.clip, ".ogg");
  // An unknown clip leaves the present music playing.
  if (!file) return;
  // Another AudioSource of the tune that plays takes it over as it is.
  const bool playing = music.source || music.released;
  // Paused music, or music at another pitch, starts afresh instead, since a takeover would keep
  // those settings.
  if (next.source && playing && next.clip == music.clip && !music.paused && music.pitch == 1) {
    music.source = next.source;
    music.sourceVolume = next.sourceVolume;
    music.released = false;
    return SendMix();
  }
  next.key = KeyOf(next.clip);
  // Kept even without an output, for SetOutput to start later.
  music = std::move(next);
  if (!output) return;
  output->StopMusic();  // The new mix is not for the old tune.
  SendMix();
  output->PlayMusic(Content().Folder() / *file);
}

void AudioManager::StopMusic() {
  music = {};
  if (output) output->StopMusic();
}

void AudioManager::ReleaseMusic(const AudioSource& source) {
  // A source whose music has since been replaced must not release its successor's.
  if (music.source != &source) return;
  music.source = nullptr;
  music.released = true;
}

void AudioManager::SendMix() {
  if (!output) return;
  // A source's own volume replaces the playlist volume, and the listener volume scales either: 0.8
  // at a listener volume of 0.5 gives 0.4. The master volume touches effects only.
  const float musicVolume = Volume(music.sourceVolume.value_or(PlaylistMasterVolume()));
  output->SetMix({.effectsVolume = listenerVolume * MasterVolume(),
                  .musicVolume = muted ? 0 : listenerVolume * musicVolume,
                  .musicPitch = music.pitch,
                  .musicPaused = music.paused});
}

}  // namespace Engine
