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
  void OnStart() override { _delay = delay; }
  void OnUpdate() override;
  void OnTriggerEnter(Engine::Collider& other) override;
  void SetScripts();

  std::vector<Engine::Ref<Engine::SceneObject>> targets;
  // Counted down in every frame, from the scene's value, which is kept.
  float delay = 0;
  bool sound = false;

  bool wasTriggered = false;  // A delayed firing waits.
  float _delay = 0;
  Engine::Ref<ITriggerable> script;  // The receiver on `target`, if it is set.
  std::vector<Engine::Ref<ITriggerable>> scripts;
};

}  // namespace Vantor
