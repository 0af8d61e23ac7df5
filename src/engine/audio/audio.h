#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/services.h"

namespace Engine {

class AudioOutput;
class AudioSource;

// The clips in one folder of content/music. Pausing and pitch do nothing while another playlist is playing.
class Playlist {
 public:
  // Loops the clip from its start, unpaused and at normal pitch, in place of any other music.
  void TriggerClip(std::string_view clip) const;
  // The same with the first clip.
  void Restart() const;
  void Pause() const;
  void Resume() const;
  // Below 0 it plays backwards.
  void SetPitch(float pitch) const;

 private:
  friend class AudioManager;
  explicit Playlist(std::string_view name) : name(name) {}
  bool Current() const;

  std::string name;
};

// Sound groups, music and volumes. One piece of music plays at a time, and outlasts its scene unless an
// AudioSource started it. An AudioSource that lets go of its music lets it play until the next frame starts,
// so that the next scene's AudioSource of the same clip takes it over where it is, and the menu's tune goes
// on from screen to screen. A playlist's clip always starts afresh. An unknown group, playlist or clip is a
// logged error, with or without an output.
//
// A group may have takes, in the key of each piece of music: one of them plays in place of the group's own
// sound while music in that key plays, each in turn.
class AudioManager {
 public:
  static constexpr float DEFAULT_MUSIC_VOLUME = 0.65f;

  AudioManager();
  ~AudioManager();

  // Nothing is heard until there is one.
  void SetOutput(std::unique_ptr<AudioOutput> newOutput);

  // An empty name is silence. A negative volume or pitch plays the sound backwards.
  void Play(std::string_view group, float volume = 1, float pitch = 1);
  void Stop(std::string_view group) { FadeOut(group, 0); }
  // Every voice of the group, in real time.
  void FadeOut(std::string_view group, float seconds);

  Playlist FindPlaylist(std::string_view name) const;
  void StopAllPlaylists();
  // These two cover an AudioSource's music as well.
  void MuteAllPlaylists();
  void UnmuteAllPlaylists();
  bool PlaylistsMuted() const { return muted; }
  // "playlist/clip", or empty.
  const std::string& CurrentMusic() const { return music.clip; }

  // Volumes go from 0 to 1. The listener's covers everything, the master volume all sound groups.
  float ListenerVolume() const { return listenerVolume; }
  void SetListenerVolume(float volume);
  float MasterVolume() const;
  void SetMasterVolume(float volume);
  float PlaylistMasterVolume() const;
  void SetPlaylistMasterVolume(float volume);

  // The master volume and the playlist master volume as they are kept in the preferences.
  std::optional<float> PersistedMixerVolume() const;
  void SetPersistedMixerVolume(float volume);
  std::optional<float> PersistedMusicVolume() const;
  void SetPersistedMusicVolume(float volume);

 private:
  friend class AudioSource;
  friend class Playlist;

  struct Music {
    std::string clip;
    const AudioSource* source = nullptr;  // Null for a playlist.
    std::optional<float> sourceVolume;
    float pitch = 1;
    bool paused = false;
    bool released = false;  // By its AudioSource: it stops as the next frame starts, unless it is taken over.
    std::string key;        // Of the tune, for the takes of sound groups.
  };

  void StartMusic(Music next);
  void StopMusic();
  void ReleaseMusic(const AudioSource& source);
  void SendMix();
  // The file to play for a group: its own, or a take in the key of the music.
  std::string FileToPlay(std::string_view group, std::string ownFile);

  std::unique_ptr<AudioOutput> output;
  Music music;
  bool muted = false;
  float listenerVolume = 1;
  std::optional<float> masterVolume, playlistVolume;  // Set ones hold over the persisted ones.
  std::map<std::string, size_t, std::less<>> takesPlayed;
};

inline AudioManager& Audio() { return Use<AudioManager>(); }

}  // namespace Engine
