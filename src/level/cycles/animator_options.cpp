// Components that hand a scene's values to animators.

#include "core/game_manager.h"
#include "engine/animation/animator.h"
#include "level/cycles/components.h"
#include "level/cycles/set_animator_option.h"
#include "level/viewed.h"
#include "level/zones/player_zone.h"

namespace Vantor {
namespace {

constexpr float SET_UP_SECONDS = 1;

// Keeps the animation of its child "Windows" in step with the train.
class SubwayTrainCar final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<SubwayTrainCar>& schema) {
    schema.Field("moving", &SubwayTrainCar::moving);
  }

  bool moving = false;

 private:
  void OnStart() override {
    if (const auto windows = Object().Find("Windows")) windowAnimator = windows->Get<Engine::Animator>();
  }

  void OnUpdate() override {
    if (windowAnimator) windowAnimator->SetBool("Moving", moving);
  }

  Engine::Ref<Engine::Animator> windowAnimator;
};

// Tells its cars whether they are under way.
class SubwayTrain final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<SubwayTrain>& schema) { schema.Field("moving", &SubwayTrain::moving); }

 private:
  void OnWake() override {
    for (const Engine::SceneObject* child : Object().Children()) {
      if (const auto car = child->Get<SubwayTrainCar>()) car->moving = moving;
    }
  }

  bool moving = false;
};

// Gives each row of a puzzle cube, its first three children, a random pattern.
class RubixSpin final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<RubixSpin>& schema) {
    schema.Rule("expected a child for each of three rows",
                [](auto& cube) { return cube.Object().ChildCount() >= ROWS; });
  }

 private:
  static constexpr int ROWS = 3, PATTERNS = 3;

  // Not on waking: the rows' animators wake after their parent, and start afresh when they do.
  void OnStart() override {
    for (int row = 0; row < ROWS; ++row) {
      const auto animator = Object().Child(row)->Get<Engine::Animator>();
      if (animator) animator->SetInteger("Pattern", Engine::VisualRandom().Range(0, PATTERNS));
    }
  }
};

}  // namespace

void SetAnimatorOption::Describe(Engine::Schema<SetAnimatorOption>& schema) {
  schema.Field("name", &SetAnimatorOption::name)
      .Field("paramType", &SetAnimatorOption::paramType)
      .Field("value", &SetAnimatorOption::value)
      .Field("boolValue", &SetAnimatorOption::boolValue)
      .Field("onScreenOnly", &SetAnimatorOption::onScreenOnly)
      .Field("wait", &SetAnimatorOption::wait)
      .Field("cam", &SetAnimatorOption::cam)
      .Field("mustBeActive", &SetAnimatorOption::mustBeActive)
      .Operation("SetValue", &SetAnimatorOption::SetValue)
      .Operation("TurnOn", &SetAnimatorOption::TurnOn)
      .Operation("TurnOff", &SetAnimatorOption::TurnOff);
}

void SetAnimatorOption::SetValue() {
  if (!anim || name.empty()) return;
  switch (paramType) {
    case AnimationParameterType::Integer:
      return anim->SetInteger(name, value);
    case AnimationParameterType::Boolean:
      return anim->SetBool(name, boolValue);
    case AnimationParameterType::Trigger:
      return anim->SetTrigger(name);
  }
}

void SetAnimatorOption::TurnOn() {
  if (col) col->SetEnabled(true);
}

void SetAnimatorOption::TurnOff() {
  if (col) col->SetEnabled(false);
}

// On waking, not at the start: a pooled collectable sets its value from its own start, which may come first.
void SetAnimatorOption::OnWake() {
  anim = Get<Engine::Animator>();
  col = Get<Engine::Collider>();
}

bool SetAnimatorOption::InView() const {
  return cam && Builder::OnScreen(Engine::Vec2(cam->WorldToViewport(Position())));
}

Engine::Routine SetAnimatorOption::SetUp() {
  co_await Engine::Seconds(SET_UP_SECONDS);
  if (!onScreenOnly) SetValue();
  if (onScreenOnly && !cam) cam = Game().camera;
  setup = true;
}

void SetAnimatorOption::OnUpdate() {
  if (!setup || (mustBeActive && !Object().ActiveInHierarchy())) return;
  if (onScreenOnly && InView() && wait <= 0) {
    SetValue();
    onScreenOnly = false;
  } else {
    wait -= DeltaTime();
  }
}

}  // namespace Vantor

void RegisterAnimatorOptions(Engine::Registry& registry) {
  registry.Add<Vantor::RubixSpin>("Vantor::RubixSpin");
  registry.Add<Vantor::SetAnimatorOption>("Vantor::SetAnimatorOption");
  registry.Add<Vantor::SubwayTrain>("Vantor::SubwayTrain");
  registry.Add<Vantor::SubwayTrainCar>("Vantor::SubwayTrainCar");
}
