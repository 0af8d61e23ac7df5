#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/game.h"
#include "engine/scene/component.h"

// A fresh world with every component, the real content and a save in memory. A logged error fails the test
// unless the test takes it.
class SceneTest : public testing::Test {
 protected:
  explicit SceneTest(const App::Options& options = {.editor = true});
  ~SceneTest() override;

  // Loads a scene from a YAML list of objects, or from a whole scene document.
  void Load(const std::string& yaml, const std::string& sceneName = "test");
  void AddTemplate(const std::string& name, const std::string& yaml);
  void AddAnimation(const std::string& name, const std::string& yaml);
  template <class T>
  void Register(const std::string& name) {
    Engine::Use<Engine::Registry>().Add<T>(name);
  }

  void RunFrames(int frames);
  void RunSeconds(float seconds);
  // Tells whether the condition came true in time.
  bool RunUntil(const std::function<bool()>& condition, float seconds = 10);

  // Finds inactive objects too; throws when there is none.
  Engine::SceneObject& Object(std::string_view path);
  template <class T>
  T& The(std::string_view path) {
    return *Object(path).GetInChildren<T>();
  }
  bool Exists(std::string_view path);
  bool Shown(std::string_view path);

  std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

  std::vector<std::string> messages;  // The rest of the log, warnings included.
  std::optional<App::Game> game;

 private:
  std::vector<std::string> errors;
};
