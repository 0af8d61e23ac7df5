#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "models/rewards.h"

namespace Vantor {

// Shows the HUD's banner for a power-up: its child that is named after the reward.
class PowerUpMessages final : public Engine::Component {
 public:
  void Show(Rewards reward);
  // Banners that are up stay up.
  void End();

 private:
  void OnStart() override;
  Engine::Routine Hide(Engine::Ref<Engine::SceneObject> banner);

  std::map<std::string, Engine::Ref<Engine::SceneObject>, std::less<>> messages;
  std::vector<Engine::RoutineHandle> hiders;
};

}  // namespace Vantor
