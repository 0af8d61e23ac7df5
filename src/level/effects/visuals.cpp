// Effects that resize, redress, paint or shatter what an object draws.

#include "engine/animation/animator.h"
#include "engine/content/library.h"
#include "engine/render/mesh_explosion.h"
#include "engine/render/shapes.h"
#include "engine/render/sprite_renderer.h"
#include "level/effects/components.h"

using Engine::Ref;
using Engine::SpriteRenderer;

namespace {

// Closes in on a scale, ever more slowly.
class GettingBigger final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<GettingBigger>& schema) {
    schema.Field("targetScale", &GettingBigger::targetScale).Field("speed", &GettingBigger::speed);
  }

 private:
  void OnUpdate() override {
    Object().SetLocalScale(Engine::Lerp(Object().LocalScale(), targetScale, speed * DeltaTime()));
  }

  Engine::Vec3 targetScale;
  float speed = 0;
};

// Lets scenes set off its animation's splash.
class Splash final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<Splash>& schema) { schema.Operation("Now", &Splash::Now); }

  void Now() {
    if (const auto anim = Get<Engine::Animator>()) anim->SetTrigger("Splash");
  }
};

}  // namespace

namespace Builder {
namespace {

// Takes another scale after a delay.
class Rescale final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<Rescale>& schema) {
    schema.Field("scale", &Rescale::scale).Field("delay", &Rescale::delay);
  }

 private:
  void OnStart() override { Run(RescaleSoon()); }

  Engine::Routine RescaleSoon() {
    co_await Engine::Seconds(delay);
    Object().SetLocalScale(Engine::Vec3(scale, scale, 0));
  }

  float scale = 1, delay = 1;
};

// An enemy's shadow, which plays the enemy's animation and so must answer all of its events.
class Shadow final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<Shadow>& schema) {
    schema.Field("toggle", &Shadow::toggle)
        .Operation("Activate", &Shadow::Activate)
        .Operation("Deactivate", &Shadow::Deactivate)
        .Operation("Disable", &Shadow::Deactivate);
    for (const char* event : {"FlashSprite", "Fire", "Vulnerable"})
      schema.Operation(
          event, +[] {});
  }

  void Activate() { Show(true); }
  void Deactivate() { Show(false); }

 private:
  void Show(bool shown) {
    if (const auto r = toggle ? Get<SpriteRenderer>() : nullptr) r->SetEnabled(shown);
  }

  bool toggle = false;
};

}  // namespace
}  // namespace Builder

namespace Vantor {
namespace {

// Shows grey noise in its sprite's place. An animation may drive the origin and the scale.
class SpriteNoise final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<SpriteNoise>& schema) {
    schema.Field("pixWidth", &SpriteNoise::pixWidth, Engine::Positive())
        .Field("pixHeight", &SpriteNoise::pixHeight, Engine::Positive())
        .Field("xOrg", &SpriteNoise::xOrg)
        .Field("yOrg", &SpriteNoise::yOrg)
        .Field("scale", &SpriteNoise::scale)
        .Rule("expected a sprite beside it",
              [](const SpriteNoise& self) { return bool(self.Get<SpriteRenderer>()); });
  }

 private:
  void OnStart() override {
    noiseTex = std::make_shared<Engine::Texture>(pixWidth, pixHeight);
    r = Get<SpriteRenderer>();
    r->texture = noiseTex;
    CalcNoise();
  }

  // Painted afresh every frame, whether or not anything has changed; but, on purpose, only while a camera
  // sees it: a level has several screens, and painting the unseen ones too made its runs many times slower.
  void OnUpdate() override {
    if (r->IsVisible()) CalcNoise();
  }

