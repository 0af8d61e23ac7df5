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

// Appears ahead of the player, scrolls past, hides once it is out of sight, and comes back after a delay. It
// stands as its scene placed it until it is first enabled or leaves the view.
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
    initialDelay = respawnDelay = _initialDelay;
  }
  // One that is in sight finishes its pass.
  void Disable() { isEnabled = false; }
  bool Visible() const { return visible; }

  void InitializePosition() {
    if (Game().player) x = Game().player->Position().x + playerLead;
  }

  void Hide() {
    visible = false;
    justRespawned = true;
    Show(false);
    respawnDelay = _respawnDelay;
  }

 private:
  static constexpr float UNITS_PER_SPEED = 200;

  void OnWake() override {
    r = Get<Engine::SpriteRenderer>();
    scrollSpeed *= UNITS_PER_SPEED;
    x = Position().x;
    _respawnDelay = respawnDelay;
    _initialDelay = initialDelay;
  }

  void OnUpdate() override {
    if (const bool seen = r->IsVisible(); seen != visible) seen ? void(visible = true) : Hide();

    if (isEnabled) respawnDelay -= DeltaTime();
    if (respawnDelay > 0) return;
    if (!isEnabled && !InView()) return Hide();
    if (isEnabled && std::exchange(justRespawned, false)) {
      InitializePosition();
      Show(true);
    } else {
      x += scrollSpeed * DeltaTime();
    }
    Object().SetPosition(Engine::Vec2(x, Position().y));
  }

  void Show(bool shown) {
    r->SetEnabled(shown);
    if (const auto col = Get<Engine::Collider>()) col->SetEnabled(shown);
    for (Engine::SceneObject* child : Object().Children()) child->SetActive(shown);
  }

  float initialDelay = 4, respawnDelay = 0;
  float playerLead = 1000;
  float scrollSpeed = -12;  // In units of 200 a second.

  Ref<Engine::SpriteRenderer> r;
  float x = 0, _respawnDelay = 0, _initialDelay = 0;
  bool isEnabled = false, justRespawned = false, visible = false;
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

  // One that is still disabling keeps at it, and its scenery goes once nothing is in sight.
  void Enable() {
    ShowScenery(true);
    for (const auto& set : movingObjectSets) set->Enable();
  }

  void Disable() {
    for (const auto& set : movingObjectSets) set->Disable();
    disabling = true;
  }

  void FinishDisable() {
    ShowScenery(false);
    disabling = false;
    disablePause = _disablePause;
  }
  bool Visible() const {
    return std::ranges::any_of(movingObjectSets, [](const auto& set) { return set->Visible(); });
  }

 private:
  void OnWake() override {
    _disablePause = disablePause;
    for (Engine::SceneObject* child : Object().Children()) {
      const auto set = child->Get<MovingObjectSet>();
      set ? movingObjectSets.push_back(set) : otherChildren.push_back(child);
    }
  }

  void OnStart() override {
    if (enabledAtStart) return Enable();
    Disable();
    FinishDisable();
  }

  // Something in sight holds the count-down, and does not restart it.
  void OnUpdate() override {
    if (!disabling || Visible()) return;
    if (disablePause <= 0) return FinishDisable();
    disablePause -= DeltaTime();
  }

  void ShowScenery(bool shown) { Engine::SetShown(otherChildren, shown); }

  float disablePause = 1;
  // Not `enabled`, which content sets on any component as its switch, and a switched-off one never starts.
  bool enabledAtStart = false;

  float _disablePause = 0;
  bool disabling = false;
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
  void OnStart() override {
    if (i < environments.size()) current = environments[i];
  }

  void OnUpdate() override {
    if (i >= environments.size()) return;
    if (durations[i] > 0) {
      durations[i] -= DeltaTime();
    } else if (!transitioning) {
      if (current) current->Disable();
      transitioning = true;
    } else if ((!current || !current->Visible()) && i + 1 < environments.size()) {
      current = environments[++i];
      if (current) current->Enable();
      transitioning = false;
    }
  }

  std::vector<Ref<MovingEnvironment>> environments;
  // Each counts down in its turn.
  std::vector<float> durations;

  size_t i = 0;
  Ref<MovingEnvironment> current;
  bool transitioning = false;
};

}  // namespace
}  // namespace Vantor

void RegisterMovingEnvironments(Engine::Registry& registry) {
  registry.Add<Vantor::MovingEnvironment>("Vantor::MovingEnvironment");
  registry.Add<Vantor::MovingInPlace>("Vantor::MovingInPlace");
  registry.Add<Vantor::MovingObject>("Vantor::MovingObject");
  registry.Add<Vantor::MovingObjectSet>("Vantor::MovingObjectSet");
}
