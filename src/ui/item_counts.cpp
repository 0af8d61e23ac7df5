#include "ui/item_counts.h"

#include "core/game_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Vantor {

using Formats = Models::CultureItem::Formats;

void ItemCount::Describe(Engine::Schema<ItemCount>& schema) {
  schema.Field("total", &ItemCount::total)
      .Field("format", &ItemCount::format)
      .Operation("ShowTotal", &ItemCount::ShowTotal);
}

void ItemCount::OnStart() {
  if (format == Formats::VHS) Game().vhsDisplayCount = this;
  if (format == Formats::Cassette) Game().cassetteDisplayCount = this;
  if (format == Formats::Cartridge) Game().cartridgeDisplayCount = this;
  ShowTotal(Game().currentWorld);
}

void ItemCount::ShowTotal(const std::string& year) {
  Get<Engine::Text>()->text = std::to_string(Count(year));
}

int ItemCount::Count(const std::string& year) const {
  if (!total) return static_cast<int>(Game().itemsCollected.size());
  if (format == Formats::All) return Models::CultureItem::TotalCollected();
  return Models::CultureItem::TotalCollectedForYear(year, format);
}

void ItemCountPercentage::Describe(Engine::Schema<ItemCountPercentage>& schema) {
  schema.Field("format", &ItemCountPercentage::format).Operation("SetupBar", &ItemCountPercentage::SetupBar);
}

void ItemCountPercentage::OnStart() {
  if (format == Formats::VHS) Game().vhsPercent = this;
  if (format == Formats::Cassette) Game().cassettePercent = this;
  if (format == Formats::Cartridge) Game().cartridgePercent = this;
  // The menu sets the bars up again for the year that it opens on.
  SetupBar(std::string(Models::YEARS.front()));
}

void ItemCountPercentage::SetupBar(const std::string& year) {
  Engine::Bar& bar = *Get<Engine::Bar>();
  bar.maximum = static_cast<float>(Models::CultureItem::TotalForYear(year, format));
  bar.value = static_cast<float>(Models::CultureItem::TotalCollectedForYear(year, format));
}

}  // namespace Vantor
