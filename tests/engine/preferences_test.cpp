/*
 * Runs the preference store on a temporary folder and starts the game again on the same folder, so
 * the second run reads what the first left on disk.
 */
#include "engine/storage/preferences.h"

#include <fstream>

#include "engine/base/application.h"
#include "support/scene_test.h"
#include "support/temporary_folder.h"

namespace Engine {
namespace {

class PreferencesTest : public SceneTest {
 protected:
  // The game has to close while the folder still exists; left to the base class, it would close
  // after the folder member is gone.
  ~PreferencesTest() override { game.reset(); }
  void Restart() { game.emplace(::App::Options{.saveFolder = folder.path}); }

  TemporaryFolder folder;
};

TEST_F(PreferencesTest, KeepTheirKindsAcrossARestart) {
  Restart();
  Prefs().SetInt("whole", 3);
  Prefs().SetFloat("part", 2);
  Prefs().SetString("year", "1982");
  Prefs().SetInt("gone", 1);
  RunFrames(1);
  Prefs().Delete("gone");
  Restart();
  EXPECT_EQ(Prefs().GetInt("whole"), 3);
  EXPECT_EQ(Prefs().GetFloat("part"), 2);
  EXPECT_EQ(Prefs().GetString("year"), "1982");
  // Text that looks like a number does not count as one, so the fallback comes back.
  EXPECT_EQ(Prefs().GetInt("year", -1), -1);
  EXPECT_FALSE(Prefs().Has("gone"));
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndThePlayerIsTold) {
  std::ofstream(folder.path / "preferences.db") << "certainly not a database";
  Restart();
  Prefs().SetInt("fresh", 1);
  EXPECT_THAT(Notices().waiting, testing::ElementsAre(testing::HasSubstr("preferences.db.damaged-1")));
  Restart();
  EXPECT_EQ(Prefs().GetInt("fresh"), 1);
  // The text written above is 24 characters long, so the damaged file was moved with its contents.
  EXPECT_EQ(std::filesystem::file_size(folder.path / "preferences.db.damaged-1"), 24u);
}

}  // namespace
}  // namespace Engine
