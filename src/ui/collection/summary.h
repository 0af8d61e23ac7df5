#pragma once

#include <array>
#include <string>

#include "engine/ui/text.h"
#include "models/level.h"

namespace Builder {

// What the host says about one level: one of its own messages, or a shared one filled in for the run.
class MessagePage final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<MessagePage>& schema);

  void Show(const Models::Level& level);
  void Set(const Models::Level& level, bool state);
  void Hide(const Models::Level& level) { Set(level, false); }
  void DisplayInitialGold(bool state) { initialGold->SetActive(state); }

  Engine::Ref<Engine::SceneObject> genericRetry, genericReplay;

 private:
  Engine::Ref<Engine::SceneObject> MessageFor(const Models::Level& level) const;
  void SetReplayMessage(const Models::Level& level);
  void SetRetryMessage(const Models::Level& level);
  void WriteRetry(const std::string& text) const;

  // With the missing item's title and type.
  static const std::array<const char*, 4> retryMessageSingles;
  // With the number missing, and the first one's title and type.
  static const std::array<const char*, 3> retryMessageMultiples;

  Engine::Ref<Engine::SceneObject> initial, initialGold, retry, retryGold;
};

// The panel that sums up the level just won, once its gold is on the shelves.
class LevelEndSummary final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<LevelEndSummary>& schema);

  void SetTotals(int vhs, int cassette, int cartridge);
  void ShowButtons();
  void Replay() const;
  // Puts the message away and offers the next level.
  void Next();
  void HideMessage();
  // Each load of the menu builds the panel anew, so there is never anything to clear.
  void Clear() {}
  static void RollCredits();

  int vhsCount = 0, cassetteCount = 0, cartridgeCount = 0;

 private:
  void OnStart() override;
  void SetGold();
  void SetMessage();
  // Hide or show a button a moment later.
  Engine::Routine HideIn(Engine::Ref<Engine::SceneObject> button, float seconds);
  Engine::Routine ShowIn(Engine::Ref<Engine::SceneObject> button, float seconds);

  Engine::Ref<Engine::SceneObject> replayButton, playButton, nextButton;
  Engine::Ref<Engine::SceneObject> messagePageObject, goldObject, genericMessages;
  Engine::Ref<Engine::Text> highScore, levelObject;

  Models::Level level;
  Engine::Ref<MessagePage> messagePage;
};

}  // namespace Builder
