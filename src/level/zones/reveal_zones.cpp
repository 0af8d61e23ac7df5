// Areas that show, hide or disarm things as the player passes, or on a later visit.

#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/set_shown.h"
#include "engine/storage/preferences.h"
#include "level/enemy.h"
#include "level/zones/components.h"
#include "level/zones/player_zone.h"

using ObjectRef = Engine::Ref<Engine::SceneObject>;

namespace Builder {
namespace {

// Activates an object for good.
class Enable final : public PlayerZone {
 public:
  static void Describe(Engine::Schema<Enable>& schema) { schema.Field("go", &Enable::go); }

 private:
  void OnPlayerEnter() override { Engine::SetShown(go, true); }
  void OnPlayerExit() override { Engine::SetShown(go, true); }

  ObjectRef go;
};

// Keeps the sprites on and under its object unseen until the player enters.
class ShowSprites : public PlayerZone {
  virtual bool Covers(const Engine::SceneObject& part) const { return part.ActiveInHierarchy(); }

  void OnStart() override {
    sprites = Object().GetAllInChildren<Engine::SpriteRenderer>();
    std::erase_if(sprites, [this](const auto& sprite) { return !Covers(sprite->Object()); });
    Show(false);
  }

  void OnPlayerEnter() override { Show(true); }

  void Show(bool shown) const {
    for (const auto& sprite : sprites) {
      if (sprite) sprite->SetEnabled(shown);
    }
  }

  std::vector<Engine::Ref<Engine::SpriteRenderer>> sprites;
};

// Disarms kill zones.
class DeKillzone final : public PlayerZone {
 public:
  static void Describe(Engine::Schema<DeKillzone>& schema) { schema.Field("killers", &DeKillzone::killers); }

 private:
  void OnPlayerEnter() override {
    for (const auto& zone : killers) {
      if (zone) zone->Disable();
    }
  }

  std::vector<Engine::Ref<Vantor::KillZone>> killers;
};

// Switches colliders off for good.
class DisableColliders final : public PlayerZone {
 public:
  static void Describe(Engine::Schema<DisableColliders>& schema) {
    schema.Field("targets", &DisableColliders::targets);
  }

 private:
  void OnPlayerEnter() override {
    for (const ObjectRef& target : targets) SetColliding(target, false);
  }

  std::vector<ObjectRef> targets;
};

// Sets a trigger of an animator.
class AnimationTrigger final : public PlayerZone {
 public:
  static void Describe(Engine::Schema<AnimationTrigger>& schema) {
    schema.Field("animationObject", &AnimationTrigger::animationObject)
        .Field("triggerName", &AnimationTrigger::triggerName);
  }

 private:
  void OnPlayerEnter() override {
    if (animationObject) animationObject->SetTrigger(triggerName);
  }

  Engine::Ref<Engine::Animator> animationObject;
  std::string triggerName;
};

// Its object is there the first time that any such object is loaded, and never again.
class OneTimeArrow final : public Engine::Component {
  static constexpr const char* SEEN = "OneTimeArrow";

  void OnStart() override {
    if (Engine::Prefs().GetInt(SEEN) != 0) return Object().SetActive(false);
    Engine::Prefs().SetInt(SEEN, 1);
  }
};

}  // namespace
}  // namespace Builder

namespace Vantor {
namespace {

using Builder::PlayerZone;

// An object is active while the player is inside. By default it is the first that has the zone's own name.
class ToggleObject final : public PlayerZone {
 public:
  static void Describe(Engine::Schema<ToggleObject>& schema) { schema.Field("go", &ToggleObject::go); }

 private:
  void OnWake() override {
    if (!go) go = Engine::Scenes().Find(Name());
  }
  void OnPlayerEnter() override { Engine::SetShown(go, true); }
  void OnPlayerExit() override { Engine::SetShown(go, false); }

  ObjectRef go;
};

// An object is active during the player's first stay inside only.
class ShowZone final : public PlayerZone {
 public:
  static void Describe(Engine::Schema<ShowZone>& schema) { schema.Field("toShow", &ShowZone::toShow); }

 private:
  void OnStart() override { Engine::SetShown(toShow, false); }
  void OnPlayerEnter() override {
    if (!std::exchange(shown, true)) Engine::SetShown(toShow, true);
  }
  void OnPlayerExit() override { Engine::SetShown(toShow, false); }

  ObjectRef toShow;
  bool shown = false;
};

// Keeps its own sprite and those of its direct children unseen until the player enters.
class HideUntilHit final : public Builder::ShowSprites {
  bool Covers(const Engine::SceneObject& part) const override {
    return &part == &Object() || part.Parent() == ObjectRef(Object());
  }
};

// Once the player has been here, `thing` is there on every later visit.
class RevealNextTime final : public PlayerZone {
 public:
  static void Describe(Engine::Schema<RevealNextTime>& schema) {
    schema.Field("key", &RevealNextTime::key).Field("thing", &RevealNextTime::thing);
  }

 private:
  bool Visited() const { return Engine::Prefs().GetInt(key) == 1; }

  void OnStart() override {
    if (Visited()) Engine::SetShown(thing, true);
  }
  void OnPlayerEnter() override {
    if (!Visited()) Engine::Prefs().SetInt(key, 1);
  }

  std::string key;
  ObjectRef thing;
};

// One of several zones that record the highest step reached. The next visit has that step's portal.
class PortalSequence final : public PlayerZone {
 public:
  static void Describe(Engine::Schema<PortalSequence>& schema) {
    schema.Field("key", &PortalSequence::key)
        .Field("step", &PortalSequence::step)
        .Field("portal", &PortalSequence::portal);
  }

 private:
  int Reached() const { return Engine::Prefs().GetInt(key); }

  void OnStart() override {
    if (Reached() == step) Engine::SetShown(portal, true);
  }
  void OnPlayerEnter() override {
    if (Reached() < step) Engine::Prefs().SetInt(key, step);
  }

  std::string key;
  int step = 0;
  ObjectRef portal;
};

}  // namespace
}  // namespace Vantor

void RegisterRevealZones(Engine::Registry& registry) {
  registry.Add<Builder::AnimationTrigger>("Builder::AnimationTrigger");
  registry.Add<Builder::DeKillzone>("Builder::DeKillzone");
  registry.Add<Builder::DisableColliders>("Builder::DisableColliders");
  registry.Add<Builder::Enable>("Builder::Enable");
  registry.Add<Builder::OneTimeArrow>("Builder::OneTimeArrow");
  registry.Add<Builder::ShowSprites>("Builder::ShowSprites");
  registry.Add<Vantor::HideUntilHit>("Vantor::HideUntilHit");
  registry.Add<Vantor::PortalSequence>("Vantor::PortalSequence");
  registry.Add<Vantor::RevealNextTime>("Vantor::RevealNextTime");
  registry.Add<Vantor::ShowZone>("Vantor::ShowZone");
  registry.Add<Vantor::ToggleObject>("Vantor::ToggleObject");
}
