/*
 * Puts together a short spoken message from random phrases and fixed sample data, and writes it to
 * the log when the component starts. Setup runs the steps in order: it sets the two flags,
 * SetupData fills in the names, BuildMessages joins the sentences in `message1`, and
 * UpdateMessages logs them. The steps pass nothing to one another but work on the same fields, so
 * their order matters.
 */
#include "engine/scene/component.h"
#include "ui/components.h"

namespace Builder {
namespace {

constexpr const char* P_SALUTATIONS[] = {"Hey Champ!", "Well done!", "Way to go!"};
constexpr const char* M_SALUTATIONS[] = {"Welcome back", "Hey Bro"};
constexpr const char* SOLID_GOLD_LINES[] = {"Nice work capturing all the gold on",
                                            "Good job grabbing the gold for", "Solid gold work on"};
// These follow a comma and get their full stop from the format string, so they start in lower case
// and end without punctuation.
constexpr const char* MISSED_GOLD_LINES[] = {"but left a few items on the table",
                                             "but missed a few gold items", "but left some key items behind"};

// What he talks about while he rehearses: one level, and the favourites he would name.
constexpr const char* SAMPLE_LEVEL = "Ocean Drive";
// Singular, because BuildMessages adds the "s": "one of my favorite cassettes, Surf Static."
constexpr const char* SAMPLE_FORMAT = "cassette";
constexpr const char* SAMPLE_FAVOURITE = "Surf Static";
constexpr const char* SAMPLE_YEAR = "1980";
constexpr const char* SAMPLE_MISSING = "Boombox Sunrise";

// The host's rehearsal: he composes a message on a sample run, and says it only to the log.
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
    // Both flags are set here, so values given through the schema do not affect what Setup
    // composes.
    firstTime = true;
    solidGold = true;
    SetupData();
    BuildMessages();
    UpdateMessages();
  }

  // Nothing calls it yet: the scenario is the sample's.
  void DetermineScenario() {
    firstTime = true;
    solidGold = true;
  }

  void SetupData() {
    levelName = SAMPLE_LEVEL;
    format = SAMPLE_FORMAT;
    itemName = SAMPLE_FAVOURITE;
  }

  void BuildMessages() {
    message1 += fmt::format("{}\n\n", solidGold ? Rnd(P_SALUTATIONS) : Rnd(M_SALUTATIONS));
    if (solidGold) {
      message1 += fmt::format("{} {}.\n\n", Rnd(SOLID_GOLD_LINES), levelName);
      message1 += fmt::format("You even managed to pick up one of my favorite {}s, {}.", format, itemName);
      // A solid gold message ends here, as the sentences below speak of gold left behind.
      return;
    }
    message1 += firstTime ? fmt::format("You made it through {}, {}.", levelName, Rnd(MISSED_GOLD_LINES))
                          : fmt::format("You finished {} again, {}.", levelName, Rnd(MISSED_GOLD_LINES));
    message1 += fmt::format("You won't save {} without picking up {}...", SAMPLE_YEAR, SAMPLE_MISSING);
  }

  void UpdateMessages() const { Engine::Log::Message("{}", message1); }

 private:
  void OnStart() override { Setup(); }

  // Taking a span lets one function serve phrase lists of different lengths.
  static const char* Rnd(std::span<const char* const> lines) { return Engine::VisualRandom().Pick(lines); }

  bool solidGold = true, firstTime = true;
  std::string levelName, format, itemName;
  std::string message1;
};

}  // namespace
}  // namespace Builder

void RegisterHost(Engine::Registry& registry) { registry.Add<Builder::TavoTheMan>("Builder::TavoTheMan"); }
