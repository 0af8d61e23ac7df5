// Scenery that keeps going without being built end to end.

#include "core/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "level/scenery/components.h"
#include "level/viewed.h"

namespace Vantor {
namespace {

using Engine::Ref;
using Engine::Vec2;

class ViewObjectManager;

// One segment of endless scenery, which reports when its end marker has come into view and left it again.
class ViewObject final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<ViewObject>& schema) {
    schema.Field("objectManager", &ViewObject::objectManager)
        .Field("offset", &ViewObject::offset)
        .Field("viewEnd", &ViewObject::viewEnd)
        .Rule("expected a viewEnd", [](auto& self) { return bool(self.viewEnd); });
  }

  static bool InView(Vec2 point) { return Builder::OnScreen(point); }
  bool IsExitingView() const { return viewable && !EndInView(); }
  void SetEnteringView() { viewable |= EndInView(); }

  float offset = 0;  // From the end of the segment before it.
  Ref<Engine::SceneObject> viewEnd;

 private:
  void OnStart() override;
  void OnUpdate() override;
  bool EndInView() const { return InView(Game().camera->WorldToViewport(viewEnd->Position2D())); }

  Ref<ViewObjectManager> objectManager;  // Its parent's, unless it is set.
  bool viewable = false;
};

// Moves each segment that has left the view to the far end of the row.
class ViewObjectManager final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<ViewObjectManager>& schema) {
    schema.Field("viewObjects", &ViewObjectManager::viewObjects)
        .Field("startPoint", &ViewObjectManager::startPoint)
        .Field("stopPoint", &ViewObjectManager::stopPoint)
        .Operation("EnteringView", &ViewObjectManager::EnteringView);
  }

  bool Recycling() const {
    const auto camera = Game().camera;
    return camera && startPoint != stopPoint && camera->Position().x >= startPoint &&
           camera->Position().x <= stopPoint;
  }

  // Only the leftmost moves: another can leave by the top or the right of the view, and is still needed.
  void LeavingView(ViewObject& segment) {
    if (viewObjects.empty() || viewObjects.front() != &segment) return;
    segment.Object().SetPosition(
        Vec2(viewObjects.back()->viewEnd->Position().x + segment.offset, segment.Position().y));
    std::ranges::rotate(viewObjects, viewObjects.begin() + 1);
  }

  void EnteringView(Ref<ViewObject> segment) { currentView = FindViewObject(segment); }
  Ref<ViewObject> FindViewObject(Ref<ViewObject> segment) const {
    return std::ranges::find(viewObjects, segment) == viewObjects.end() ? nullptr : segment;
  }

  Ref<ViewObject> currentView;

 private:
  std::vector<Ref<ViewObject>> viewObjects;  // From left to right.
  float startPoint = 0, stopPoint = 0;
};

void ViewObject::OnStart() {
  if (!objectManager) objectManager = Object().GetInParents<ViewObjectManager>();
}

void ViewObject::OnUpdate() {
  if (!objectManager || !objectManager->Recycling()) return;
  if (IsExitingView()) {
    viewable = false;
    objectManager->LeavingView(*this);
  }
  SetEnteringView();
}

// Scrolls its sprite's picture sideways.
class MovingBackground final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<MovingBackground>& schema) {
    schema.Field("scrollSpeed", &MovingBackground::scrollSpeed)
        .Field("layerName", &MovingBackground::layerName)
        .Rule("expected a sprite beside it",
              [](const MovingBackground& self) { return bool(self.Get<Engine::SpriteRenderer>()); });
  }

 private:
  void OnWake() override {
    r = Get<Engine::SpriteRenderer>();
    r->sortingLayer = layerName.value_or(r->sortingLayer);
    savedOffset = r->textureOffset;
  }
  void OnUpdate() override { r->textureOffset.x = Engine::Repeat(Now() * scrollSpeed, 1); }
  void OnDisable() override { r->textureOffset = savedOffset; }

  float scrollSpeed = 3;  // The picture's widths in a second.
  std::optional<Engine::SortingLayer> layerName;

  Ref<Engine::SpriteRenderer> r;
  Vec2 savedOffset;
};

