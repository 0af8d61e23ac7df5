/*
 * Checks that progress on disk survives restarts, damage, lack of space, a second copy of the game
 * and sudden kills. Each test starts with level 1 won and saved in a temporary folder. Restart
 * ends the game and starts it again on that folder; a bare call of Base::DB() then makes sure that
 * the save is open. Results are read from reloaded records and from the waiting notices. Forked
 * children end by a signal or _exit, since running the destructors would delete the folder they
 * share with the parent.
 */
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <random>
#include <sstream>

#include "engine/base/application.h"
#include "engine/storage/preferences.h"
#include "engine/ui/text.h"
#include "models/records_fixture.h"

namespace Models {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;

// A missing file and an empty one both give an empty string.
std::string Read(const fs::path& path) { return (std::ostringstream() << std::ifstream(path).rdbuf()).str(); }

// No file can grow while this lives.
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &before);
    // Only the soft limit drops, to 4096 bytes. The hard limit stays, so the destructor can raise
    // the soft one again without privileges.
    const rlimit full{4096, before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
  }
  ~FullDisk() {
    // The limit goes first: with the old handler back and the limit still in force, a write could
    // end the process.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, handler);
  }

 private:
  rlimit before{};
  // Initialised before the constructor's body sets the limit. With the signal ignored, a write
  // beyond the limit fails with an error, where the default action would kill the test.
  sighandler_t handler = std::signal(SIGXFSZ, SIG_IGN);
};

// A save on disk in which level 1 is solid gold.
class SaveTest : public RecordsTest {
 protected:
  SaveTest() {
    Restart();
    Win(1);
  }
  ~SaveTest() override {
    game.reset();
    fs::remove_all(folder);
  }

  void Restart() {
    game.reset();
    game.emplace(App::Options{.saveFolder = folder, .editor = true});
  }

  // Takes three gold items, where the level has them, and one cassette from the six tokens. The
  // result is false when the completion could not be saved.
  bool Win(int number) {
    run.Enter(number);
    if (!run.level.Minigame()) run.TakeAllGold();
    run.TakeTokens(6);
    return run.Finish();
  }

  void ExpectOnlyLevelOneSaved() {
    EXPECT_EQ(Player::Load().top_completed_level_number, 1);
    EXPECT_EQ(CultureItem::TotalCollected(), 4);
    EXPECT_EQ(Level::Load(2).gold_collected, 0);
    EXPECT_TRUE(Level::Load(3).Locked());
  }

  // The player reads the game's words, not SQLite's.
  static void ExpectOwnWords() {
    EXPECT_THAT(Engine::Notices().waiting, testing::Each(testing::AllOf(testing::Not(HasSubstr("database")),
                                                                        testing::Not(HasSubstr("I/O")))));
  }

  void ExpectLevelTwoRefused() {
    EXPECT_FALSE(Win(2));
    EXPECT_THAT(Engine::Notices().waiting, Contains(HasSubstr("could not be saved")));
    ExpectOwnWords();
    // The running level and its items must be taken back as well as the rows on disk, and no badge
    // may come from them.
    EXPECT_EQ(run.level.gold_collected, 0);
    EXPECT_EQ(run.items.front().amount, 0);
    EXPECT_THAT(Achievement::Check(2, 1, 1, 1), testing::IsEmpty());
    ExpectOnlyLevelOneSaved();
  }

  // Tells the parent through `ready` once the first completion is about to start.
  [[noreturn]] void PlayUntilKilled(int ready) {
    Restart();
    // The save has to be open before the pipe is closed, because the parent takes the closing as
    // its signal.
    Base::DB();
    close(ready);
    for (;;) {
      const int top = Player::Load().top_completed_level_number;
      // After the last level progress is cleared and play starts over, so a kill can hit the
      // clearing too. A refused save ends the child by itself, which the parent tells apart from
      // its own kill.
      if (!(top == LAST_LEVEL ? Player::ClearProgress() : Win(top + 1))) _exit(1);
    }
  }

  // The process id keeps test processes running side by side apart; a forked child inherits the
  // finished path and so shares the parent's folder.
  const fs::path folder = fs::temp_directory_path() / ("glorvane-save-test-" + std::to_string(getpid()));
  const fs::path file = folder / "progress.db";
};

TEST_F(SaveTest, ProgressOutlivesARestart) {
  Restart();
  ExpectOnlyLevelOneSaved();
  EXPECT_THAT(Engine::Notices().waiting, testing::IsEmpty());
}

