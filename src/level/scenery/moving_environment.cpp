// Running in place: the scene stands still around the player while obstacles scroll past.

#include "core/game_manager.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/set_shown.h"
#include "level/enemy.h"
#include "level/scenery/components.h"

namespace Vantor {
namespace {

using Engine::Ref;

// Appears ahead of the player, scrolls past, hides once it is out of sight, and comes back after a delay.
class MovingObject final : public Enemy {
 public:
  static void Describe(Engine::Schema<MovingObject>& schema) {
    schema.Field("initialDelay", &MovingObject::initialDelay)
        .Field("playerLead", &MovingObject::playerLead)
        .Field("respawnDelay", &MovingObject::respawnDelay)
        .Field("scrollSpeed", &MovingObject::scrollSpeed)
        .Rule("expected a sprite beside it",
              [](const MovingObject& self) { return bool(self.Get<Engine::SpriteRenderer>()); })
        .Operation("Enable", &MovingObject::Enable)
        .Operation("Disable", &MovingObject::Disable)
        .Operation("InitializePosition", &MovingObject::InitializePosition)
        .Operation("Hide", &MovingObject::Hide);
  }

  void Enable() {
    justRespawned = isEnabled = true;
    delayLeft = initialDelay;
  }
  // One that is in sight finishes its pass.
  void Disable() { isEnabled = false; }
  bool Visible() const { return visible; }

  void InitializePosition() {
    if (Game().player) Object().SetX(Game().player->Position().x + playerLead);
  }

  void Hide() {
    visible = false;
    justRespawned = true;
    delayLeft = respawnDelay;
    Show(false);
  }

 private:
  static constexpr float UNITS_PER_SPEED = 200;

  void OnWake() override {
    r = Get<Engine::SpriteRenderer>();
    Show(false);
  }

  void OnUpdate() override {
    if (justRespawned) {
      if (!isEnabled || (delayLeft -= DeltaTime()) > 0) return;
      justRespawned = false;
      InitializePosition();
      return Show(true);
    }
    Object().Move({scrollSpeed * UNITS_PER_SPEED * DeltaTime(), 0});
    const bool wasVisible = std::exchange(visible, r->IsVisible());
    if (!visible && (wasVisible || !isEnabled)) Hide();
  }

  void Show(bool shown) {
    r->SetEnabled(shown);
    if (const auto col = Get<Engine::Collider>()) col->SetEnabled(shown);
    for (Engine::SceneObject* child : Object().Children()) child->SetActive(shown);
  }

  float initialDelay = 4, respawnDelay = 0;
  float playerLead = 1000;
  float scrollSpeed = -12;

  Ref<Engine::SpriteRenderer> r;
  float delayLeft = 0;
  bool isEnabled = false, justRespawned = true, visible = false;
};

// The moving objects that are its children, switched together.
class MovingObjectSet final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<MovingObjectSet>& schema) {
    schema.Operation("Setup", &MovingObjectSet::Setup)
        .Operation("Enable", &MovingObjectSet::Enable)
        .Operation("Disable", &MovingObjectSet::Disable);
  }

  void Setup() {
    movingObjects.clear();
    for (const Engine::SceneObject* child : Object().Children()) {
      if (const auto member = child->Get<MovingObject>()) movingObjects.push_back(member);
    }
  }

  void Enable() { ForEach(&MovingObject::Enable); }
  void Disable() { ForEach(&MovingObject::Disable); }
  bool Visible() const {
    return std::ranges::any_of(movingObjects, [](const auto& member) { return member && member->Visible(); });
  }

 private:
  void ForEach(void (MovingObject::*operation)()) {
    Setup();
    for (const auto& member : movingObjects) ((*member).*operation)();
  }

  std::vector<Ref<MovingObject>> movingObjects;
};

// Sets of moving objects with their scenery, which goes only once nothing has been in sight for a while.
class MovingEnvironment final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<MovingEnvironment>& schema) {
    schema.Field("disablePause", &MovingEnvironment::disablePause)
        .Field("enabledAtStart", &MovingEnvironment::enabledAtStart)
        .Operation("Enable", &MovingEnvironment::Enable)
        .Operation("Disable", &MovingEnvironment::Disable)
        .Operation("FinishDisable", &MovingEnvironment::FinishDisable);
  }

  void Enable() {
    StopRoutines();
    ShowScenery(true);
    for (const auto& set : movingObjectSets) set->Enable();
  }

  void Disable() {
    for (const auto& set : movingObjectSets) set->Disable();
    Run(FinishWhenClear());
  }

  void FinishDisable() { ShowScenery(false); }
  bool Visible() const {
    return std::ranges::any_of(movingObjectSets, [](const auto& set) { return set->Visible(); });
  }

 private:
  void OnWake() override {
    for (Engine::SceneObject* child : Object().Children()) {
      const auto set = child->Get<MovingObjectSet>();
      set ? movingObjectSets.push_back(set) : otherChildren.push_back(child);
    }
  }

  void OnStart() override { enabledAtStart ? Enable() : FinishDisable(); }

  Engine::Routine FinishWhenClear() {
    for (float clearFor = 0; clearFor < disablePause || Visible(); clearFor += Visible() ? 0 : DeltaTime()) {
      co_await Engine::NextFrame();
    }
    FinishDisable();
  }

  void ShowScenery(bool shown) { Engine::SetShown(otherChildren, shown); }

  float disablePause = 1;
  // Not `enabled`, which content sets on any component as its switch, and a switched-off one never starts.
  bool enabledAtStart = false;

  std::vector<Ref<MovingObjectSet>> movingObjectSets;
  std::vector<Ref<Engine::SceneObject>> otherChildren;
};

// Runs environments one after another, and hands over only when the last one's objects are out of sight.
class MovingInPlace final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<MovingInPlace>& schema) {
    schema.Field("environments", &MovingInPlace::environments)
        .Field("durations", &MovingInPlace::durations)
        .Rule("expected a duration for each environment",
              [](auto& self) { return self.durations.size() == self.environments.size(); });
  }

 private:
  void OnStart() override { Run(Sequence()); }

  Engine::Routine Sequence() {
    for (size_t i = 0; i < environments.size(); ++i) {
      if (i > 0) environments[i]->Enable();
      co_await Engine::Seconds(durations[i]);
      environments[i]->Disable();
      while (environments[i]->Visible()) co_await Engine::NextFrame();
    }
  }

  std::vector<Ref<MovingEnvironment>> environments;
  std::vector<float> durations;
};

}  // namespace
}  // namespace Vantor

void RegisterMovingEnvironments(Engine::Registry& registry) {
  registry.Add<Vantor::MovingEnvironment>("Vantor::MovingEnvironment");
  registry.Add<Vantor::MovingInPlace>("Vantor::MovingInPlace");
  registry.Add<Vantor::MovingObject>("Vantor::MovingObject");
  registry.Add<Vantor::MovingObjectSet>("Vantor::MovingObjectSet");
}
