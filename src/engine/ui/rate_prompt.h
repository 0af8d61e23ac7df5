#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace Engine {

class Text;

// Asks the player to rate the game, in a copy of the template `ui/rate-prompt`.
class RatePrompt final : public Component {
 public:
  struct Words {
    std::string title, message, rate, postpone;
    std::string reject;           // Without it there is no such button.
    std::function<void()> rated;  // Called once the player has gone to rate the game.
  };

  static void Describe(Schema<RatePrompt>& schema);
  static void Show(const Words& words);

  // Opens the store page. A copy of the game that has none says `noStoreNotice` instead.
  void Rate();
  void Close();

 private:
  Ref<Text> title, message;
  Ref<SceneObject> rateButton, postponeButton, rejectButton;
  std::string storePage, noStoreNotice;
  std::function<void()> rated;
};

}  // namespace Engine
