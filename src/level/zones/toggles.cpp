// Small switches for colliders, ladders and parents.

#include "controller/ladder.h"
#include "core/game_manager.h"
#include "engine/audio/audio.h"
#include "level/base.h"
#include "level/zones/components.h"
#include "level/zones/player_zone.h"
#include "player/player.h"

using ObjectRef = Engine::Ref<Engine::SceneObject>;

namespace Vantor {
namespace {

using Builder::SetColliding;

// Lets an animation's events switch the collider beside it.
class ColliderOnOff final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<ColliderOnOff>& schema) {
    schema.Operation("ColliderOn", &ColliderOnOff::ColliderOn)
        .Operation("ColliderOff", &ColliderOnOff::ColliderOff);
  }

  void ColliderOn() {
    if (col) col->SetEnabled(true);
  }
  void ColliderOff() {
    if (col) col->SetEnabled(false);
  }

 private:
  // On waking, so that an animation event before the start finds it too.
  void OnWake() override { col = Get<Engine::Collider>(); }

  Engine::Ref<Engine::Collider> col;
};

// The player falls through `grounds` while he is inside.
class GroundToggle final : public Builder::PlayerZone {
 public:
  static void Describe(Engine::Schema<GroundToggle>& schema) {
    schema.Field("grounds", &GroundToggle::grounds)
        .Operation("Disable", &GroundToggle::Disable)
        .Operation("Enable", &GroundToggle::Enable);
  }

  void Disable() { Switch(false); }
  void Enable() { Switch(true); }

 private:
  void OnWake() override {
    for (const ObjectRef& ground : grounds)
      groundColliders.push_back(ground ? ground->Get<Engine::Collider>() : nullptr);
  }
  void OnPlayerEnter() override { Disable(); }
  void OnPlayerExit() override { Enable(); }

  void Switch(bool solid) const {
    for (const auto& collider : groundColliders) {
      if (collider) collider->SetEnabled(solid);
    }
  }

  std::vector<ObjectRef> grounds;
  std::vector<Engine::Ref<Engine::Collider>> groundColliders;  // In the order of `grounds`.
};

// Flips a collider, by default its parent's, as the player enters, and unless `oneWay` again as he leaves.
class ToggleCollider final : public Builder::PlayerZone {
 public:
  static void Describe(Engine::Schema<ToggleCollider>& schema) {
    schema.Field("colliderHolder", &ToggleCollider::colliderHolder).Field("oneWay", &ToggleCollider::oneWay);
  }

 private:
  void OnStart() override {
    if (!colliderHolder) colliderHolder = Object().Parent();
    if (colliderHolder) collider = colliderHolder->Get<Engine::Collider>();
  }
  void OnPlayerEnter() override { Flip(); }
  void OnPlayerExit() override {
    if (!oneWay) Flip();
  }

  void Flip() const {
    if (collider) collider->SetEnabled(!collider->Enabled());
  }

  ObjectRef colliderHolder;
  bool oneWay = true;
  Engine::Ref<Engine::Collider> collider;
};

// On a ladder: the platform at its top, by default the parent, gives way while the player climbs or crouches.
class ToggleColliderForLadder final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<ToggleColliderForLadder>& schema) {
    schema.Field("colliderHolder", &ToggleColliderForLadder::colliderHolder);
  }

 private:
  void OnStart() override {
    if (!colliderHolder) colliderHolder = Object().Parent();
    if (colliderHolder) collider = colliderHolder->Get<Engine::BoxCollider>();
    ladder = Get<KzLadder>();
    player = Game().playerScript;
  }

  void OnTriggerStay(Engine::Collider& other) override {
    if (player && other.HasTag(Tags::PLAYER) && !Climbing()) crouchedAtTop = player->IsCrouched();
  }

  void OnUpdate() override {
    const bool solid = !Climbing() && !crouchedAtTop;
    if (collider && collider->Enabled() != solid) collider->SetEnabled(solid);
  }

  bool Climbing() const { return ladder && ladder->IsControlling(); }

  ObjectRef colliderHolder;
  Engine::Ref<Engine::BoxCollider> collider;
  Engine::Ref<KzLadder> ladder;
  Engine::Ref<Player> player;
  bool crouchedAtTop = false;
};

}  // namespace
}  // namespace Vantor

namespace Builder {
namespace {

// Switches a ladder off, having let go of the player.
class TurnLadderOff final : public PlayerZone {
 public:
  static void Describe(Engine::Schema<TurnLadderOff>& schema) {
    schema.Field("ladderObject", &TurnLadderOff::ladderObject);
  }

 private:
  void OnStart() override {
    if (ladderObject) ladder = ladderObject->Get<KzLadder>();
  }

  void OnPlayerEnter() override {
    if (!ladder) return;
    DropFrom(*ladder);
    ladder->SetEnabled(false);
  }

  ObjectRef ladderObject;
  Engine::Ref<KzLadder> ladder;
};

// After Reattach its object goes along with `newParent`, and returns home once it is out of view.
class Detacher final : public Base {
 public:
  static void Describe(Engine::Schema<Detacher>& schema) {
    schema.Field("newParent", &Detacher::newParent)
        .Field("sound", &Detacher::sound)
        .Field("hide", &Detacher::hide)
        .Field("ignore", &Detacher::ignore)
        .Operation("Pretach", &Detacher::Pretach)
        .Operation("Reattach", &Detacher::Reattach);
  }

  void Pretach() {
    if (!ignore && !sound.empty()) Engine::Audio().Play(sound);
  }

  void Reattach() {
    if (ignore) return;
    Object().SetParent(newParent);
    done = false;
  }

 private:
  void OnStart() override {
    if (ignore) return;
    originalPosition = Object().LocalPosition();
    initialParent = Object().Parent();
    done = true;
  }

  void OnUpdate() override {
    if (ignore || done || InView()) return;
    if (hide) Object().SetActive(false);
    Object().SetParent(initialParent);
    Object().SetLocalPosition(originalPosition);
    done = true;
  }

  ObjectRef newParent, initialParent;
  Engine::SoundName sound;
  bool hide = true, ignore = false;
  Engine::Vec3 originalPosition;
  bool done = false;  // At home.
};

// Marks the part of a swinging thing that stays upright.
class Derotator final : public Engine::Component {};

}  // namespace
}  // namespace Builder

void RegisterToggles(Engine::Registry& registry) {
  registry.Add<Builder::Derotator>("Builder::Derotator");
  registry.Add<Builder::Detacher>("Builder::Detacher");
  registry.Add<Builder::TurnLadderOff>("Builder::TurnLadderOff");
  registry.Add<Vantor::ColliderOnOff>("Vantor::ColliderOnOff");
  registry.Add<Vantor::GroundToggle>("Vantor::GroundToggle");
  registry.Add<Vantor::ToggleCollider>("Vantor::ToggleCollider");
  registry.Add<Vantor::ToggleColliderForLadder>("Vantor::ToggleColliderForLadder");
}
