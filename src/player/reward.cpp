/*
 * Rolls random rewards and pays out those earned by kills. DisplayRandom lets the level record
 * choose the reward, then adds tokens, a continue or loot at once, with a sound and mostly a line
 * on the low panel.
 */
#include "player/reward.h"

#include "core/game_manager.h"
#include "core/names.h"
#include "engine/audio/audio.h"

namespace Vantor {
namespace {

constexpr int FEWEST_TOKENS = 2;
constexpr int MOST_TOKENS = 49;
constexpr float PANEL_TIME = 5;

}  // namespace

void SayLow(const std::string& text) { Game().WritePanel(Panels::LOW, PANEL_TIME, text); }

Rewards Reward::GetRandom() {
  static constexpr std::array POWER_UPS{Rewards::Turbo, Rewards::TimeBomb, Rewards::Rampage};
  // The upper limit is excluded, so 0 to 3 gives tokens (40%), 4 to 6 an item (30%), 7 a continue
  // (10%), and 8 or 9 one of the three power-ups (20%).
  const int tenths = Engine::Random().Range(0, 10);
  if (tenths < 4) return Rewards::Token;
  if (tenths < 7) return Rewards::Item;
  if (tenths < 8) return Rewards::Continue;
  return Engine::Random().Pick(POWER_UPS);
}

Rewards Reward::DisplayRandom(Models::Level::KillType killType) {
  GameManager& game = Game();
  if (game.CurrentScene() == Scenes::TUTORIAL) return Rewards::None;

  const Rewards reward = game.currentLevel.AddEnemy(killType);
  switch (reward) {
    case Rewards::Token: {
      const int tokens = Engine::Random().Range(FEWEST_TOKENS, MOST_TOKENS + 1);
      game.currentLevel.tokenCount += tokens;
      Engine::Audio().Play("Gold Coin");
      SayLow(fmt::format("+ {} TOKENS !!!", tokens));
      break;
    }
    case Rewards::Continue:
      Engine::Audio().Play("Collect Continue");
      game.currentPlayer.AddContinue();
      SayLow("+ 1 CONTINUE !!!");
      break;
    case Rewards::Item:
      Engine::Audio().Play("Collect Item");
      game.GetLoot(Models::CultureItem::Formats::All);
      break;
    case Rewards::None:
      break;
    // A power-up is only announced here; acting on it is left to the caller, through the returned
    // reward.
    default:
      Engine::Audio().Play("Power Up");
      game.ShowPanel(Panels::LOW, PANEL_TIME);
  }
  return reward;
}

}  // namespace Vantor
