#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace Engine {

// Plays a `sound` group, or loops `music` ("playlist/clip") for as long as its object is active.
class AudioSource final : public Component {
 public:
  static void Describe(Schema<AudioSource>& schema);

  void Play();
  void Stop();
  // Until one is set, music is as loud as the playlists are.
  void SetVolume(float newVolume);

 private:
  void OnLoad(const Node& where, Reader&) override;
  void OnEnable() override;
  void OnDisable() override { StopMusic(); }

  void StopMusic();

  SoundName sound;
  std::string music;
  bool playOnEnable = false;
  std::optional<float> volume;
};

}  // namespace Engine
