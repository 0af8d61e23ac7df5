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

// The host's rehearsal: he composes a message about a sample run, and says it only to the log.
class TavoTheMan final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<TavoTheMan>& schema) {
    schema.Field("solidGold", &TavoTheMan::solidGold).Field("firstTime", &TavoTheMan::firstTime);
  }

 private:
  void OnStart() override { Engine::Log::Message("{}", BuildMessages()); }

  std::string BuildMessages() const {
    std::string message = fmt::format("{}\n\n", solidGold ? Rnd(P_SALUTATIONS) : Rnd(M_SALUTATIONS));
    if (solidGold) {
      message += fmt::format("{} {}.\n\n", Rnd(SOLID_GOLD_LINES), levelName);
      return message +
             fmt::format("You even managed to pick up one of my favorite {}s, {}.", format, itemName);
    }
    message += firstTime ? fmt::format("You made it through {}, {}.", levelName, Rnd(MISSED_GOLD_LINES))
                         : fmt::format("You finished {} again, {}.", levelName, Rnd(MISSED_GOLD_LINES));
    return message + fmt::format("You won't save {} without picking up {}...", "1980", "Smooth Debt");
  }

  static const char* Rnd(std::span<const char* const> lines) { return Engine::VisualRandom().Pick(lines); }

  bool solidGold = true, firstTime = true;
  std::string levelName = "Ocean Drive", format = "cassette", itemName = "Gritty Pop";
};

}  // namespace
}  // namespace Builder

void RegisterHost(Engine::Registry& registry) { registry.Add<Builder::TavoTheMan>("Builder::TavoTheMan"); }
