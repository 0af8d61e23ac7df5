#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_output.h"

// An audio output that notes what it is told: `Heard& heard = Heard::Listen();`
struct Heard final : Engine::AudioOutput {
  // Lasts as long as the world.
  static Heard& Listen() {
    auto output = std::make_unique<Heard>();
    Heard& heard = *output;
    Engine::Audio().SetOutput(std::move(output));
    return heard;
  }

  int Count(const std::string& group) const { return static_cast<int>(std::ranges::count(sounds, group)); }

  void PlayEffect(const Effect& effect) override {
    sounds.push_back(effect.group);
    last = effect;
  }
  void StopEffects(const std::string& group, float) override { stopped.push_back(group); }
  void PlayMusic(const std::filesystem::path& file) override {
    music = (file.parent_path().filename() / file.stem()).string();
    ++musicStarts;
  }
  void StopMusic() override { music.clear(); }
  void SetMix(const Mix& newMix) override { mix = newMix; }

  std::vector<std::string> sounds, stopped;  // Group names, in order.
  Effect last;
  std::string music;  // "playlist/clip", or empty.
  int musicStarts = 0;
  Mix mix;
};
