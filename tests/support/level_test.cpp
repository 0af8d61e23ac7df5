/*
 * Builds a small level in memory, puts it in the place of a real one and enters it through the
 * same event the menus use. The constructor loads a start-up scene with the game manager and menu
 * handler, which Enter() needs to answer that event. Play() enters and then waits until the runner
 * can be controlled.
 */
#include "support/level_test.h"

#include "engine/content/library.h"
#include "engine/storage/preferences.h"
#include "engine/ui/screens.h"

using Engine::Node;

LevelTest::LevelTest(const App::Options& options) : SceneTest(options) {
  // Like the real start-up scene, but it leads nowhere.
  Load("[{use: game-manager}, {name: PersistentObject, Vantor::MenuHandler: {}}]", Scenes::BOOTSTRAP);
  RunFrames(1);
  Engine::Prefs().SetInt(Prefs::HIDE_FLASHING_LOGIN, 1);
}

void LevelTest::Enter(const std::string& objects, const Setup& setup) {
  const std::string ground = setup.ground ? "{use: ground, at: [-2000, 0], width: 22000}" : "";
  // Doubled braces come out as single ones: level 1 gives {extends: level, with: {number: 1},
  // objects: [...]}.
  const std::string base =
      fmt::format("{{extends: level, with: {{number: {}}}, objects: [{}]}}", setup.number, ground);
  Engine::Content().Add("scenes/test-level.yaml", Node::Parse(base, "test-level.yaml"));

  const Node scene = Node::Parse("{extends: test-level}", "test.yaml");
  // The number is an index into the project's list of scenes, and must be in it. Adding a file
  // under that level's name puts these objects in its place.
  const std::string name = Engine::Content().Project()["scenes"].Items()[setup.number].Text();
  Engine::Content().Add("levels/" + name + ".yaml",
                        scene.WithEntries({{Node::Of("extends"), Node::Of("test-level")},
                                           {Node::Of("objects"), Node::Parse(objects, "test.yaml")}}));

  // Progress and abilities are stored before the event that loads the level.
  Models::Player::ReachLevel(setup.number);
  if (setup.allAbilities) {
    for (const char* ability :
         {Prefs::CAN_SLIDE, Prefs::CAN_DOUBLE_JUMP, Prefs::CAN_FLIP, Prefs::CAN_DIVEBOMB}) {
      Engine::Prefs().SetInt(ability, 1);
    }
  }
  SendEvent(Events::GotoScene(setup.number));
  RunFrames(1);
}

void LevelTest::Play(const std::string& objects, const Setup& setup) {
  Enter(objects, setup);
  AwaitSpawn();
}

void LevelTest::AwaitSpawn() {
  RunFrames(1);
  ASSERT_TRUE(RunUntil([] { return Runner().Controlled(); })) << "the runner did not appear";
}

void LevelTest::Jump() {
  Runner().Jump();
  RunFrames(1);
}

void LevelTest::Slide() {
  Runner().Slide();
  RunFrames(1);
}

void LevelTest::RunTo(float x) {
  ASSERT_TRUE(RunUntil([x] { return X() >= x; }, 60)) << "he got to " << X() << ", not " << x;
}

void LevelTest::Lose() {
  // This reference turns false once the old runner is destroyed, which tells a reload from a
  // continue panel, where he is still there.
  const Engine::Ref<Vantor::Player> victim = Runner();
  Runner().Kill(true, true);
  ASSERT_TRUE(RunUntil([&] { return !victim || Shown("Continue Panel"); }));
  if (!victim) AwaitSpawn();
}

void LevelTest::SendEvent(const std::string& event) { Engine::Screens().SendEvent(event); }
