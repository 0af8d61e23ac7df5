// The switch that the player works, and the small things that it can switch.

#include "core/game_manager.h"
#include "engine/audio/audio.h"
#include "engine/effects/camera_shake.h"
#include "engine/physics/collider.h"
#include "engine/scene/set_shown.h"
#include "engine/storage/preferences.h"
#include "level/base.h"
#include "level/interfaces.h"
#include "level/switches/components.h"
#include "level/switches/receivers.h"
#include "player/player.h"

namespace Builder {
namespace {

using Engine::Audio;
using ObjectRef = Engine::Ref<Engine::SceneObject>;

void ShowOneOf(ObjectRef first, ObjectRef second, bool showFirst) {
  Engine::SetShown(first, showFirst);
  Engine::SetShown(second, !showFirst);
}

// Switches its targets, or shows a hidden one, when it is slid into, jumped on or shot. Switching the switch
// itself enables or disables it.
class Switch final : public Base, public ISwitchable {
 public:
  static void Describe(Engine::Schema<Switch>& schema) {
    schema.Field("slide", &Switch::slide)
        .Field("jump", &Switch::jump)
        .Field("target", &Switch::target)
        .Field("targets", &Switch::targets)
        .Field("scriptName", &Switch::scriptName)
        .Field("delay", &Switch::delay, Engine::NotNegative())
        .Field("sound", &Switch::sound)
        .Field("triggerDisables", &Switch::triggerDisables)
        .Field("onButton", &Switch::onButton)
        .Field("offButton", &Switch::offButton)
        .Field("disableButton", &Switch::disableButton)
        .Field("hasVisual", &Switch::hasVisual)
        .Field("soundOnSwitch", &Switch::soundOnSwitch)
        .Field("stayOn", &Switch::stayOn)
        .Rule("expected 'scriptName' to name a class on 'target' that can be switched",
              [](auto& self) { return !self.target || self.Reveals() || !self.Receivers().empty(); })
        .Operation("SwitchIt", &Switch::SwitchIt)
        .Operation("DoSwitch", &Switch::DoSwitch);
  }

  void SwitchIt() {
    if (resetTimer > 0) return;
    resetTimer = LOCK_SECONDS;
    if (!enabled || (stayOn && hitIt)) return Audio().Play("Duck");

    hitIt = true;
    if (sound) Audio().Play("Dink");
    if (sound && !soundOnSwitch.empty()) Audio().Play(soundOnSwitch);
    if (HasLooks()) ShowOneOf(onButton, offButton, offButton->Active());
    if (target && script) {
      script->DoSwitch();
    } else if (target) {
      target->SetActive(true);
    } else {
      for (const auto& receiver : scripts) receiver->DoSwitch();
    }
    Engine::Prefs().SetInt(Prefs::DID_KICK_SWITCH, 1);
  }

  void DoSwitch() override {
    enabled = !triggerDisables;
    if (!HasLooks()) return;
    onButton->SetActive(false);
    ShowOneOf(offButton, disableButton, enabled);
  }

 private:
  static constexpr float LOCK_SECONDS = 1;
  // A jump that has only just begun does not count as landing on it.
  static constexpr float LEAST_AIR_TIME = 0.1f;

  // The scene's `enabled` is the switch's own: switched off, it still counts down, and answers "Duck".
  void OnWake() override {
    enabled = Enabled();
    SetEnabled(true);
  }

  void OnStart() override {
    _delay = delay;
    if (target) {
      const auto found = Receivers();
      script = found.empty() ? nullptr : found.front();
      if (Reveals()) target->SetActive(false);
    } else {
      scripts = Receivers();
    }
    player = Vantor::Game().playerScript;
  }

  void OnTriggerEnter(Engine::Collider& other) override {
    if (!Counts(other)) return;
    delay = _delay;
    if (_delay == 0) {
      SwitchIt();
    } else {
      wasTriggered = true;
    }
  }

  // A delayed switch switches once in its life.
  void OnUpdate() override {
    delay -= DeltaTime();
    resetTimer -= DeltaTime();
    if (!enabled || !wasTriggered || done || delay > 0) return;
    SwitchIt();
    done = true;
  }

