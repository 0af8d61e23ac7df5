/*
 * Builds the scenes and levels, then the templates, inside one running game, and collects what
 * failed and which classes were used. Scenes go first because they record the templates they use,
 * and CheckTemplate passes over those. Each build goes through Try, which turns a content error
 * into a printed line and a flag, so that the run continues with the next name. Unused classes are
 * listed last, once the set of used ones is complete.
 */
#include "playtest/content_check.h"

#include "core/names.h"
#include "engine/content/library.h"
#include "engine/scene/assembler.h"
#include "playtest/game_driver.h"

namespace Playtest {
namespace {

using Engine::Content;

// A document with a parameter that has no default can be built only by what uses it.
bool StandsAlone(const Engine::Node& document) {
  const Engine::Node parameters = document["params"];
  return std::ranges::none_of(parameters.Entries(), [](const auto& entry) { return entry.value.IsNull(); });
}

class Checker {
 public:
  explicit Checker(GameDriver& driver) : driver(driver) {}

  void CheckScene(const std::string& name) {
    Try([&](Engine::BlueprintMaker& maker) {
      if (Content().SceneDocument(name).Find("params")) return;
      // Made even for the scene that is not loaded again, so that its templates and classes count
      // as used.
      maker.MakeScene(name);
      if (name != ::Scenes::BOOTSTRAP)
        Engine::Scenes().LoadSceneNow(name);  // That one has run, and runs only once.
    });
  }

  // One that a scene uses has been checked in its place, where its links lead somewhere.
  void CheckTemplate(const std::string& name) {
    const std::string path = "templates/" + name + ".yaml";
    if (usedTemplates.contains(path)) return;
    Try([&](Engine::BlueprintMaker& maker) {
      if (!StandsAlone(Content().Document(path))) return;
      const Engine::Blueprint blueprint = maker.MakeTemplate(name);
      // Constructing the assembler is the whole test, and the temporary is gone at the end of the
      // statement.
      Engine::Assembler({&blueprint, 1}, {});
    });
  }

  void ReportUnused() const {
    for (const auto& [name, type] : Engine::Use<Engine::Registry>().Classes()) {
      if (!usedClasses.contains(name)) fmt::print("unused: {}\n", name);
    }
  }

  // Content errors that were thrown set the flag; errors that were only logged are in the driver's
  // count.
  bool Sound() const { return sound && driver.Errors() == 0; }

 private:
  template <class Build>
  void Try(Build build) {
    Engine::BlueprintMaker maker;
    try {
      build(maker);
    } catch (const Engine::ContentError& failure) {
      fmt::print(stderr, "error: {}\n", failure.what());
      sound = false;
    }
    // Merged after a failure too, so what a broken document had already used is not forgotten.
    // Other kinds of exception pass through and end the check.
    usedTemplates.merge(maker.usedTemplates);
    usedClasses.merge(maker.usedClasses);
  }

  GameDriver& driver;
  std::set<std::string, std::less<>> usedTemplates, usedClasses;
  bool sound = true;
};

}  // namespace

bool CheckContent() {
  GameDriver driver({.editor = true}, {1280, 720});
  // Set after the constructor has started the game, so the messages of the start still appear.
  driver.quiet = true;
  Checker checker(driver);
  for (const std::string_view folder : {"scenes/", "levels/"}) {
    for (const std::string& name : Content().NamesBetween(folder, ".yaml")) checker.CheckScene(name);
  }
  for (const std::string& name : Content().NamesBetween("templates/", ".yaml")) checker.CheckTemplate(name);
  checker.ReportUnused();
  return checker.Sound();
}

}  // namespace Playtest