// Sets off to the left, bobbing if it is told to, when the camera comes near.
class MoveOnCam final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<MoveOnCam>& schema) {
    schema.Field("playerOffset", &MoveOnCam::playerOffset)
        .Field("cameraOffset", &MoveOnCam::cameraOffset)
        .Field("stopAfter", &MoveOnCam::stopAfter)
        .Field("speed", &MoveOnCam::speed)
        .Field("top", &MoveOnCam::top)
        .Field("bottom", &MoveOnCam::bottom)
        .Field("vSpeed", &MoveOnCam::vSpeed)
        .Field("wobble", &MoveOnCam::wobble)
        .Operation("SetTopAndBottom", &MoveOnCam::SetTopAndBottom);
  }

  void SetTopAndBottom(Vec2 position) {
    top += position.y;
    bottom += position.y;
  }

 private:
  void OnWake() override {
    if (playerOffset != 0) cameraOffset = 0;
  }

  void OnStart() override {
    if (Game().CurrentScene() == Scenes::TUTORIAL) cam = Engine::Scenes().Find("Camera");
    if (!cam && Game().camera) cam = Game().camera->Object();
    triggerPositionX = Position().x - cameraOffset;
    stopPositionX = Position().x - stopAfter;
  }

  void OnUpdate() override {
    if (!cam || cam->Position().x <= triggerPositionX || Position().x <= stopPositionX) return;
    const float step = speed * DeltaTime();
    float bob = 0;
    // It turns at each limit, and moves on the next frame.
    if (vSpeed > 0 && goingUp) {
      Position().y < top ? void(bob = step) : void(goingUp = false);
    } else if (vSpeed > 0) {
      Position().y > bottom ? void(bob = -step) : void(goingUp = true);
    }
    Object().Move({-step, bob + std::exchange(wobble, -wobble)});
  }

  float playerOffset = 1000;  // Unless it is 0, it sets the camera's to 0 as it wakes.
  float cameraOffset = 1500, stopAfter = 2500, speed = 1000;
  float top = 0, bottom = 0, vSpeed = 0, wobble = 0;

  Ref<Engine::SceneObject> cam;
  float triggerPositionX = 0, stopPositionX = 0;
  bool goingUp = true;
};

// Gives each of its children one of two ways of flapping.
class Seagulls final : public Engine::Component {
  void OnStart() override {
    for (const Engine::SceneObject* child : Object().Children()) {
      if (const auto animator = child->Get<Engine::Animator>())
        animator->SetInteger("Flap", Engine::VisualRandom().Range(0, 2));
    }
  }
};

// Keeps to the height of the last of its `changePoints` that it has reached.
class FindTheGround final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<FindTheGround>& schema) {
    schema.Field("changePoints", &FindTheGround::changePoints);
  }

 private:
  void OnLateUpdate() override {
    for (const Vec2& point : changePoints) {
      if (point.x <= Position().x) Object().SetPosition(Vec2(Position().x, point.y));
    }
  }

  std::vector<Vec2> changePoints;
};

}  // namespace
}  // namespace Vantor

void RegisterScrolling(Engine::Registry& registry) {
  registry.Add<Vantor::FindTheGround>("Vantor::FindTheGround");
  registry.Add<Vantor::MoveOnCam>("Vantor::MoveOnCam");
  registry.Add<Vantor::MovingBackground>("Vantor::MovingBackground");
  registry.Add<Vantor::Seagulls>("Vantor::Seagulls");
  registry.Add<Vantor::ViewObject>("Vantor::ViewObject");
  registry.Add<Vantor::ViewObjectManager>("Vantor::ViewObjectManager");
}
