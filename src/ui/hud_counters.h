#pragma once

#include "engine/scene/component.h"

namespace Vantor {

// Marks the label of the player's total tokens. A TokenCount beside it does the writing, so the game
// manager's call each frame leaves it nothing to do.
class UpdateTotalTokens final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<UpdateTotalTokens>& schema) {
    schema.Operation("UpdateTotal", &UpdateTotalTokens::UpdateTotal);
  }

  void UpdateTotal() {}

 private:
  void OnStart() override;
};

}  // namespace Vantor
