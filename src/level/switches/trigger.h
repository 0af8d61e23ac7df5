#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "level/interfaces.h"

namespace Vantor {

// An area that sets off its targets when the player enters it.
class Trigger : public Engine::Component {
 public:
  static void Describe(Engine::Schema<Trigger>& schema);

  void TriggerIt();

 protected:
  // Runs before each firing, so that a subclass can choose the target.
  virtual void Setup() {}

  Engine::Ref<Engine::SceneObject> target;
  std::string scriptName;
  bool once = false;

 private:
  void OnTriggerEnter(Engine::Collider& other) override;
  Engine::Routine TriggerSoon();
  void SetScripts();

  std::vector<Engine::Ref<Engine::SceneObject>> targets;
  float delay = 0;
  bool sound = false;

  std::vector<Engine::Ref<ITriggerable>> scripts;
};

}  // namespace Vantor
