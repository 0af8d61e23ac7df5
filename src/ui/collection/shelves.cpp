/*
 * Fills the shelves of each year with collected items and moves the view from year to year. On
 * waking, a year's component enters its shelves in the game manager and puts the items collected
 * before into their slots. A later call of Show drops new items into the slots after those, one by
 * one, and can end with the summary. Both go through TakeSlot, whose counters carry on from one
 * call to the next.
 */
#include "ui/collection/shelves.h"

#include "core/game_manager.h"
#include "engine/ui/screens.h"
#include "ui/collection/media.h"
#include "ui/collection/summary.h"
#include "ui/profile/player_level.h"

using Models::CultureItem;
using Models::YEARS;

namespace Vantor {
namespace {

constexpr float SUMMARY_DELAY = 1.5f;

using Shelves = std::map<std::string, Engine::Ref<Engine::SceneObject>>;

// Ties a format to its object names in the scene and to the game manager's map for it, so that
// OnWake and TakeSlot need no case for each format.
struct ShelfNames {
  CultureItem::Formats format;
  const char* shelf;
  const char* slot;  // Followed by its number, from 1.
  Shelves GameManager::*byYear;
};

constexpr ShelfNames SHELVES[] = {
    {CultureItem::Formats::VHS, "VHS Tapes", "VHS Tape", &GameManager::vhsTapes},
    {CultureItem::Formats::Cassette, "Cassettes", "Cassette", &GameManager::cassettes},
    {CultureItem::Formats::Cartridge, "Cartridges", "Cartridge", &GameManager::cartridges}};

}  // namespace

void RevealCultureItems::Describe(Engine::Schema<RevealCultureItems>& schema) {
  schema.Field("year", &RevealCultureItems::year)
      .Field("dropInRate", &RevealCultureItems::dropInRate, Engine::NotNegative())
      .Rule("its year must be one of the game's",
            [](const RevealCultureItems& shelf) { return std::ranges::count(YEARS, shelf.year) > 0; })
      .Operation("Hide", &RevealCultureItems::Hide);
}

// The shelves wake as their page is first shown, and the new items follow in the same frame. The summary
// waits for them.
void RevealCultureItems::OnWake() {
  Engine::Screens().Hide(Elements::INVENTORY_SUMMARY);
  // This must come before Show, as TakeSlot finds the shelves through these maps. Each map has one
  // entry for each year.
  for (const ShelfNames& names : SHELVES) (Game().*names.byYear)[year] = Object().Find(names.shelf);
  Game().revealCI[year] = this;
  // What was collected before drops onto the shelf at once.
  const float oldDropInRate = dropInRate;
  // ShowInAWhile multiplies by this rate when its body begins, so putting the old value back below
  // counts on Run taking a routine to its first wait at once.
  dropInRate = 0;
  Show(Game().currentPlayer.itemsByYear.at(year), false);
  dropInRate = oldDropInRate;
}

Engine::Ref<CultureItemMedia> RevealCultureItems::TakeSlot(CultureItem::Formats format) {
  const auto* names = std::ranges::find(SHELVES, format, &ShelfNames::format);
  if (names == std::end(SHELVES)) return nullptr;
  // A new counter starts at 0 and is raised before use, so the first tape goes to "VHS Tape 1". It
  // goes up even if no such slot is found.
  const std::string name = fmt::format("{} {}", names->slot, ++slotsUsed[format]);
  const Engine::Ref<Engine::SceneObject> shelf = (Game().*names->byYear)[year];
  const auto slot = shelf ? shelf->Find(name) : nullptr;
  return slot ? slot->Get<CultureItemMedia>() : nullptr;
}

void RevealCultureItems::Show(const std::vector<CultureItem>& items, bool showSummary) {
  int position = 0;
  for (const CultureItem& item : items) {
    // Items without a slot are counted too, so they leave a gap in the sequence. At a rate of 0.5,
    // three items are due after 0.5, 1 and 1.5 seconds, and the summary after 1.5 + 1.5 = 3.
    ++position;
    if (const auto slot = TakeSlot(item.Format())) Run(ShowInAWhile(slot, item, position, showSummary));
  }
  if (showSummary) Run(ShowSummary(position));
}

// The slot and the item are taken by value, because the routine goes on after the loop in Show,
// and perhaps the caller's list, has gone.
Engine::Routine RevealCultureItems::ShowInAWhile(Engine::Ref<CultureItemMedia> slot, CultureItem item,
                                                 int position, bool playSound) {
  co_await Engine::Seconds(dropInRate * static_cast<float>(position));
  slot->Show(item, playSound);
}

Engine::Routine RevealCultureItems::ShowSummary(int count) {
  co_await Engine::Seconds(dropInRate * static_cast<float>(count) + SUMMARY_DELAY);
  const Models::RunCounts run = Models::RunCounts::Of(Game().itemsCollected);
  // The totals are set before the screen is shown. The summary and the player level may each be
  // absent.
  if (const auto summary = Game().LES()) summary->SetTotals(run.vhsTapes, run.cassettes, run.cartridges);
  Engine::Screens().Show(Elements::INVENTORY_SUMMARY);
  if (Game().playerLevel) Game().playerLevel->Show(true);
}

void RevealCultureItems::Hide() {
  for (const auto& slot : Object().GetAllInChildren<CultureItemMedia>()) slot->Hide();
}

}  // namespace Vantor

namespace Builder {

void InventoryCam::Describe(Engine::Schema<InventoryCam>& schema) {
  schema.Field("view", &InventoryCam::view)
      .Field("yearPositions", &InventoryCam::yearPositions)
      .Rule("it needs a view, and a position for each year",
            [](const InventoryCam& cam) { return cam.view && cam.yearPositions.size() == YEARS.size(); })
      .Operation("SetYear", &InventoryCam::SetYear);
}

void InventoryCam::SetYear(const std::string& year) {
  const auto found = std::ranges::find(YEARS, year);
  // The two lists run in parallel: the third year in YEARS uses the third position. An unknown
  // year leaves the view where it is.
  if (found != YEARS.end()) view->SetLocalPosition(yearPositions[found - YEARS.begin()]);
}

}  // namespace Builder
