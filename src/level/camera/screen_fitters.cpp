// Corrections for the shape and the resolution of the screen.

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "level/camera/components.h"

namespace {

constexpr float WIDE_ASPECT = 1.7f, SQUARISH_ASPECT = 1.5f;
constexpr float SQUARISH_GROWTH = 4.0f / 3, MIDDLING_GROWTH = 1.5f;

bool Squarish() { return Engine::Camera::Aspect() < SQUARISH_ASPECT; }

void GrowView(const Engine::SceneObject& object, float factor) {
  if (const auto camera = object.Get<Engine::Camera>()) camera->size *= factor;
}

// Scales its object so that each of `screenVerticalPixels` rows is a whole number of the screen's.
class PixelPerfectScale final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<PixelPerfectScale>& schema) {
    schema.Field("screenVerticalPixels", &PixelPerfectScale::screenVerticalPixels, Engine::Positive())
        .Field("preferUncropped", &PixelPerfectScale::preferUncropped);
  }

 private:
  void OnUpdate() override {
    const float height = Engine::Input().screenSize.y;
    if (height == screenPixelsY && currentCropped == preferUncropped) return;
    screenPixelsY = height;
    currentCropped = preferUncropped;
    const float ratio = height / static_cast<float>(screenVerticalPixels);
    // A screen shorter than the art still shows it, cropped, at one screen pixel a row.
    const float multiple = std::max(1.0f, preferUncropped ? std::floor(ratio) : std::ceil(ratio));
    Object().SetLocalScale(Engine::Vec3(multiple / ratio));
  }

  int screenVerticalPixels = 256;
  bool preferUncropped = true;
  // What it was last fitted to.
  float screenPixelsY = 0;
  bool currentCropped = false;
};

}  // namespace

namespace Vantor {
namespace {

// Pulls the camera beside it back on any screen narrower than a wide one.
class Letterbox final : public Engine::Component {
  void OnStart() override {
    if (Engine::Camera::Aspect() < WIDE_ASPECT)
      GrowView(Object(), Squarish() ? SQUARISH_GROWTH : MIDDLING_GROWTH);
  }
};

}  // namespace
}  // namespace Vantor

namespace Builder {
namespace {

// Pulls the camera beside it back on a squarish screen, where `resizeToOne` gets its full size.
class AdjustSizeForAspect final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<AdjustSizeForAspect>& schema) {
    schema.Field("resizeToOne", &AdjustSizeForAspect::resizeToOne);
  }

 private:
  void OnStart() override {
    if (!Squarish()) return;
    GrowView(Object(), SQUARISH_GROWTH);
    if (resizeToOne) resizeToOne->SetLocalScale(Engine::Vec3(1));
  }

  Engine::Ref<Engine::SceneObject> resizeToOne;
};

// Reframes the bomb-catching game on a squarish screen.
class AdjustKaboomCam final : public Engine::Component {
  static constexpr Engine::Vec3 SQUARISH_PLACE{0, 52, -12};

  void OnStart() override {
    if (Squarish()) Object().SetLocalPosition(SQUARISH_PLACE);
  }
};

}  // namespace
}  // namespace Builder

void RegisterScreenFitters(Engine::Registry& registry) {
  registry.Add<Builder::AdjustKaboomCam>("Builder::AdjustKaboomCam");
  registry.Add<Builder::AdjustSizeForAspect>("Builder::AdjustSizeForAspect");
  registry.Add<PixelPerfectScale>("PixelPerfectScale");
  registry.Add<Vantor::Letterbox>("Vantor::Letterbox");
}