  // Pixel (j, i) is the noise at (xOrg + scale * j / width, yOrg + scale * i / height).
  void CalcNoise() {
    std::vector<float> xs, ys;
    for (int j = 0; j < pixWidth; ++j)
      xs.push_back(xOrg + scale * static_cast<float>(j) / static_cast<float>(pixWidth));
    for (int i = 0; i < pixHeight; ++i)
      ys.push_back(yOrg + scale * static_cast<float>(i) / static_cast<float>(pixHeight));
    pix.resize(xs.size() * ys.size());
    Engine::PerlinNoise(xs, ys, pix);
    for (int i = 0; i < pixHeight; ++i) {
      for (int j = 0; j < pixWidth; ++j) {
        const float grey = pix[static_cast<size_t>(i * pixWidth + j)];
        noiseTex->SetPixel(j, i, {grey, grey, grey, 1});
      }
    }
    for (const int spot : {50, 310}) noiseTex->SetPixel(spot, spot, Engine::WHITE);
  }

  int pixWidth = 360, pixHeight = 360;
  float xOrg = 0, yOrg = 0, scale = 1;

  Ref<SpriteRenderer> r;
  std::shared_ptr<Engine::Texture> noiseTex;
  std::vector<float> pix;  // Kept from frame to frame, so as not to be made anew.
};

// Lights the line grid beside it in cyan, and tilts it until it lies like a floor.
class TimeGrid final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<TimeGrid>& schema) {
    schema.Field("lineWidth", &TimeGrid::lineWidth).Field("speed", &TimeGrid::speed);
  }

 private:
  // Of the rotation's x component, not of an angle.
  static constexpr float BACKWARD_LIMIT = 0.9f, FORWARD_LIMIT = 0.46f;

  void OnStart() override {
    const auto grid = Get<Engine::LineGrid>();
    if (!grid) return;
    grid->lineWidth = lineWidth;
    grid->color = {0, 1, 1, grid->color.a};
  }

  void OnUpdate() override {
    const float tilt = Object().Rotation().x;
    if (speed < 0 ? tilt > BACKWARD_LIMIT : tilt < FORWARD_LIMIT)
      Object().Rotate({speed * DeltaTime(), 0, 0});
  }

  float lineWidth = 7, speed = 4;
};

// Dresses the sprites on and under its object in those of the same names on the sheet "Sprites/<name>".
class SwapSpriteSheet final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<SwapSpriteSheet>& schema) {
    schema.Field("name", &SwapSpriteSheet::name)
        .Rule("expected the name of a sheet under art/Sprites",
              [](auto& self) { return !self.SubSprites().empty(); });
  }

 private:
  static std::string_view ShortName(Engine::Sprite sprite) {
    return std::string_view(sprite->name).substr(sprite->name.rfind('/') + 1);
  }
  const std::vector<Engine::Sprite>& SubSprites() const { return Engine::Content().Sheet("Sprites/" + name); }

  void OnWake() override {
    for (const Engine::Sprite sprite : SubSprites()) skins[ShortName(sprite)] = sprite;
    renderers = Object().GetAllInChildren<SpriteRenderer>();
  }

  void OnLateUpdate() override {
    for (const auto& renderer : renderers) {
      const auto skin = renderer && renderer->sprite ? skins.find(ShortName(renderer->sprite)) : skins.end();
      if (skin != skins.end()) renderer->sprite = skin->second;
    }
  }

  std::string name;
  std::map<std::string_view, Engine::Sprite> skins;
  std::vector<Ref<SpriteRenderer>> renderers;
};

// Shatters its object when its time is up.
class Explode3D final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<Explode3D>& schema) { schema.Field("timer", &Explode3D::timer); }

 private:
  void OnUpdate() override {
    timer -= DeltaTime();
    if (timer >= 0) return;
    if (const auto explosion = Get<Engine::MeshExplosion>()) explosion->Explode();
    Object().Destroy();
  }

  float timer = 0;
};

}  // namespace
}  // namespace Vantor

void RegisterVisuals(Engine::Registry& registry) {
  registry.Add<GettingBigger>("GettingBigger");
  registry.Add<Splash>("Splash");
  registry.Add<Builder::Rescale>("Builder::Rescale");
  registry.Add<Builder::Shadow>("Builder::Shadow");
  registry.Add<Vantor::Explode3D>("Vantor::Explode3D");
  registry.Add<Vantor::SpriteNoise>("Vantor::SpriteNoise");
  registry.Add<Vantor::SwapSpriteSheet>("Vantor::SwapSpriteSheet");
  registry.Add<Vantor::TimeGrid>("Vantor::TimeGrid");
}
