// Things that flash, blink, flicker and darken.

#include "core/game_manager.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/ui/image.h"
#include "level/base.h"
#include "level/effects/blinker.h"
#include "level/effects/components.h"
#include "level/effects/fade.h"

using Engine::Ref;
using Engine::SpriteRenderer;

namespace {}  // namespace

namespace Builder {
namespace {

// Inverts its sprite's colour on and off, a frame at a time.
class Flash final : public Base {
 public:
  static void Describe(Engine::Schema<Flash>& schema) {
    schema.Field("times", &Flash::times, Engine::NotNegative()).Operation("FlashSprite", &Flash::FlashSprite);
  }

  void FlashSprite() { flash = true; }

 private:
  // From here on `times` counts inversions, two for each flash asked for.
  void OnWake() override { times = _times = 2 * times; }

  void OnUpdate() override {
    const auto r = flash ? Get<SpriteRenderer>() : nullptr;
    if (!r) return;
    if (times > 0) {
      r->color = {1 - r->color.r, 1 - r->color.g, 1 - r->color.b, 1};
      --times;
    }
    if (times == 0) {
      times = _times;
      flash = false;
    }
  }

  int times = 3;
  bool flash = false;
  int _times = 0;
};

// Swings its sprite's alpha between 0.3 and 0.8.
class Flicker final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<Flicker>& schema) { schema.Field("rate", &Flicker::rate); }

 private:
  void OnStart() override { r = Get<SpriteRenderer>(); }
  void OnUpdate() override {
    if (r) r->color.a = 0.3f + Engine::PingPong(Now() * rate, 0.5f);
  }

  float rate = 3;
  Ref<SpriteRenderer> r;
};

// Glows like a phosphor screen: a new brightness in every frame that it is in view.
class RandomGreen final : public Base {
 public:
  static void Describe(Engine::Schema<RandomGreen>& schema) {
    schema.Field("freq", &RandomGreen::freq)
        .Field("whiteIsTheNewGreen", &RandomGreen::whiteIsTheNewGreen)
        .Field("ignoreView", &RandomGreen::ignoreView);
  }

 private:
  void OnStart() override {
    r = Get<SpriteRenderer>();
    _freq = freq;
  }
  void OnUpdate() override {
    freq -= DeltaTime();
    if (!r || !(InView() || (ignoreView && freq < 0))) return;
    const float green = Engine::VisualRandom().Range(0.5f, 2.0f), others = whiteIsTheNewGreen ? green : 0;
    r->color = {others, green, others, 1};
    freq = _freq;
  }

  // Out of view, the seconds between changes, counted down.
  float freq = 0.1f;
  bool whiteIsTheNewGreen = false, ignoreView = false;

  Ref<SpriteRenderer> r;
  float _freq = 0;
};

// Shows its image for `durationOff` and hides it for `durationOn`: the names tell what ends each phase.
class ToggleImage final : public Vantor::Blinker {
 public:
  ToggleImage() : Blinker(0) {}
  static void Describe(Engine::Schema<ToggleImage>& schema) {
    schema.Field("durationOn", &ToggleImage::on).Field("durationOff", &ToggleImage::off);
  }

 private:
  void OnStart() override {
    Blinker::OnStart();
    image = Get<Engine::Image>();
  }

  void OnUpdate() override {
    if (!image) return;
    if (off > 0) {
      off -= DeltaTime();
      if (off <= 0) image->SetEnabled(false);
    } else if (on > 0) {
      on -= DeltaTime();
    } else {
      image->SetEnabled(true);
      WindUp();
    }
  }

  Ref<Engine::Image> image;
};

}  // namespace
}  // namespace Builder

namespace Vantor {
namespace {

// Fades out when the player first touches it.
class TouchFade final : public Engine::Component {
  void OnTriggerEnter(Engine::Collider& other) override {
    const auto fade = other.HasTag(Tags::PLAYER) ? Get<Builder::Fade>() : nullptr;
    if (fade && !std::exchange(ran, true)) fade->AlphaOut();
  }

  bool ran = false;
};

// Switches its light and some other objects off and on.
class Flash final : public Blinker {
 public:
  Flash() : Blinker(1) {}
  static void Describe(Engine::Schema<Flash>& schema) {
    schema.Field("onTime", &Flash::on).Field("offTime", &Flash::off).Field("others", &Flash::others);
  }

 private:
  void OnWake() override { light = Get<Engine::Light>(); }

  void OnStart() override {
    Blinker::OnStart();
    on = 0;
  }

  void OnUpdate() override {
    if (Spent()) return WindUp();
    if (on > 0) {
      Show(true);
      on -= DeltaTime();
    } else if (off > 0) {
      off -= DeltaTime();
      Show(false);
    }
  }