TEST_F(SaveTest, ADamagedSaveIsSetAsideAndTheGameStartsAfresh) {
  const std::string sound = Read(file);
  // An empty file, two cut short, one of nothing but x, and one with bytes 8192 to 16383
  // overwritten. Each must be kept byte for byte under its own number, 1 to 5.
  const std::string damaged[] = {"", sound.substr(0, sound.size() / 2), sound.substr(0, sound.size() - 1),
                                 std::string(9000, 'x'),
                                 std::string(sound).replace(8192, 8192, 8192, '\xff')};
  for (const std::string& bytes : damaged) {
    game.reset();
    std::ofstream(file) << bytes;
    Restart();
    EXPECT_EQ(Player::Load().top_completed_level_number, 0);
    EXPECT_THAT(Engine::Notices().waiting, Contains(HasSubstr("progress.db.damaged-")));
    EXPECT_TRUE(Win(1));
  }
  for (std::size_t i = 0; i < std::size(damaged); ++i) {
    EXPECT_TRUE(Read(file.string() + ".damaged-" + std::to_string(i + 1)) == damaged[i]) << i;
  }
}

TEST_F(SaveTest, ASaveThatDoesNotFitTheGameIsSetAsideAndTheGameStartsAfresh) {
  const char* changes[] = {
      "ALTER TABLE levels DROP COLUMN gold_finishes",
      "DROP TABLE worlds",
      "DELETE FROM players",
      "DELETE FROM levels",
      "DELETE FROM levels WHERE number = 2",
      "DELETE FROM achievement_items WHERE achievement_id = (SELECT MIN(achievement_id) FROM "
      "achievement_items)",
      "PRAGMA user_version = 99",
  };
  for (const char* change : changes) {
    game.reset();
    // The temporary connection closes at the end of the statement, before the game opens the file.
    Engine::Sqlite(file).Execute(change);
    Restart();
    EXPECT_EQ(Player::Load().top_completed_level_number, 0) << change;
    EXPECT_THAT(Engine::Notices().waiting, Contains(HasSubstr("does not fit this version"))) << change;
    EXPECT_TRUE(Win(1)) << change;
    // Needs the rows of level 2 back, and leaves the top level at 2 for the check after the loop.
    EXPECT_TRUE(Win(2)) << change;
  }
  // One made before layouts were numbered is as good as new.
  game.reset();
  Engine::Sqlite(file).Execute("PRAGMA user_version = 0");
  Restart();
  EXPECT_EQ(Player::Load().top_completed_level_number, 2);
  EXPECT_THAT(Engine::Notices().waiting, testing::IsEmpty());
}

TEST_F(SaveTest, ASecondCopyOfTheGamePlaysFromACopyOfTheSaveAndLeavesTheFileToTheFirst) {
  Engine::Prefs().SetInt("first", 1);
  // Closed before the fork, because an SQLite connection must not be carried into a child process.
  game.reset();
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t first = fork();
  ASSERT_GE(first, 0);
  if (first == 0) {
    Restart();
    Base::DB();
    close(ready[1]);
    pause();
    _exit(0);
  }
  // The parent's own write end has to go, or read would wait forever. It returns 0, the end of the
  // stream, once the child has closed its end.
  close(ready[1]);
  char nothing;
  EXPECT_EQ(read(ready[0], &nothing, 1), 0);
  close(ready[0]);

  Restart();
  Base::DB();
  EXPECT_THAT(Engine::Notices().waiting, Contains(HasSubstr("already running")));
  EXPECT_EQ(Player::Load().top_completed_level_number, 1);
  EXPECT_EQ(Engine::Prefs().GetInt("first"), 1);
  EXPECT_TRUE(Win(2));
  Engine::Prefs().SetInt("second", 1);
  RunFrames(1);
  kill(first, SIGKILL);
  // Once the child has ended, its hold on the save is gone and the restart can open the file
  // itself.
  waitpid(first, nullptr, 0);

  Restart();
  ExpectOnlyLevelOneSaved();
  EXPECT_FALSE(Engine::Prefs().Has("second"));
  EXPECT_THAT(Engine::Notices().waiting, testing::IsEmpty());
}

TEST_F(SaveTest, AJournalLeftByAnotherDatabaseIsSetAsideUnplayed) {
  game.reset();
  const std::string other = folder / "other.db";
  {
    Engine::Sqlite database(other);
    // Without syncing, SQLite writes the journal's header complete from the start, so a copy taken
    // in mid-transaction is one that it would play back.
    database.Execute("PRAGMA synchronous = OFF");
    database.Execute("CREATE TABLE filler (bytes)");
    database.Execute("INSERT INTO filler VALUES (zeroblob(50000))");
    database.Execute("BEGIN");
    database.Execute("CREATE TABLE more (bytes)");
    database.Execute("UPDATE filler SET bytes = randomblob(60000)");
    // Has to happen before the transaction ends, which removes the journal. Under its new name
    // SQLite would take it for the save's own and write the other database's pages into the save.
    fs::copy_file(other + "-journal", file.string() + "-journal");
    database.Execute("ROLLBACK");
  }
  const std::string journal = Read(file.string() + "-journal");
  Restart();
  ExpectOnlyLevelOneSaved();
  EXPECT_THAT(Engine::Notices().waiting, Contains(HasSubstr("progress.db-journal.stray-1")));
  EXPECT_TRUE(Read(file.string() + "-journal.stray-1") == journal);
}

