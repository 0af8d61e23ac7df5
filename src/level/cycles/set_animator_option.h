#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"

namespace Vantor {

// Sets one parameter of the animator beside it: a second after it starts, or from then on when first in view.
class SetAnimatorOption final : public Engine::Component {
 public:
  enum class AnimationParameterType { Integer, Boolean, Trigger };

  static void Describe(Engine::Schema<SetAnimatorOption>& schema);

  void SetValue();
  // The collider beside it, for the animation's events.
  void TurnOn();
  void TurnOff();
  bool InView() const;

  std::string name;
  AnimationParameterType paramType = AnimationParameterType::Integer;
  int value = 0;
  bool boolValue = false;

 private:
  void OnWake() override;
  void OnStart() override { Run(SetUp()); }
  void OnUpdate() override;
  Engine::Routine SetUp();

  bool onScreenOnly = false;
  float wait = 0;
  Engine::Ref<Engine::Camera> cam;
  bool mustBeActive = false;  // Then it counts and looks only while its object is active.
  Engine::Ref<Engine::Animator> anim;
  Engine::Ref<Engine::Collider> col;
  bool setup = false;
};

}  // namespace Vantor
