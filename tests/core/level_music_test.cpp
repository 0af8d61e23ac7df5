#include "core/game_manager.h"
#include "engine/audio/audio.h"
#include "support/scene_test.h"

namespace {

using LevelMusicTest = SceneTest;

// A year's playlist holds only the clips that its levels ask for.
TEST_F(LevelMusicTest, EveryLevelHasATuneOfItsYear) {
  Load("[]");
  for (const Models::Level& level : Models::Level::LoadLevels()) {
    Vantor::Game().currentLevel = level;
    Vantor::Game().currentWorld = level.panel;
    Vantor::Game().PlayMusic();
    EXPECT_THAT(Engine::Audio().CurrentMusic(), testing::StartsWith(level.year + "/")) << level.number;
  }
}

}  // namespace