  // Whether a touch works it: a shot, the player's slide, anything at all while he is in a jump, and
  // anything at all when it asks for neither move.
  bool Counts(const Engine::Collider& other) const {
    return other.HasTag(Tags::BULLET) || (other.HasTag(Tags::PLAYER) && Sliding()) || Jumping() || Whatever();
  }
  bool Sliding() const { return slide && player && player->IsSliding(); }
  bool Jumping() const {
    using States = Vantor::Player::States;
    return jump && player && (player->state == States::Jumping || player->state == States::Falling) &&
           player->AirTime() > LEAST_AIR_TIME;
  }
  bool Whatever() const { return !jump && !slide; }

  bool Reveals() const { return target && scriptName.empty(); }
  bool HasLooks() const { return hasVisual && onButton && offButton; }
  std::vector<Engine::Ref<ISwitchable>> Receivers() const {
    return FindReceivers<ISwitchable>(target, scriptName, targets);
  }

  bool slide = false, jump = false;
  ObjectRef target;
  std::vector<ObjectRef> targets;
  std::string scriptName;
  float delay = 0;  // Counted down in every frame, from the scene's value, which is kept.
  bool sound = false;
  bool triggerDisables = false;
  ObjectRef onButton, offButton, disableButton;
  bool hasVisual = true;
  Engine::SoundName soundOnSwitch = "Trigger";
  bool stayOn = false;

  bool enabled = true;
  bool wasTriggered = false;  // A delayed switching waits.
  float _delay = 0;
  Engine::Ref<ISwitchable> script;
  std::vector<Engine::Ref<ISwitchable>> scripts;
  bool done = false;
  Engine::Ref<Vantor::Player> player;
  bool hitIt = false;
  float resetTimer = 0;  // Between two switchings.
};

// Shows one of two objects, and the other when it is switched.
class ToggleSwitch final : public Base, public ISwitchable {
 public:
  static void Describe(Engine::Schema<ToggleSwitch>& schema) {
    schema.Field("a", &ToggleSwitch::a)
        .Field("b", &ToggleSwitch::b)
        .Operation("DoSwitch", &ToggleSwitch::DoSwitch);
  }

  void DoSwitch() override { ShowOneOf(b, a, a && a->Active()); }

 private:
  ObjectRef a, b;
};

// Sets off an earthquake that the player runs through unharmed.
class BombSwitch final : public Engine::Component, public ISwitchable {
 public:
  static void Describe(Engine::Schema<BombSwitch>& schema) {
    schema.Operation("DoSwitch", &BombSwitch::DoSwitch);
  }

  void DoSwitch() override {
    constexpr float SECONDS = 10;
    if (const auto player = Vantor::Game().playerScript) {
      player->StartPowerUp(SECONDS, false);
      player->MakeInvincible();
    }
    Engine::ShakeCamera(Engine::Shake::Earthquake);
    Vantor::Game().Earthquake(SECONDS);
  }
};

// Lights up for a moment at the player's touch.
class SwitchImageOnTouch final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<SwitchImageOnTouch>& schema) {
    using Self = SwitchImageOnTouch;
    schema.Field("off", &Self::off)
        .Field("on", &Self::on)
        .Field("duration", &Self::duration)
        .Field("sound", &Self::sound);
  }

 private:
  void OnStart() override { _duration = duration; }

  void OnTriggerEnter(Engine::Collider& other) override {
    if (!other.HasTag(Tags::PLAYER)) return;
    ShowOneOf(on, off, true);
    if (!sound.empty()) Audio().Play(sound);
    isOn = true;
    duration = _duration;
  }

  void OnUpdate() override {
    if (!isOn) return;
    duration -= DeltaTime();
    if (duration <= 0) ShowOneOf(on, off, false);
  }

  ObjectRef off, on;
  float duration = 0.2f;  // Counted down from the scene's value, which is kept.
  Engine::SoundName sound;
  float _duration = 0;
  bool isOn = false;
};

}  // namespace
}  // namespace Builder

void RegisterSwitches(Engine::Registry& registry) {
  registry.Add<Builder::BombSwitch>("Builder::BombSwitch");
  registry.Add<Builder::Switch>("Builder::Switch");
  registry.Add<Builder::SwitchImageOnTouch>("Builder::SwitchImageOnTouch");
  registry.Add<Builder::ToggleSwitch>("Builder::ToggleSwitch");
}
