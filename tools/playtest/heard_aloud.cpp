/*
 * Puts a log in front of the real speakers: a call is written as a line with its time, kind and
 * details, and then passed on. A mix equal to the last one is neither written nor passed on, so
 * the log shows only changes of the mix.
 */
#include "playtest/heard_aloud.h"

#include <fmt/core.h>

#include <fstream>

#include "backend/audio/speakers.h"

namespace Playtest {
namespace {

class Logged final : public Engine::AudioOutput {
 public:
  explicit Logged(const std::filesystem::path& path) : log(path) {}

  void PlayEffect(const Effect& effect) override {
    Write("effect", fmt::format("{}|{}|{}", effect.group, effect.volume, effect.file.string()));
    speakers->PlayEffect(effect);
  }
  void StopEffects(const std::string& group, float fadeSeconds) override {
    Write("stop-effect", fmt::format("{} {}", group, fadeSeconds));
    speakers->StopEffects(group, fadeSeconds);
  }
  void PlayMusic(const std::filesystem::path& file) override {
    // Keeps the last folder and the bare name: `a/b/theme.ogg` is logged as `b/theme`.
    Write("music", (file.parent_path().filename() / file.stem()).string());
    speakers->PlayMusic(file);
  }
  void StopMusic() override {
    Write("stop-music", "");
    speakers->StopMusic();
  }
  void SetMix(const Mix& mix) override {
    if (mix == last) return;
    Write("mix",
          fmt::format("{} {} {} {}", mix.effectsVolume, mix.musicVolume, mix.musicPitch, mix.musicPaused));
    speakers->SetMix(last = mix);
  }

 private:
  void Write(std::string_view what, const std::string& details) {
    const std::chrono::duration<double> since = std::chrono::steady_clock::now() - opened;
    // Flushed line by line, so the log is complete up to the last call even if the run is cut
    // short.
    log << fmt::format("{:.4f} {} {}\n", since.count(), what, details) << std::flush;
  }

  std::unique_ptr<Engine::AudioOutput> speakers = Backend::OpenSpeakers();
  // Members are initialised in the order of their declaration, so the clock starts once the
  // speakers are open. Moved above them, it would add the opening time to every line.
  std::chrono::steady_clock::time_point opened = std::chrono::steady_clock::now();
  std::ofstream log;
  // Differs from any mix with a volume of 0 or more, so the first one gets through.
  Mix last{.effectsVolume = -1};
};

}  // namespace

std::unique_ptr<Engine::AudioOutput> HeardAloud(const std::filesystem::path& log) {
  return std::make_unique<Logged>(log);
}

}  // namespace Playtest
