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
    if (Now() < lockedUntil) return;
    lockedUntil = Now() + LOCK_SECONDS;
    if (!Enabled() || (stayOn && hitIt)) return Audio().Play("Duck");

    hitIt = true;
    if (sound) Audio().Play("Dink");
    if (sound && !soundOnSwitch.empty()) Audio().Play(soundOnSwitch);
    if (HasLooks()) ShowOneOf(onButton, offButton, offButton->Active());
    if (Reveals()) target->SetActive(true);
    for (const auto& script : Receivers()) script->DoSwitch();
    Engine::Prefs().SetInt(Prefs::DID_KICK_SWITCH, 1);
  }

  void DoSwitch() override {
    SetEnabled(!triggerDisables);
    if (!HasLooks()) return;
    onButton->SetActive(false);
    ShowOneOf(offButton, disableButton, Enabled());
  }

 private:
  static constexpr float LOCK_SECONDS = 1;
  // A jump that has only just begun does not count as landing on it.
  static constexpr float LEAST_AIR_TIME = 0.1f;

  // Not left to the start, which a switch that begins disabled does not get.
  void OnWake() override {
    if (Reveals()) target->SetActive(false);
  }

  void OnTriggerEnter(Engine::Collider& other) override {
    if (!Counts(other)) return;
    if (delay == 0) return SwitchIt();
    StopRoutines();
    if (!done) Run(SwitchSoon());
  }

  Engine::Routine SwitchSoon() {
    co_await Engine::Seconds(delay);
    while (!Enabled()) co_await Engine::NextFrame();
    done = true;
    SwitchIt();
  }

  // Whether a touch works it: a shot, the player's slide, anything at all while he is in a jump, and
  // anything at all when it asks for neither move.
  bool Counts(const Engine::Collider& other) const {
    return other.HasTag(Tags::BULLET) || (other.HasTag(Tags::PLAYER) && Sliding()) || Jumping() || Whatever();
  }
  bool Sliding() const {
    const auto player = Vantor::Game().playerScript;
    return slide && player && player->IsSliding();
  }
  bool Jumping() const {
    using States = Vantor::Player::States;
    const auto player = Vantor::Game().playerScript;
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
  float delay = 0;
  bool sound = false;
  bool triggerDisables = false;
  ObjectRef onButton, offButton, disableButton;
  bool hasVisual = true;
  Engine::SoundName soundOnSwitch = "Trigger";
  bool stayOn = false;

  bool done = false;  // A delayed switch works once in its life.
  bool hitIt = false;
  float lockedUntil = 0;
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
  void OnTriggerEnter(Engine::Collider& other) override {
    if (!other.HasTag(Tags::PLAYER)) return;
    StopRoutines();
    Run(LightUp());
  }

  Engine::Routine LightUp() {
    ShowOneOf(on, off, true);
    if (!sound.empty()) Audio().Play(sound);
    co_await Engine::Seconds(duration);
    ShowOneOf(on, off, false);
  }

  ObjectRef off, on;
  float duration = 0.2f;
  Engine::SoundName sound;
};

}  // namespace
}  // namespace Builder

void RegisterSwitches(Engine::Registry& registry) {
  registry.Add<Builder::BombSwitch>("Builder::BombSwitch");
  registry.Add<Builder::Switch>("Builder::Switch");
  registry.Add<Builder::SwitchImageOnTouch>("Builder::SwitchImageOnTouch");
  registry.Add<Builder::ToggleSwitch>("Builder::ToggleSwitch");
}
