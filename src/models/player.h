#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "models/base.h"
#include "models/culture_item.h"

namespace Models {

// What the main menu shows when it next loads.
enum class NextScreen {
  Inventory = -10,
  MainMenu = -1,
  MainMenu80 = 0,
  MainMenu81,
  MainMenu82,
  MainMenu83,
  MainMenu84,
  Inventory80 = 10,
  Inventory81,
  Inventory82,
  Inventory83,
  Inventory84,
};

// The player's place in the game, with the summaries of his collection that the menus show.
struct Player : Base {
  static constexpr const char* LOAD = "select * from players limit 1;";

  static void Describe(Engine::Columns<Player>& columns);

  static Player Load();
  static bool SkipLevel(int number);
  // These two go on to the main menu.
  static bool UnlockAllLevels();
  static bool ClearProgress();
  // Gives the save and the ability preferences the progress of a player who has just reached that level.
  static bool ReachLevel(int number);
  // Gives back, after the preferences were lost, the moves of the levels that are done. Each was earned as
  // its level began, and he has used it since.
  static void RegainAbilities(int topCompletedLevel);

  // The player level, 1 to 9, of someone whose top completed level is this.
  static int PlayerLevelAt(int topCompletedLevel);

  int CurrentLevelNumber() const;
  int PlayerLevel(int offset = 0) const { return PlayerLevelAt(top_completed_level_number + offset); }
  std::vector<std::string> YearsCompleted() const;

  void Initialize();
  void LoadItems();
  void UpdateItemCounts();
  void UpdateItemCounts(const std::string& year);
  bool HasOneOfEachItem(const std::string& year) const;

  NextScreen Screen() const { return static_cast<NextScreen>(next_screen); }
  bool Screen(NextScreen screen) const { return Screen() == screen; }
  // These write only the table: the record shows the new screen once it is loaded again.
  void SetNextScreen(NextScreen screen) const;
  void SetNextScreenToMainMenu() const { SetNextScreen(NextScreen::MainMenu); }
  void SetNextScreenToMainMenu(const std::string& year) const;

  void UpdateTokens(int acquired);
  void UpdateTutorialStatus(const std::string& status);
  void AddContinue();
  void RemoveContinue();

  int current_level_id = 0;
  int current_level_number = 0;
  int tokens = 0;
  int continues = 0;
  std::string tutorial_status;
  int top_completed_level_number = 0;
  int next_screen = 0;
  int player_level = 0;

  // The owned gold items, oldest first; by year they leave out those of the latest run.
  std::optional<std::vector<CultureItem>> items;
  std::map<std::string, std::vector<CultureItem>> itemsByYear;
  // The owned items of each year.
  std::map<std::string, int> vhsCounts;
  std::map<std::string, int> cassetteCounts;
  std::map<std::string, int> cartridgeCounts;
};

}  // namespace Models
