#pragma once

#include "engine/scene/component.h"

namespace Builder {

// A stretch that begins at its object. Once the runner is inside, the view comes to rest on its middle and he
// turns back at either end, until the gate is gone.
class Arena final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<Arena>& schema);

 private:
  void OnUpdate() override;
  Engine::Routine Hold();

  float width = 1700;
  Engine::Ref<Engine::SceneObject> gate;
};

}  // namespace Builder
