// The game manager's lists of what the run has collected.

#include "core/game_manager.h"
#include "player/player.h"

namespace Vantor {
namespace {

constexpr float LOOT_PANEL_SECONDS = 5;
// The panel says "+100" all the same: the level adds those on top.
constexpr int EMPTY_POOL_POINTS = 85;

}  // namespace

void GameManager::ResetMemo() {
  itemsCollected.clear();
  goldItemsCollected.clear();
  UpdateCounts();
}

void GameManager::UpdateCounts() {
  // CountItem only adds, so the counts have to start from zero here.
  vhsCount = cassetteCount = cartridgeCount = 0;
  for (const Models::CultureItem& item : itemsCollected) CountItem(item.Format());
}

void GameManager::CountItem(Formats format) {
  if (format == Formats::VHS) ++vhsCount;
  if (format == Formats::Cassette) ++cassetteCount;
  if (format == Formats::Cartridge) ++cartridgeCount;
}

// Draws from the items of the level's year in the format asked for. The result is the drawn item's
// own format; MaxedOut tells the caller that there was nothing to draw and that points were given
// instead.
GameManager::Formats GameManager::GetLoot(Formats format) {
  const auto item = Models::CultureItem::GetRandom(currentLevel.year, format);
  if (!item) {
    WritePanel(Panels::LOW, LOOT_PANEL_SECONDS, "+100");
    currentLevel.AddScore(EMPTY_POOL_POINTS);
    return Formats::MaxedOut;
  }
  TakeItem(*item);
  return item->Format();
}

bool GameManager::GetSpecificLoot(Formats format, int index, int goldNumber) {
  auto item = Models::CultureItem::GoldForLevelNumber(currentLevel.year, format, currentLevel.number, index);
  if (!item) return false;
  // Set before the item goes into the lists, so that the entries in both carry the number.
  // TakeItem adds it to itemsCollected as well, which is why UpdateCounts includes gold items.
  item->gold_number = goldNumber;
  goldItemsCollected.push_back(*item);
  TakeItem(*item);
  return true;
}

void GameManager::TakeItem(const Models::CultureItem& item) {
  itemsCollected.push_back(item);
  item.UpdateDisplayCount();
  WritePanel(Panels::LOW, LOOT_PANEL_SECONDS, item.PickUpTitle());
}

// An empty result means that there is no player to ask, which is not the same as a player with
// both magnets off.
std::optional<Models::Host::Magnets> GameManager::PlayerMagnets() {
  if (!playerScript) return std::nullopt;
  return Magnets{.cassette = playerScript->magnetic_cassette, .vhs = playerScript->magnetic_vhs};
}

}  // namespace Vantor