TEST_F(SaveTest, AReadOnlySaveIsReadAndSaysThatItCannotBeWritten) {
  game.reset();
  // Permissions do not stop the superuser; a header that asks for a later writer stops everyone.
  if (geteuid() == 0) std::fstream(file).seekp(18).put(3);
  // This stops an ordinary user. For the superuser, byte 18 of the SQLite header, the write
  // version, was set to 3, above the 1 and 2 that SQLite can write, which leaves the file
  // readable.
  fs::permissions(file, fs::perms::owner_read);
  Restart();
  ExpectLevelTwoRefused();
}

TEST_F(SaveTest, AFullDiskLosesNothingAndSavingResumesOnceThereIsRoom) {
  {
    const FullDisk full;
    ExpectLevelTwoRefused();
  }
  // The limit ended with the scope, and the same running game must save again without a restart.
  EXPECT_TRUE(Win(2));
  Restart();
  EXPECT_TRUE(Level::SolidGold(2));
}

TEST_F(SaveTest, AFailureAtTheEndOfACompletionTakesBackItsItems) {
  // A temporary trigger belongs to this connection and not to the file. It refuses the update of
  // the player, so the items written by the same completion must be rolled back.
  Base::DB().Execute(
      {"CREATE TEMP TRIGGER refuse BEFORE UPDATE ON players BEGIN SELECT RAISE(ABORT, 'no'); END"});
  EXPECT_FALSE(Win(2));
  ExpectOnlyLevelOneSaved();
}

TEST_F(SaveTest, ALabelTellsWhetherProgressIsKept) {
  const auto saying = [&] {
    Load(
        "[{name: Screen, Canvas: {}, children: [{use: ui/label, name: Said,"
        " SaveStateText: {onDisk: kept, inMemory: lost, failing: not saved}}]}]");
    return The<Engine::Text>("Said").text;
  };
  EXPECT_EQ(saying(), "kept");
  Base::DB().Execute(
      {"CREATE TEMP TRIGGER refuse BEFORE UPDATE ON players BEGIN SELECT RAISE(ABORT, 'no'); END"});
  EXPECT_FALSE(Win(2));
  EXPECT_EQ(saying(), "not saved");
  Base::DB().Execute({"DROP TRIGGER refuse"});
  EXPECT_TRUE(Win(2));
  EXPECT_EQ(saying(), "kept");

  game.reset();
  fs::remove_all(folder);
  // An ordinary file at the folder's path leaves nowhere to save, even for the superuser.
  std::ofstream(folder) << "a file where the save folder should be";
  Restart();
  EXPECT_EQ(saying(), "lost");
  Engine::Prefs();
  EXPECT_THAT(Engine::Notices().waiting, Contains(HasSubstr("a file stands where the folder should be")));
  EXPECT_THAT(Engine::Notices().waiting, Contains(HasSubstr("Your preferences cannot be saved")));
  ExpectOwnWords();
}

TEST_F(SaveTest, AFirstStartWithoutRoomPlaysFromMemoryAndLeavesNoHalfSave) {
  Restart();
  // Removed before the next use of the database, which then finds no save, as on a first start.
  fs::remove(file);
  const FullDisk full;
  EXPECT_TRUE(Win(1));
  EXPECT_THAT(Engine::Notices().waiting, Contains(HasSubstr("lost when you quit")));
  ExpectOwnWords();
  EXPECT_FALSE(fs::exists(file));
}

TEST_F(SaveTest, AKillAtAnyInstantLeavesWholeCompletionsOnly) {
  // A fixed seed repeats the delays, not the exact instants of the kills. Progress carries over
  // from one round to the next, so the kills fall on different levels.
  std::mt19937 random(1);
  for (int kills = 0; kills < 200; ++kills) {
    game.reset();
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) PlayUntilKilled(ready[1]);
    close(ready[1]);
    char nothing;
    EXPECT_EQ(read(ready[0], &nothing, 1), 0);
    close(ready[0]);
    usleep(random() % 15'000);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    Restart();
    ASSERT_EQ(Base::DB().Scalar<std::string>({"PRAGMA integrity_check"}), "ok");
    ASSERT_THAT(Engine::Notices().waiting, testing::IsEmpty());
    const int top = Player::Load().top_completed_level_number;
    for (const Level& level : Level::LoadLevels()) {
      // The count kept on a level must agree with the items themselves. With a top of 5, levels 1
      // to 5 have all their gold and the rest none; level 6 is open, and 7 onwards are locked.
      ASSERT_EQ(level.gold_collected, std::ssize(CultureItem::GoldCollectedForLevelNumber(level.number)));
      ASSERT_EQ(level.gold_collected, level.number <= top ? level.gold_total : 0);
      ASSERT_EQ(level.Locked(), level.number > top + 1);
    }
  }
}

}  // namespace
}  // namespace Models
