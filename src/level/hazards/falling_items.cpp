// Things that fall from a home and return to it, and the windows and leaks that hold them.

#include "core/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "level/enemies/figure.h"
#include "level/enemy.h"
#include "level/hazards/components.h"
#include "player/player.h"

namespace Vantor {
namespace {

// Falls after a wait, or when told to, and hurts only while it falls.
class FallingItem final : public Enemy {
 public:
  static void Describe(Engine::Schema<FallingItem>& schema) {
    using Self = FallingItem;
    schema.Inherit<Enemy>()
        .Field("pause", &Self::pause)
        .Field("windowDelay", &Self::windowDelay)
        .Field("speed", &Self::speed, Engine::Positive())
        .Field("maxDistance", &Self::maxDistance)
        .Field("offset", &Self::offset)
        .Field("autoDrop", &Self::autoDrop)
        .Field("gameObjectsToHide", &Self::gameObjectsToHide)
        .Field("waitUntilOnScreen", &Self::waitUntilOnScreen)
        .Field("deadly", &Self::deadly)
        .Operation("Begin", &Self::Begin)
        .Operation("Fall", &Self::Fall)
        .Operation("Plop", &Self::Plop)
        .Operation("returnHome", &Self::returnHome);
  }

  // Where it stands now is its home.
  void Begin() {
    Enemy::OnStart();
    falling = false;
    pauseLength = pause;
    _windowDelay = windowDelay;
    originalPosition = Position();
    originalRotation = Object().Rotation();
  }

  // One frame of the fall.
  void Fall() {
    if (Position().y <= originalPosition.y - maxDistance) return Plop();
    ShowParts(true);
    Builder::SetAnimatorBool(animator, "Falling", true);
    if (!falling) PlayIfInView("Drop");
    Object().Move({0, -speed * DeltaTime()});
    falling = true;
  }

  // Unless it drops by itself, its animation sends it home.
  void Plop() {
    if (!animator || autoDrop) return returnHome();
    falling = false;
    Builder::SetAnimatorBool(animator, "Hit", true);
    Builder::SetAnimatorBool(animator, "Falling", false);
  }

  void returnHome() {
    falling = false;
    windowDelay = _windowDelay;
    ShowParts(false);
    Object().SetPosition(originalPosition);
    Object().SetRotation(originalRotation);
    pause = pauseLength;
    Builder::SetAnimatorBool(animator, "Falling", false);
    Builder::SetAnimatorBool(animator, "Hit", false);
  }

  // It waits out one and then the other, counting each down from what it had at Begin.
  float pause = 5, windowDelay = 3;
  // Its height above whatever holds it.
  float offset = 12;
  bool autoDrop = true;
  bool waitUntilOnScreen = false;

 private:
  void OnStart() override {
    Enemy::OnStart();
    for (const auto& part : gameObjectsToHide) {
      if (const auto sprite = part ? part->Get<Engine::SpriteRenderer>() : nullptr)
        renderersToHide.push_back(sprite);
    }
    ShowParts(false);
    animator = Get<Engine::Animator>();
    // Kept on purpose: one placed on its own begins here too, not only one that a window or a leak made, or
    // its home would be the origin of the scene.
    Begin();
  }

  void OnUpdate() override {
    if (waitUntilOnScreen && !InView()) return;
    if (autoDrop) {
      if (windowDelay >= 0) {
        windowDelay -= DeltaTime();
        return;
      }
      pause -= DeltaTime();
      if (pause <= 0) Fall();
    } else if (falling) {
      Fall();
    }
  }

  void OnTriggerStay(Engine::Collider& other) override {
    if (deadly && falling && player && other.HasTag(Tags::PLAYER)) player->Kill(true, false);
  }

  void ShowParts(bool shown) {
    for (const auto& sprite : renderersToHide) {
      if (sprite) sprite->SetEnabled(shown);
    }
  }

  float speed = 500, maxDistance = 2000;
  // Seen only during the fall.
  std::vector<Engine::Ref<Engine::SceneObject>> gameObjectsToHide;
  bool deadly = true;

  std::vector<Engine::Ref<Engine::SpriteRenderer>> renderersToHide;
  Engine::Ref<Engine::Animator> animator;
  Engine::Vec3 originalPosition;
  Engine::Quat originalRotation;
  float pauseLength = 0, _windowDelay = 0;
  bool falling = false;
};

// Makes a falling item above itself, and sets its timing.
class ItemHolder : public Engine::Component {
 public:
  static void Describe(Engine::Schema<ItemHolder>& schema) {
    schema.Field("fallTime", &ItemHolder::fallTime, Engine::NotNegative())
        .Field("pauseTime", &ItemHolder::pauseTime, Engine::NotNegative())
        .Field("prefab", &ItemHolder::prefab)
        .Field("autoDrop", &ItemHolder::autoDrop)
        .Rule("needs a `prefab`", [](const ItemHolder& holder) { return static_cast<bool>(holder.prefab); })
        .Operation("Fall", &ItemHolder::Fall);
  }

  virtual void Fall() {
    if (script) script->Fall();
  }

 protected:
  // From here on `pauseTime` is the whole period: the pause and then the fall.
  void OnWake() override {
    script = Engine::Scenes().Instantiate(prefab, Position(), &Object()).Get<FallingItem>();
    pauseTime += fallTime;
    script->pause = fallTime;
    script->windowDelay = pauseTime;
    script->autoDrop = autoDrop;
    script->Object().Move({0, script->offset});
    script->Begin();
  }

  Engine::Ref<FallingItem> script;
  float pauseTime = 3;
  bool autoDrop = true;

 private:
  Engine::Template prefab;
  float fallTime = 2;
};

// A window from which something is dropped.
class Window final : public ItemHolder {
 public:
  static void Describe(Engine::Schema<Window>& schema) {
    schema.Inherit<ItemHolder>().Field("waitUntilOnScreen", &Window::waitUntilOnScreen);
  }

 private:
  void OnWake() override {
    ItemHolder::OnWake();
    script->waitUntilOnScreen = waitUntilOnScreen;
  }

  bool waitUntilOnScreen = true;
};

// A leak. Unless its drop falls by itself, it raises "drip" once a period, and its animation calls Fall.
class DripDrop final : public ItemHolder {
 public:
  void Fall() override {
    ItemHolder::Fall();
    Builder::SetAnimatorBool(animator, "drip", false);
  }

 private:
  void OnWake() override {
    ItemHolder::OnWake();
    _pauseTime = pauseTime;
  }

  void OnStart() override { animator = Get<Engine::Animator>(); }

  void OnUpdate() override {
    if (autoDrop) return;
    if (_pauseTime == pauseTime) Builder::SetAnimatorBool(animator, "drip", false);
    _pauseTime -= DeltaTime();
    if (_pauseTime > 0) return;
    Builder::SetAnimatorBool(animator, "drip", true);
    _pauseTime = pauseTime;
  }

  Engine::Ref<Engine::Animator> animator;
  // Counts each period down.
  float _pauseTime = 0;
};

// Lets a window's animation play where there is nothing to drop.
class NullWindow final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<NullWindow>& schema) { schema.Operation("Fall", &NullWindow::Fall); }

  void Fall() {}
};

}  // namespace
}  // namespace Vantor

void RegisterFallingItems(Engine::Registry& registry) {
  registry.Add<Vantor::DripDrop>("Vantor::DripDrop");
  registry.Add<Vantor::FallingItem>("Vantor::FallingItem");
  registry.Add<Vantor::NullWindow>("Vantor::NullWindow");
  registry.Add<Vantor::Window>("Vantor::Window");
}
