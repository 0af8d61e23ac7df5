#include "core/game_manager.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "level/base.h"
#include "level/effects/components.h"

namespace Builder {
namespace {

Engine::Routine PlayAfter(Engine::SoundName sound, float seconds) {
  if (seconds > 0) co_await Engine::Seconds(seconds);
  if (!sound.empty()) Engine::Audio().Play(sound);
}

// An area that sounds each time the player enters it.
class PlaySound final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<PlaySound>& schema) {
    schema.Field("sound", &PlaySound::sound).Field("delay", &PlaySound::delay);
  }

 private:
  void OnTriggerEnter(Engine::Collider& other) override {
    if (other.HasTag(Tags::PLAYER)) Run(PlayAfter(sound, delay));
  }

  Engine::SoundName sound;
  float delay = 0;
};

// Sounds once, after it has counted down its time. The count holds while its object is hidden.
class PlaySoundIn final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<PlaySoundIn>& schema) {
    schema.Field("sound", &PlaySoundIn::sound).Field("time", &PlaySoundIn::time);
  }

 private:
  void OnUpdate() override {
    if (played || (time -= DeltaTime()) > 0) return;
    played = true;
    if (!sound.empty()) Engine::Audio().Play(sound);
  }

  Engine::SoundName sound;
  float time = 0;
  bool played = false;
};

// Holds a sound on while its object is in view.
class PlayOnScreen final : public Base {
 public:
  static void Describe(Engine::Schema<PlayOnScreen>& schema) { schema.Field("sound", &PlayOnScreen::sound); }

 private:
  // It stops waiting a second after it starts, as the building blocks do; its sound does not wait for that.
  void OnStart() override {
    Base::OnStart();
    ReadyIn(1);
  }
  void OnUpdate() override { Hold(!sound.empty() && InView()); }
  void OnDisable() override { Hold(false); }

  void Hold(bool wanted) {
    if (std::exchange(played, wanted) == wanted) return;
    if (wanted) manager = Vantor::Game();
    if (manager) wanted ? manager->PlaySound(sound) : manager->StopSound(sound);
  }

  Engine::SoundName sound;
  bool played = false;
  Engine::Ref<Vantor::GameManager> manager;  // At the program's end it may go first.
};

}  // namespace
}  // namespace Builder

namespace Vantor {
namespace {

// Sounds when the player runs into it.
class Bumper final : public Engine::Component {
  void OnTriggerEnter(Engine::Collider& other) override {
    if (other.HasTag(Tags::PLAYER)) Engine::Audio().Play("Bump");
  }
};

}  // namespace
}  // namespace Vantor

void RegisterSoundTriggers(Engine::Registry& registry) {
  registry.Add<Builder::PlayOnScreen>("Builder::PlayOnScreen");
  registry.Add<Builder::PlaySound>("Builder::PlaySound");
  registry.Add<Builder::PlaySoundIn>("Builder::PlaySoundIn");
  registry.Add<Vantor::Bumper>("Vantor::Bumper");
}
