#pragma once

#include "core/time_keeper.h"
#include "engine/scene/component.h"

namespace Engine {
class Text;
}

namespace Vantor {

class Countdown;
class Player;

// The content of the continue panel, with the operations of its buttons.
class Continue final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<Continue>& schema);

  // Plays again, and the next two deaths reload without asking.
  void Yes();
  void Retry();
  void No();
  void Skip();

 private:
  void OnStart() override;
  void OnEnable() override;
  // Blanks the panel and ends the run, for the scene that is about to load.
  void Leave();
  void HideStuff();

  bool hasTitle = true;
  Engine::Ref<Countdown> countdown;
  // Its children "1", "2" and "3" show how many skips are left.
  Engine::Ref<Engine::SceneObject> skip;
  Engine::Ref<Player> player;
  Engine::Ref<Engine::Text> title;
};

// The continue panel's count, which runs in real seconds and gives up at 0.
class Countdown final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<Countdown>& schema);

  void Restart(float seconds);

 private:
  void OnStart() override;
  void OnUpdate() override;
  void Show(float seconds);

  Engine::Ref<Engine::Text> text;
  float timer = 10;
  // Carries the Continue, whose No the count calls when it runs out.
  Engine::Ref<Engine::SceneObject> continuePanel;
  // Undoes the almost-freeze that holds the game behind the panel, so the count runs in real seconds. A
  // pause stops it, and normal time would run it out at once.
  float factor = 1 / TimeKeeper::freezeFactor;
  float nextClick = 0;
  Engine::Ref<Continue> con;
};

}  // namespace Vantor
