// The small parts that show, hide, keep and destroy objects, for scenes to wire together.

#include "core/names.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/set_shown.h"
#include "engine/ui/text.h"
#include "level/effects/components.h"
#include "level/interfaces.h"

using Engine::Audio;

namespace {

using ObjectRef = Engine::Ref<Engine::SceneObject>;

// Every `period` seconds, plays its animation `frequency` times in a row. The animation ends by calling Done.
class Periodically final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<Periodically>& schema) {
    schema.Field("period", &Periodically::period)
        .Field("frequency", &Periodically::frequency)
        .Operation("Done", &Periodically::Done);
  }

  void Done() {
    doingIt = false;
    if (--frequency >= 1) return;
    period = _period;
    frequency = _frequency;
  }

 private:
  void OnStart() override {
    animator = Get<Engine::Animator>();
    _period = period;
    _frequency = frequency;
  }

  // Once the period has run out it stays out, so each play of a run follows the last one's Done at once.
  void OnUpdate() override {
    if (doingIt) return;
    period -= DeltaTime();
    if (period > 0) return;
    if (animator) animator->SetTrigger("DoIt");
    doingIt = true;
  }

  // Both count down, from `_period` and `_frequency`.
  float period = 0;
  int frequency = 1;

  Engine::Ref<Engine::Animator> animator;
  float _period = 0;
  int _frequency = 1;
  bool doingIt = false;
};

// Shows only the children named `number` and "Display".
class ShowIntegerImage final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<ShowIntegerImage>& schema) {
    schema.Field("number", &ShowIntegerImage::number);
  }

 private:
  void OnStart() override {
    for (Engine::SceneObject* child : Object().Children())
      child->SetActive(child->Name() == number || child->Name() == "Display");
  }

  std::string number = "1";
};

}  // namespace

namespace Builder {
namespace {

// Hides an object that is shown, and shows one that is hidden.
class HideShow final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<HideShow>& schema) {
    schema.Field("go", &HideShow::go)
        .Field("justHide", &HideShow::justHide)
        .Field("sound", &HideShow::sound)
        .Field("trigger", &HideShow::trigger)
        .Operation("Toggle", &HideShow::Toggle);
  }

  void Toggle() {
    if (!go) return;
    if (sound) Audio().Play("Movement");
    go->SetActive(!go->Active() && !justHide);
  }

 private:
  void OnTriggerEnter(Engine::Collider& other) override {
    if (trigger && other.HasTag(Tags::PLAYER)) Toggle();
  }

  ObjectRef go;
  bool justHide = false, sound = true, trigger = false;
};

// Hides one list of objects and shows another.
class ToggleObjects final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<ToggleObjects>& schema) {
    schema.Field("sound", &ToggleObjects::sound)
        .Field("on", &ToggleObjects::on)
        .Field("off", &ToggleObjects::off)
        .Operation("Toggle", &ToggleObjects::Toggle);
  }

  void Toggle() {
    if (!sound.empty()) Audio().Play(sound);
    Engine::SetShown(off, false);
    Engine::SetShown(on, true);
  }

 private:
  Engine::SoundName sound;
  std::vector<ObjectRef> on, off;
};

// Shows some objects when it is switched.
class Enabler final : public Engine::Component, public ISwitchable {
 public:
  static void Describe(Engine::Schema<Enabler>& schema) {
    schema.Field("objs", &Enabler::objs).Operation("DoSwitch", &Enabler::DoSwitch);
  }

  void DoSwitch() override { Engine::SetShown(objs, true); }

 private:
  std::vector<ObjectRef> objs;
};

// Hides its own object when it is switched.
class Disabler final : public Engine::Component, public ISwitchable {
 public:
  static void Describe(Engine::Schema<Disabler>& schema) {
    schema.Operation("DoSwitch", &Disabler::DoSwitch);
  }

  void DoSwitch() override {
    Audio().Play("Fall");
    Object().SetActive(false);
  }
};

// Lets an animation destroy its object.
class DestroyMe final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<DestroyMe>& schema) { schema.Operation("KillMe", &DestroyMe::KillMe); }

  void KillMe() { Object().Destroy(); }
};

// Keeps its object across scene loads.
class DontDestroy final : public Engine::Component {
  void OnWake() override { Object().KeepAcrossScenes(); }
};

// Shows one of its children, picked anew each time its object is shown.
class RandomChild final : public Engine::Component {
  void OnEnable() override {
    if (Object().ChildCount() > 0) Engine::Random().Pick(Object().Children())->SetActive(true);
  }
};

// Stays with odds of `oddsInTen` in nine: the draw is from 1 to 9.
class RandomlyShow final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<RandomlyShow>& schema) {
    schema.Field("oddsInTen", &RandomlyShow::oddsInTen);
  }

 private:
  void OnWake() override {
    if (oddsInTen < static_cast<float>(Engine::Random().Range(1, 10))) Object().SetActive(false);
  }

  float oddsInTen = 5;
};

// Lets scenes write into its text.
class ShowText final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<ShowText>& schema) {
    schema.Field("sound", &ShowText::sound).Operation("ChangeText", &ShowText::ChangeText);
  }

  void ChangeText(const std::string& text) {
    if (const auto label = Get<Engine::Text>()) label->text = text;
    if (sound) Audio().Play("Movement");
  }

 private:
  bool sound = false;
};

// Marks where a player belongs in a level that is being laid out.
class Player final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<Player>& schema) { schema.Field("offset", &Player::offset); }

 private:
  Engine::Vec2 offset;
};

}  // namespace
}  // namespace Builder

namespace Vantor {
namespace {

// Destroys its object when its time is up.
class ExpireInTime final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<ExpireInTime>& schema) {
    schema.Field("timeRemaining", &ExpireInTime::timeRemaining);
  }

 private:
  void OnUpdate() override {
    timeRemaining -= DeltaTime();
    if (timeRemaining < 0) Object().Destroy();
  }

  float timeRemaining = 60;
};

// Hides a sprite that is there only to lay a scene out by.
class HideRenderer final : public Engine::Component {
  void OnWake() override {
    if (const auto renderer = Get<Engine::SpriteRenderer>()) renderer->SetEnabled(false);
  }
};

}  // namespace
}  // namespace Vantor

void RegisterShowHide(Engine::Registry& registry) {
  registry.Add<Periodically>("Periodically");
  registry.Add<ShowIntegerImage>("ShowIntegerImage");
  registry.Add<Builder::DestroyMe>("Builder::DestroyMe");
  registry.Add<Builder::Disabler>("Builder::Disabler");
  registry.Add<Builder::DontDestroy>("Builder::DontDestroy");
  registry.Add<Builder::Enabler>("Builder::Enabler");
  registry.Add<Builder::HideShow>("Builder::HideShow");
  registry.Add<Builder::Player>("Builder::Player");
  registry.Add<Builder::RandomChild>("Builder::RandomChild");
  registry.Add<Builder::RandomlyShow>("Builder::RandomlyShow");
  registry.Add<Builder::ShowText>("Builder::ShowText");
  registry.Add<Builder::ToggleObjects>("Builder::ToggleObjects");
  registry.Add<Vantor::ExpireInTime>("Vantor::ExpireInTime");
  registry.Add<Vantor::HideRenderer>("Vantor::HideRenderer");
}
