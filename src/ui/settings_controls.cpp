/*
 * Carries the sliders and drop-downs of the settings to and from the stored preferences. On start
 * each component puts a stored value into the widget beside it, and its operations write new
 * values back. A volume goes to two places, the audio manager and the preferences, and the two
 * must stay in step. The effects slider also counts down in its updates to play sample sounds,
 * once it has been armed.
 */
#include "core/names.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/storage/preferences.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
#include "ui/components.h"

namespace Builder {
namespace {

using Engine::Audio;

// Ties a slider to the volume of the effects, which it demonstrates with a jump now and then, or of the
// music.
class ControlVolume final : public Engine::Component {
 public:
  enum class SliderTypes { Volume, Music };

  static void Describe(Engine::Schema<ControlVolume>& schema) {
    schema.Field("type", &ControlVolume::type)
        .Field("audioObject", &ControlVolume::audio)
        .Field("delay", &ControlVolume::delay)
        .Field("playTimes", &ControlVolume::playTimes)
        .Operation("VolumeChanged", &ControlVolume::VolumeChanged)
        .Operation("MusicChanged", &ControlVolume::MusicChanged)
        .Operation("FxOn", &ControlVolume::FxOn);
  }

  void VolumeChanged(float volume) {
    Audio().SetPersistedMixerVolume(volume);
    Engine::Prefs().SetFloat(Prefs::FX_VOLUME, volume);
  }

  void MusicChanged(float volume) {
    Audio().SetPersistedMusicVolume(volume);
    Engine::Prefs().SetFloat(Prefs::MUSIC_VOLUME, volume);
    // The source plays a little below the slider: 0.5 gives 0.45. It is optional, and the volume
    // is stored without it too.
    if (audio) audio->SetVolume(volume * MENU_MUSIC_SHARE);
  }

  void FxOn() { playJump = true; }

 private:
  static constexpr float MENU_MUSIC_SHARE = 0.9f;
  static constexpr float JUMP_INTERVAL = 2;

  void OnStart() override {
    Get<Engine::Slider>()->SetValue(type == SliderTypes::Music ? RestoreMusic() : RestoreEffects());
  }

  float RestoreMusic() {
    // The source takes its volume from the preference, scaled as in MusicChanged, whereas the
    // slider's position comes from the audio manager or, failing that, its default.
    if (audio && Engine::Prefs().Has(Prefs::MUSIC_VOLUME)) {
      audio->SetVolume(Engine::Prefs().GetFloat(Prefs::MUSIC_VOLUME) * MENU_MUSIC_SHARE);
    }
    return Audio().PersistedMusicVolume().value_or(Engine::AudioManager::DEFAULT_MUSIC_VOLUME);
  }

  float RestoreEffects() {
    // Passing the preference through VolumeChanged brings the mixer up to date before it is read.
    // If the mixer still has no volume, it gets 1, because the last line dereferences it.
    if (Engine::Prefs().Has(Prefs::FX_VOLUME)) VolumeChanged(Engine::Prefs().GetFloat(Prefs::FX_VOLUME));
    if (!Audio().PersistedMixerVolume()) Audio().SetPersistedMixerVolume(1);
    return *Audio().PersistedMixerVolume();
  }

  void OnUpdate() override {
    // The countdown stands last because it changes `delay`: time runs only for an effects slider
    // that is armed and has plays left. With the defaults, the first jump comes two seconds after
    // arming and the tenth after about twenty.
    if (type != SliderTypes::Volume || !playJump || playTimes <= 0 || (delay -= DeltaTime()) > 0) return;
    Audio().Play("Jump");
    delay = JUMP_INTERVAL;
    --playTimes;
  }

  SliderTypes type = SliderTypes::Volume;
  Engine::Ref<Engine::AudioSource> audio;
  float delay = JUMP_INTERVAL;
  int playTimes = 10;
  bool playJump = false;
};

// Ties a drop-down to the difficulty, or else to the speed.
class FixDropdown final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<FixDropdown>& schema) {
    schema.Field("isDifficulty", &FixDropdown::isDifficulty).Operation("LogOption", &FixDropdown::LogOption);
  }

  void LogOption(int option) { Engine::Prefs().SetInt(Key(), option); }

 private:
  void OnStart() override { Get<Engine::Dropdown>()->SetValue(Engine::Prefs().GetInt(Key(), 0)); }

  // Loading and storing both ask here, so they cannot disagree about the setting.
  const char* Key() const { return isDifficulty ? Prefs::DIFFICULTY : Prefs::SPEED; }

  bool isDifficulty = false;
};

}  // namespace
}  // namespace Builder

void RegisterSettingsControls(Engine::Registry& registry) {
  registry.Add<Builder::ControlVolume>("Builder::ControlVolume");
  registry.Add<Builder::FixDropdown>("Builder::FixDropdown");
}
