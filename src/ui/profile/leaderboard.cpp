#include "core/game_manager.h"
#include "engine/audio/audio.h"
#include "engine/ui/text.h"
#include "models/level_progress.h"
#include "ui/components.h"
#include "ui/discography.h"

namespace Discography {
namespace {

using Models::Level;
using Models::LevelProgress;
using Models::YEARS;

constexpr int ROWS = 5;
constexpr float TAP_VOLUME = 1.4f;

// Two decimals, and no lone zero before the point.
std::string TimeText(float seconds) {
  const std::string text = fmt::format("{:.2f}", seconds);
  return text.starts_with("0.") ? text.substr(1) : text;
}

// The five record tables of the profile, of which one shows at a time, and the years that they cover.
class Leaderboard final : public Base {
 public:
  // A panel, whose child "Data" holds the rows, and the highlight of its tab.
  struct Table {
    static void Describe(Engine::Schema<Table>& schema) {
      schema.Field("panel", &Table::panel).Field("selected", &Table::selected);
    }

    Engine::Ref<Engine::SceneObject> panel, selected;
  };

  static void Describe(Engine::Schema<Leaderboard>& schema) {
    schema.Field("scores", &Leaderboard::scores)
        .Field("times", &Leaderboard::times)
        .Field("memorabilia", &Leaderboard::memorabilia)
        .Field("years", &Leaderboard::years)
        .Field("gold", &Leaderboard::gold)
        .Operation("ShowScores", &Leaderboard::ShowScores)
        .Operation("ShowTimes", &Leaderboard::ShowTimes)
        .Operation("ShowMemo", &Leaderboard::ShowMemo)
        .Operation("ShowYears", &Leaderboard::ShowYears)
        .Operation("ShowGold", &Leaderboard::ShowGold)
        .Operation("TapYear", &Leaderboard::TapYear);
  }

  void ShowScores() { TapTable(scores); }
  void ShowTimes() { TapTable(times); }
  void ShowMemo() { TapTable(memorabilia); }
  void ShowYears() { TapTable(years); }
  void ShowGold() { TapTable(gold); }

  void TapYear(const std::string& year) {
    Engine::Audio().Play("Movement", TAP_VOLUME);
    if (!selectedYears.erase(year)) selectedYears.insert(year);
    MarkTab(YearButton(year), selectedYears.contains(year));
    LoadTotals();
  }

 private:
  using Years = std::vector<std::string>;

  // Set up as soon as it is shown rather than when it starts: a year can be tapped in the very frame that the
  // tab opens, before then.
  void OnWake() override {
    Activate(years);
    for (const std::string_view year : YEARS) {
      selectedYears.emplace(year);
      MarkTab(YearButton(year), true);
    }
    for (const Level& level : Level::LoadLevels()) levelNames[level.id] = level.ShortName();
    LoadTotals();
  }

  void TapTable(const Table& table) {
    Engine::Audio().Play("Movement", TAP_VOLUME);
    Activate(table);
  }

  void Activate(const Table& shown) {
    for (const Table* table : {&scores, &times, &memorabilia, &years, &gold}) {
      table->panel->SetActive(table == &shown);
      table->selected->SetActive(table == &shown);
    }
  }

  // With no year selected the tables stay as they were.
  void LoadTotals() {
    if (selectedYears.empty()) return;
    const Years chosen(selectedYears.begin(), selectedYears.end());
    LoadHighScores(chosen);
    LoadTopCollections(chosen);
    LoadTopTimes(chosen);
    LoadYears();
    LoadGold(chosen);
  }

  void LoadHighScores(const Years& chosen) {
    Fill(scores, LevelProgress::HighScores(chosen, ROWS),
         [&](const LevelProgress& run) { return Line(run.level_id, run.score); });
  }

  void LoadTopCollections(const Years& chosen) {
    Fill(memorabilia, LevelProgress::TopCollections(chosen, ROWS),
         [&](const LevelProgress& run) { return Line(run.level_id, run.items); });
  }

  void LoadTopTimes(const Years& chosen) {
    Fill(times, LevelProgress::TopTimes(chosen, ROWS),
         [&](const LevelProgress& run) { return Line(run.level_id, TimeText(run.completed_in)); });
  }

  // Every completed year, whichever are chosen.
  void LoadYears() {
    Fill(years, Vantor::Game().currentPlayer.YearsCompleted(), [](const std::string& year) {
      return fmt::format("  {}    {}\n", year, Level::SolidGold(year) ? "SAVED" : "FAIL");
    });
  }

  void LoadGold(const Years& chosen) {
    Fill(gold, Level::LoadGoldRemaining(chosen, ROWS),
         [&](const Level& level) { return Line(level.id, level.gold_remaining); });
  }

  std::string Line(int levelId, const auto& value) const {
    return fmt::format("{}{:>9}\n", levelNames.at(levelId), value);
  }

  static void Fill(const Table& table, const auto& rows, const auto& lineOf) {
    std::string text;
    for (const auto& row : rows) text += lineOf(row);
    table.panel->Find("Data")->Get<Engine::Text>()->SetText(std::move(text));
  }

  Table scores, times, memorabilia, years, gold;
  std::set<std::string> selectedYears;
  std::map<int, std::string> levelNames;  // By id.
};

}  // namespace
}  // namespace Discography

void RegisterLeaderboard(Engine::Registry& registry) {
  registry.Add<Discography::Leaderboard>("Discography::Leaderboard");
}
