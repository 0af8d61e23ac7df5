// Things that fall from a home and return to it, and the windows and leaks that hold them.

#include "core/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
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
    home = Position();
    homeRotation = Object().Rotation();
    returnHome();
  }

  // One frame of the fall.
  void Fall() {
    if (Position().y <= home.y - maxDistance) return Plop();
    if (!std::exchange(falling, true)) {
      ShowParts(true);
      Animate("Falling", true);
      PlayIfInView("Drop");
    }
    Object().Move({0, -speed * DeltaTime()});
  }

  // Unless it drops by itself, its animation sends it home.
  void Plop() {
    if (autoDrop || !Get<Engine::Animator>()) return returnHome();
    falling = false;
    Animate("Hit", true);
    Animate("Falling", false);
  }

  void returnHome() {
    falling = false;
    waitLeft = windowDelay + pause;
    ShowParts(false);
    Object().SetPosition(home);
    Object().SetRotation(homeRotation);
    Animate("Falling", false);
    Animate("Hit", false);
  }

  // It waits out one and then the other.
  float windowDelay = 3, pause = 5;
  // Its height above whatever holds it.
  float offset = 12;
  bool autoDrop = true;
  bool waitUntilOnScreen = false;

 private:
  void OnStart() override {
    Enemy::OnStart();
    if (!falling) Begin();
  }

  void OnUpdate() override {
    if (waitUntilOnScreen && !InView()) return;
    if (autoDrop) waitLeft -= DeltaTime();
    if (autoDrop ? waitLeft <= 0 : falling) Fall();
  }

  void OnTriggerStay(Engine::Collider& other) override {
    if (deadly && falling && player && other.HasTag(Tags::PLAYER)) player->Kill(true, false);
  }

  void ShowParts(bool shown) {
    for (const auto& part : gameObjectsToHide) {
      if (part) Builder::ShowFigure(*part, shown);
    }
  }

  void Animate(std::string_view flag, bool value) {
    Builder::SetAnimatorBool(Get<Engine::Animator>(), flag, value);
  }

  float speed = 500, maxDistance = 2000;
  // Seen only during the fall.
  std::vector<Engine::Ref<Engine::SceneObject>> gameObjectsToHide;
  bool deadly = true;

  Engine::Vec3 home;
  Engine::Quat homeRotation;
  float waitLeft = 0;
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
    if (item) item->Fall();
  }

 protected:
  void OnWake() override {
    item = Engine::Scenes().Instantiate(prefab, Position(), &Object()).Get<FallingItem>();
    item->Object().Move({0, item->offset});
    item->pause = fallTime;
    item->windowDelay = Period();
    item->autoDrop = autoDrop;
    item->Begin();
  }

  float Period() const { return pauseTime + fallTime; }

  Engine::Ref<FallingItem> item;
  bool autoDrop = true;

 private:
  Engine::Template prefab;
  float fallTime = 2, pauseTime = 3;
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
    item->waitUntilOnScreen = waitUntilOnScreen;
  }

  bool waitUntilOnScreen = true;
};

// A leak. Unless its drop falls by itself, it raises "drip" once a period, and its animation calls Fall.
class DripDrop final : public ItemHolder {
 public:
  void Fall() override {
    ItemHolder::Fall();
    Builder::SetAnimatorBool(Get<Engine::Animator>(), "drip", false);
  }

 private:
  void OnUpdate() override {
    if (autoDrop) return;
    elapsed += DeltaTime();
    const bool due = elapsed >= Period();
    if (due) elapsed = 0;
    Builder::SetAnimatorBool(Get<Engine::Animator>(), "drip", due);
  }

  float elapsed = 0;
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
