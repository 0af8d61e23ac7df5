#include "ui/hud_counters.h"

#include "core/game_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "player/player.h"
#include "ui/components.h"
#include "ui/play_time.h"

namespace Vantor {
namespace {

using Formats = Models::CultureItem::Formats;

// A label that follows one figure of the game, and keeps its text while there is none.
class Readout : public Engine::Component {
 protected:
  void OnUpdate() override {
    const std::optional<int> figure = Figure();
    if (figure && std::exchange(shown, figure) != figure) Get<Engine::Text>()->text = std::to_string(*figure);
  }

 private:
  virtual std::optional<int> Figure() const = 0;

  std::optional<int> shown;
};

// The run's items of one format.
class HudItemCount final : public Readout {
 public:
  static void Describe(Engine::Schema<HudItemCount>& schema) {
    schema.Field("format", &HudItemCount::format);
  }

 private:
  std::optional<int> Figure() const override {
    if (format == Formats::VHS) return Game().vhsCount;
    if (format == Formats::Cassette) return Game().cassetteCount;
    if (format == Formats::Cartridge) return Game().cartridgeCount;
    return std::nullopt;
  }

  Formats format = Formats::All;
};

// The run's tokens, or with `total` all that the player has saved.
class TokenCount final : public Readout {
 public:
  static void Describe(Engine::Schema<TokenCount>& schema) { schema.Field("total", &TokenCount::total); }

 private:
  std::optional<int> Figure() const override {
    return total ? Game().currentPlayer.tokens : Game().currentLevel.tokenCount;
  }

  bool total = false;
};

// The run's score.
class UpdateScore final : public Readout {
  std::optional<int> Figure() const override { return Game().currentLevel.score; }
};

// The runner's moves.
class MoveCount final : public Readout {
  std::optional<int> Figure() const override {
    return Game().playerScript ? std::optional(Game().playerScript->moves) : std::nullopt;
  }
};

// The runner's lives, looked at twice a second.
class ContinueCount final : public Readout {
  static constexpr float INTERVAL = 0.5f;

  void OnUpdate() override {
    if ((delay -= DeltaTime()) > 0) return;
    delay = INTERVAL;
    Readout::OnUpdate();
  }

  std::optional<int> Figure() const override {
    return Game().playerScript ? std::optional(Game().playerScript->lives) : std::nullopt;
  }

  float delay = 0;
};

// A bar that fills towards the next loot item.
class UpdateStopClock final : public Engine::Component {
  void OnWake() override { pie = Get<Engine::Bar>(); }
  void OnUpdate() override { pie->value = static_cast<float>(Game().currentLevel.PiePercent()); }

  Engine::Ref<Engine::Bar> pie;
};

// The play time, with hundredths.
class TimeCount final : public Engine::Component {
  void OnUpdate() override {
    if (Game().timer) Get<Engine::Text>()->text = Game().timer->DisplayTime();
  }
};

}  // namespace

void UpdateTotalTokens::OnStart() { Game().totalTokens = this; }

}  // namespace Vantor

void RegisterHudCounters(Engine::Registry& registry) {
  registry.Add<Vantor::ContinueCount>("Vantor::ContinueCount");
  registry.Add<Vantor::HudItemCount>("Vantor::HudItemCount");
  registry.Add<Vantor::MoveCount>("Vantor::MoveCount");
  registry.Add<Vantor::TimeCount>("Vantor::TimeCount");
  registry.Add<Vantor::TokenCount>("Vantor::TokenCount");
  registry.Add<Vantor::UpdateScore>("Vantor::UpdateScore");
  registry.Add<Vantor::UpdateStopClock>("Vantor::UpdateStopClock");
  registry.Add<Vantor::UpdateTotalTokens>("Vantor::UpdateTotalTokens");
}