  void Show(bool lit) {
    if (light) light->SetEnabled(lit);
    for (const auto& other : others) {
      if (other) other->SetActive(lit);
    }
  }

  std::vector<Ref<Engine::SceneObject>> others;
  Ref<Engine::Light> light;
};

// Switches its sprite off and on.
class Blink final : public Blinker {
 public:
  Blink() : Blinker(1) {}
  static void Describe(Engine::Schema<Blink>& schema) {
    schema.Field("on", &Blink::on).Field("off", &Blink::off);
  }

 private:
  void OnWake() override { r = Get<SpriteRenderer>(); }

  void OnStart() override {
    Blinker::OnStart();
    if (r) r->SetEnabled(false);
  }

  void OnUpdate() override {
    if (!r) return;
    if (const auto shown = OffThenOn()) r->SetEnabled(*shown);
  }

  Ref<SpriteRenderer> r;
};

// Darkens what its object draws as the camera travels from one x to another, down to `endPercent` of its
// brightness.
class Darkness final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<Darkness>& schema) {
    schema.Field("startingPoint", &Darkness::startingPoint)
        .Field("endingPoint", &Darkness::endingPoint)
        .Field("endPercent", &Darkness::endPercent)
        .Rule("expected an endingPoint beyond the startingPoint, and not 0", [](auto& self) {
          return self.endingPoint != 0 && (self.startingPoint == 0 || self.endingPoint > self.startingPoint);
        });
  }

 private:
  void OnStart() override {
    renderer = Get<Engine::Renderer>();
    if (!renderer || !Game().camera) return SetEnabled(false);
    originalColor = renderer->color;
    if (startingPoint == 0) startingPoint = Game().camera->Position().x;
    if (endPercent > 1) endPercent /= 100;
  }

  // How far it is from one x to a later one; nothing back to front, and nothing from or to exactly 0.
  static float Distance(float start, float end) {
    return start >= end || start == 0 || end == 0 ? 0 : end - start;
  }

  void OnUpdate() override {
    const float x = Game().camera->Position().x;
    if (x < startingPoint || (endingPoint != 0 && x > endingPoint)) return;
    // Without a stretch to darken along, it stays as it is.
    const float stretch = Distance(startingPoint, endingPoint);
    if (stretch == 0) return;
    const float percent = 1 - Distance(startingPoint, x) / stretch;
    if (percent < endPercent) return;
    renderer->color = originalColor * Engine::Color{percent, percent, percent, 1};
  }

  float startingPoint = 0, endingPoint = 0, endPercent = 0;

  Ref<Engine::Renderer> renderer;
  Engine::Color originalColor;
};

// Shows its "Spotlight", except along one stretch, where its "Area Light" strobes instead.
class HorrorLighting final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<HorrorLighting>& schema) {
    schema.Field("strobeStart", &HorrorLighting::strobeStart)
        .Field("strobeEnd", &HorrorLighting::strobeEnd)
        .Field("strobeFrequency", &HorrorLighting::strobeFrequency)
        .Rule("expected the children 'Spotlight' and 'Area Light'",
              [](auto& self) { return self.Object().Find("Spotlight") && self.Object().Find("Area Light"); });
  }

 private:
  void OnStart() override {
    spotLight = Object().Find("Spotlight");
    areaLight = Object().Find("Area Light");
    spotLight->SetActive(true);
    areaLight->SetActive(false);
    _strobeFrequency = strobeFrequency;
    strobeFrequency = 0;
  }

  void OnUpdate() override {
    const bool strobing = strobeStart < Position().x && Position().x < strobeEnd;
    spotLight->SetActive(!strobing);
    if (!strobing) return areaLight->SetActive(false);
    if (strobeFrequency > 0) {
      strobeFrequency -= DeltaTime();
      return;
    }
    areaLight->SetActive(!areaLight->Active());
    strobeFrequency = _strobeFrequency;
  }

  float strobeStart = 0, strobeEnd = 0;
  // It counts down to each toggle.
  float strobeFrequency = 0.2f, _strobeFrequency = 0;

  Ref<Engine::SceneObject> spotLight, areaLight;
};

}  // namespace
}  // namespace Vantor

void RegisterFlashes(Engine::Registry& registry) {
  registry.Add<Builder::Flash>("Builder::Flash");
  registry.Add<Builder::Flicker>("Builder::Flicker");
  registry.Add<Builder::RandomGreen>("Builder::RandomGreen");
  registry.Add<Builder::ToggleImage>("Builder::ToggleImage");
  registry.Add<Vantor::Blink>("Vantor::Blink");
  registry.Add<Vantor::Darkness>("Vantor::Darkness");
  registry.Add<Vantor::Flash>("Vantor::Flash");
  registry.Add<Vantor::HorrorLighting>("Vantor::HorrorLighting");
  registry.Add<Vantor::TouchFade>("Vantor::TouchFade");
}
