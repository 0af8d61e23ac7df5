#include "core/game_manager.h"
#include "engine/scene/component.h"
#include "ui/components.h"

namespace Builder {
namespace {

constexpr const char* P_SALUTATIONS[] = {"Hey Champ!", "Well done!", "Way to go!"};
constexpr const char* M_SALUTATIONS[] = {"Welcome back", "Hey Bro"};
constexpr const char* SOLID_GOLD_LINES[] = {"Nice work capturing all the gold on",
                                            "Good job grabbing the gold for", "Solid gold work on"};
constexpr const char* MISSED_GOLD_LINES[] = {"but left a few items on the table",
                                             "but missed a few gold items", "but left some key items behind"};

// The format as the host names it, in the plural with an "s".
const char* Spoken(Models::CultureItem::Formats format) {
  switch (format) {
    case Models::CultureItem::Formats::VHS:
      return "VHS tape";
    case Models::CultureItem::Formats::Cartridge:
      return "cartridge";
    default:
      return "cassette";
  }
}

// The host's rehearsal: he composes a message about the run just finished, and says it only to the log.
// Before any level has been finished he has nothing to talk about, and keeps quiet.
class TavoTheMan final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<TavoTheMan>& schema) {
    schema.Field("solidGold", &TavoTheMan::solidGold)
        .Field("firstTime", &TavoTheMan::firstTime)
        .Operation("Setup", &TavoTheMan::Setup)
        .Operation("DetermineScenario", &TavoTheMan::DetermineScenario)
        .Operation("SetupData", &TavoTheMan::SetupData)
        .Operation("BuildMessages", &TavoTheMan::BuildMessages)
        .Operation("UpdateMessages", &TavoTheMan::UpdateMessages);
  }

  void Setup() {
    if (Vantor::Game().levelForSummary == 0) return;
    level = Models::Level::Load(Vantor::Game().levelForSummary);
    DetermineScenario();
    SetupData();
    if (itemName.empty()) return;
    BuildMessages();
    UpdateMessages();
  }

  void DetermineScenario() {
    solidGold = level.SolidGold();
    firstTime = level.wins <= 1;
  }

  // His favourite is the run's first gold item of the level; when gold was missed he names the first of it
  // instead. A run with no such item leaves him nothing to name.
  void SetupData() {
    levelName = level.name;
    itemName.clear();
    std::optional<Models::CultureItem> item;
    if (solidGold) {
      const auto& gold = Vantor::Game().goldItemsCollected;
      const auto found = std::ranges::find(gold, level.number, &Models::CultureItem::level_number);
      if (found != gold.end()) item = *found;
    } else if (level.gold_remaining > 0) {
      item = level.FirstMissingGold();
    }
    if (!item) return;
    format = Spoken(item->Format());
    itemName = item->funny_title;
  }

  void BuildMessages() {
    message1 += fmt::format("{}\n\n", solidGold ? Rnd(P_SALUTATIONS) : Rnd(M_SALUTATIONS));
    if (solidGold) {
      message1 += fmt::format("{} {}.\n\n", Rnd(SOLID_GOLD_LINES), levelName);
      message1 += fmt::format("You even managed to pick up one of my favorite {}s, {}.", format, itemName);
      return;
    }
    message1 += firstTime ? fmt::format("You made it through {}, {}.", levelName, Rnd(MISSED_GOLD_LINES))
                          : fmt::format("You finished {} again, {}.", levelName, Rnd(MISSED_GOLD_LINES));
    message1 += fmt::format("You won't save {} without picking up {}...", level.year, itemName);
  }

  void UpdateMessages() const { Engine::Log::Message("{}", message1); }

 private:
  void OnStart() override { Setup(); }

  static const char* Rnd(std::span<const char* const> lines) { return Engine::VisualRandom().Pick(lines); }

  Models::Level level;
  bool solidGold = true, firstTime = true;
  std::string levelName, format, itemName;
  std::string message1;
};

}  // namespace
}  // namespace Builder

void RegisterHost(Engine::Registry& registry) { registry.Add<Builder::TavoTheMan>("Builder::TavoTheMan"); }
