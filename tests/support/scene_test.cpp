/*
 * Runs the whole game inside a test, from scenes written as YAML strings, and steps it by hand.
 * Content is added under the path a real file would have, so scenes and templates find it by name.
 * Errors logged along the way are collected and fail the test at the end.
 */
#include "support/scene_test.h"

#include "engine/content/library.h"

using Engine::Content;
using Engine::Scenes;

SceneTest::SceneTest(const App::Options& options) {
  // Set before the game is created, so that errors during its start are caught too.
  Engine::Log::Redirect([this](Engine::Log::Level level, std::string_view text) {
    (level == Engine::Log::Level::Error ? errors : messages).emplace_back(text);
  });
  game.emplace(options);
}

SceneTest::~SceneTest() {
  // The game goes first, so that errors while it closes still count. The log is let go next,
  // because its callback holds this object.
  game.reset();
  Engine::Log::Redirect(nullptr);
  EXPECT_THAT(errors, testing::IsEmpty());
}

void SceneTest::Load(const std::string& yaml, const std::string& sceneName) {
  const Engine::Node document = Engine::Node::Parse(yaml, "test.yaml");
  Content().Add(
      "scenes/" + sceneName + ".yaml",
      document.IsMap() ? document : document.WithEntries({{Engine::Node::Of("objects"), document}}));
  Scenes().LoadSceneNow(sceneName);
}

void SceneTest::AddTemplate(const std::string& name, const std::string& yaml) {
  Content().Add("templates/" + name + ".yaml", Engine::Node::Parse(yaml, name + ".yaml"));
}

void SceneTest::AddAnimation(const std::string& name, const std::string& yaml) {
  Content().Add("animations/" + name + ".yaml", Engine::Node::Parse(yaml, name + ".yaml"));
}

void SceneTest::RunFrames(int frames) {
  for (int i = 0; i < frames; ++i) game->Step();
}

void SceneTest::RunSeconds(float seconds) {
  // Rounds to the nearest frame: at 50 frames a second, 0.25 s is 12.5 and runs 13.
  RunFrames(static_cast<int>(std::lround(seconds * Engine::FRAME_RATE)));
}

bool SceneTest::RunUntil(const std::function<bool()>& condition, float seconds) {
  // Checked before each step, so a condition that already holds runs no frame.
  for (int frame = 0; !condition(); ++frame) {
    if (static_cast<float>(frame) >= seconds * Engine::FRAME_RATE) return false;
    game->Step();
  }
  return true;
}

Engine::SceneObject& SceneTest::Object(std::string_view path) {
  if (!Exists(path)) throw std::runtime_error(fmt::format("there is no object '{}'", path));
  return *Scenes().FindEvenInactive(path);
}

bool SceneTest::Exists(std::string_view path) { return static_cast<bool>(Scenes().FindEvenInactive(path)); }
bool SceneTest::Shown(std::string_view path) { return static_cast<bool>(Scenes().Find(path)); }
