// Components that change what is drawn in front of what.

#include "core/names.h"
#include "engine/effects/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "level/effects/components.h"

using Engine::Ref;
using Engine::SortingLayer;
using Engine::SpriteRenderer;

namespace Vantor {
namespace {

void Sort(Ref<Engine::Renderer> renderer, SortingLayer layer, int order) {
  if (renderer) std::tie(renderer->sortingLayer, renderer->order) = std::pair(layer, order);
}

// Sorts the particles beside it when it starts.
class FixParticleSystem final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<FixParticleSystem>& schema) {
    schema.Field("sortingLayerName", &FixParticleSystem::sortingLayerName)
        .Field("sortingOrder", &FixParticleSystem::sortingOrder);
  }

 private:
  void OnStart() override { Sort(Get<Engine::ParticleSystem>(), sortingLayerName, sortingOrder); }

  SortingLayer sortingLayerName = SortingLayer::Default;
  int sortingOrder = 0;
};

// Sorts what its object draws when it wakes.
class SetSortingLayer final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<SetSortingLayer>& schema) {
    schema.Field("particleSystem", &SetSortingLayer::particleSystem)
        .Field("layerName", &SetSortingLayer::layerName)
        .Field("order", &SetSortingLayer::order);
  }

 private:
  void OnWake() override {
    Sort(particleSystem ? Ref<Engine::Renderer>(Get<Engine::ParticleSystem>()) : Get<Engine::Renderer>(),
         layerName, order);
  }

  bool particleSystem = false;
  SortingLayer layerName = SortingLayer::Default;
  int order = 0;
};

}  // namespace
}  // namespace Vantor

namespace Builder {
namespace {

// An area that moves a sprite to another sorting layer when the player enters it.
class SetSortingLayer final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<SetSortingLayer>& schema) {
    schema.Field("go", &SetSortingLayer::go).Field("layerName", &SetSortingLayer::layerName);
  }

 private:
  void OnTriggerEnter(Engine::Collider& other) override {
    if (go && other.HasTag(Tags::PLAYER)) go->sortingLayer = layerName;
  }

  Ref<SpriteRenderer> go;
  SortingLayer layerName = SortingLayer::Default;
};

}  // namespace
}  // namespace Builder

void RegisterSorting(Engine::Registry& registry) {
  registry.Add<Vantor::FixParticleSystem>("Vantor::FixParticleSystem");
  registry.Add<Vantor::SetSortingLayer>("Vantor::SetSortingLayer");
  registry.Add<Builder::SetSortingLayer>("Builder::SetSortingLayer");
}
