// The scene "Inventory": the browser, the plain list, and the button that leads there.

#include "core/game_manager.h"
#include "engine/audio/audio.h"
#include "engine/storage/preferences.h"
#include "engine/ui/layout.h"
#include "engine/ui/screens.h"
#include "ui/collection/media.h"
#include "ui/components.h"

using Models::CultureItem;
using Formats = CultureItem::Formats;

namespace Discography {
namespace {

// Shows the collected items of one year and one format, a page at a time.
class Manager final : public Base {
 public:
  // All that the screen has for one format. The children of the rack's "Slots" make a page.
  struct Shelf {
    static void Describe(Engine::Schema<Shelf>& schema) {
      schema.Field("format", &Shelf::format)
          .Field("button", &Shelf::button)
          .Field("count", &Shelf::count)
          .Field("rack", &Shelf::rack);
    }

    Formats format = Formats::VHS;
    Engine::Ref<Engine::SceneObject> button, rack;
    Engine::Ref<Engine::Text> count;
  };

  // The rule keeps ShelfOf(format) from being null when the screen opens. Slots() dereferences
  // that pointer without a test.
  static void Describe(Engine::Schema<Manager>& schema) {
    schema.Field("year", &Manager::year)
        .Field("format", &Manager::format)
        .Field("goldColor", &Manager::goldColor)
        .Field("shelves", &Manager::shelves)
        .Field("previous", &Manager::previous)
        .Field("next", &Manager::next)
        .Field("whenEmpty", &Manager::whenEmpty)
        .Rule("no shelf has the format that it opens on",
              [](const Manager& manager) { return manager.ShelfOf(manager.format) != nullptr; })
        .Operation("ChangeYear", &Manager::ChangeYear)
        .Operation("ChangeFormat", &Manager::ChangeFormat)
        .Operation("PageUp", &Manager::PageUp)
        .Operation("PageDown", &Manager::PageDown);
  }

  // Stays on the same page, so that years can be compared.
  void ChangeYear(const std::string& newYear) {
    year = newYear;
    // The totals depend on the year alone, so a change of format or page leaves them as they are.
    SetTotals();
    Turn();
  }

  void ChangeFormat(Formats newFormat) {
    // A format that no shelf has is ignored, which keeps `format` one that Slots() can look up.
    if (!ShelfOf(newFormat)) return;
    format = newFormat;
    // The offset counts items of the old format, and the new rack may have another number of
    // slots, so paging starts again at the first item.
    offset = 0;
    Turn();
  }

  // Goes on to later items. With 6 slots and 14 items the offset runs 0, 6, 12 and stops there,
  // since 12 + 6 is not below 14.
  void PageUp() {
    if (!HasNextPage()) return;
    offset += PerPage();
    Turn();
  }

  // The offset moves by whole pages and returns to 0 with a new format, so while a rack keeps its
  // number of slots the subtraction ends at 0 and not below.
  void PageDown() {
    if (offset == 0) return;
    offset -= PerPage();
    Turn();
  }

 private:
  void OnStart() override {
    Vantor::Game().StopMusic();
    Engine::Prefs().SetInt(Prefs::VISITED_DISCO, 1);
    ChangeYear(year);
    ChangeFormat(format);
  }

  // The common end of a change of year, format or page. Those fields must be set first, because
  // Load and KeepButtonsPressed read them.
  void Turn() {
    Engine::Audio().Play("Movement");
    Load();
    KeepButtonsPressed();
  }

  void SetTotals() {
    for (const Shelf& shelf : shelves)
      shelf.count->text = std::to_string(CultureItem::TotalCollectedForYear(year, shelf.format));
  }

  void Load() {
    const auto items = CultureItem::PlayerItems(year, format, offset, "funny_title", PerPage());
    const auto& slots = Slots();
    for (size_t i = 0; i < slots.size(); ++i) {
      // With 6 slots and 2 items, slots 0 and 1 are filled and 2 to 5 are hidden. Place, called by
      // Fill, makes a slot active again.
      i < items.size() ? Fill(*slots[i], items[i]) : slots[i]->SetActive(false);
    }
    for (const Shelf& shelf : shelves) shelf.rack->SetActive(shelf.format == format);
    previous->SetActive(offset != 0);
    next->SetActive(HasNextPage());
    if (whenEmpty) whenEmpty->SetActive(Collected() == 0);
  }

  void Fill(Engine::SceneObject& slot, const CultureItem& item) const {
    slot.Get<CultureItemMedia>()->Place(item);
    // White is set as well, because the slot is used again for other items and would keep the gold
    // tint.
    slot.GetInChildren<Engine::Image>()->color = item.gold_number != 0 ? goldColor : Engine::WHITE;
  }

  void KeepButtonsPressed() const {
    for (const Shelf& shelf : shelves) MarkTab(shelf.button, shelf.format == format);
    for (const std::string_view each : Models::YEARS) MarkTab(YearButton(each), each == year);
  }

  // The pointer leads into `shelves`, so it holds only while that vector is unchanged.
  const Shelf* ShelfOf(Formats wanted) const {
    const auto found = std::ranges::find(shelves, wanted, &Shelf::format);
    return found == shelves.end() ? nullptr : &*found;
  }

  const std::vector<Engine::SceneObject*>& Slots() const {
    return ShelfOf(format)->rack->Find("Slots")->Children();
  }

  int PerPage() const { return static_cast<int>(Slots().size()); }
  int Collected() const { return CultureItem::TotalCollectedForYear(year, format); }
  // A full last page has no next one: with 12 items and 6 slots, at offset 6, 12 < 12 is false.
  bool HasNextPage() const { return offset + PerPage() < Collected(); }

  std::string year = "1980";
  Formats format = Formats::VHS;
  Engine::Color goldColor{1, 0.92f, 0.7f, 1};
  std::vector<Shelf> shelves;
  Engine::Ref<Engine::SceneObject> previous, next, whenEmpty;
  int offset = 0;
};

}  // namespace
}  // namespace Discography

namespace Builder {
namespace {

// Lists the whole collection in its label, a line to an item, and makes the label as tall as the list.
class ShowCollection final : public Engine::Component {
  void OnStart() override {
    const auto items = CultureItem::FullCollection();
    std::string fullText;
    for (const CultureItem& item : items) {
      fullText += fmt::format("{}{} {} {}\n", item.level_number != 0 ? '*' : ' ', item.year,
                              item.DisplayFormat(), item.funny_title);
    }
    Engine::Text& label = *Get<Engine::Text>();
    label.SetText(std::move(fullText));
    // One line more than there are items, since the text ends in a line break. 20 items at font
    // size 10 and spacing 1.5 give 10 * 1.5 * 21 = 315.
    Get<Engine::Box>()->size.y = label.fontSize * label.lineSpacing * static_cast<float>(items.size() + 1);
  }
};

// A button that opens the collection.
class GoToCollection final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<GoToCollection>& schema) {
    schema.Operation("Go", &GoToCollection::Go);
  }

  static void Go() { Engine::Screens().SendEvent(Events::SHOW_COLLECTION); }
};

}  // namespace
}  // namespace Builder

// Manager, GoToCollection and ShowCollection sit in unnamed namespaces, so they have to be
// registered from this source file.
void RegisterCollectionBrowser(Engine::Registry& registry) {
  registry.Add<Builder::GoToCollection>("Builder::GoToCollection");
  registry.Add<Builder::ShowCollection>("Builder::ShowCollection");
  registry.Add<CultureItemMedia>("CultureItemMedia");
  registry.Add<Discography::Manager>("Discography::Manager");
  registry.Add<Discography::MediaDetails>("Discography::MediaDetails");
}
