// The first start: the intro, the tutorial and the opening movie.

#include "core/names.h"
#include "core/story/components.h"
#include "engine/effects/movie.h"
#include "engine/render/camera.h"
#include "player/player.h"

using Engine::Ref;

namespace {

// Ends the intro after its time, or at the skip button.
class MovieIntro final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<MovieIntro>& schema) {
    schema.Field("main", &MovieIntro::mainCamera)
        .Field("tavo", &MovieIntro::tavoCamera)
        .Field("noid", &MovieIntro::noidCamera)
        .Rule("expected three cameras",
              [](auto& self) { return self.mainCamera && self.tavoCamera && self.noidCamera; })
        .Operation("End", &MovieIntro::End);
  }

  void End(bool stop) {
    if (stop) StopRoutines();
    Engine::Scenes().LoadScene(Scenes::TUTORIAL);
    mainCamera->SetEnabled(false);
    tavoCamera->SetEnabled(true);
  }

 private:
  static constexpr float SECONDS = 14;

  void OnWake() override {
    mainCamera->SetEnabled(true);
    tavoCamera->SetEnabled(false);
    noidCamera->SetEnabled(false);
  }
  void OnStart() override { Run(WaitForSceneTwo()); }

  Engine::Routine WaitForSceneTwo() {
    co_await Engine::Seconds(SECONDS);
    End(false);
  }

  Ref<Engine::Camera> mainCamera, tavoCamera, noidCamera;
};

}  // namespace

namespace Tutorial {
namespace {

// A scripted lesson: each child is a line, shown for its time while the runner does what it says.
class Step final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<Step>& schema) {
    schema.Field("timing", &Step::timing)
        .Field("stay", &Step::stay)
        .Field("actions", &Step::actions)
        .Rule("expected a timing, a stay and an action for each child",
              [](auto& self) {
                const size_t lines = self.Object().Children().size();
                return self.timing.size() == lines && self.stay.size() == lines &&
                       self.actions.size() == lines;
              })
        .Operation("Begin", &Step::Begin)
        .Operation("End", &Step::End)
        .Operation("HideAll", &Step::HideAll);
  }

  // Goes on with the next line at once.
  void Begin() {
    started = true;
    ShowNext();
  }
  void End() { Engine::Scenes().LoadScene(Scenes::MAIN_MENU); }
  void HideAll() {
    for (const auto& line : lines) line->SetActive(false);
  }

 private:
  // From this line on, a jump waits for the enemy that it is meant for.
  static constexpr size_t FIRST_ENEMY_LINE = 25;
  static constexpr float ENEMY_JUMP_DELAY = 2.65f;

  void OnStart() override {
    for (Engine::SceneObject* line : Object().Children()) lines.emplace_back(line);
    lines.resize(std::min(lines.size(), timing.size()));
    HideAll();
    if (const auto object = Engine::Scenes().Find("Player")) player = object->Get<Vantor::Player>();
    Begin();
  }

  void OnUpdate() override {
    if (!started) return;
    timer -= DeltaTime();
    if (timer > 0) return;
    if (currentLine > 0 && !stay[currentLine - 1]) lines[currentLine - 1]->SetActive(false);
    if (currentLine >= lines.size()) return End();
    ShowNext();
  }

  void ShowNext() {
    if (currentLine >= lines.size()) return;
    const size_t line = currentLine++;
    timer = timing[line];
    lines[line]->SetActive(true);
    Perform(actions[line], line);
  }

  // Some actions also clear away the lines that the lesson before has left standing. Without a runner in
  // the scene those are all that they do.
  void Perform(std::string_view action, size_t line) {
    if (action == "Jump" && line >= FIRST_ENEMY_LINE) {
      Run(DelayedJump(ENEMY_JUMP_DELAY));
    } else if (action == "Jump") {
      if (player) player->Jump();
      Hide({4});
    } else if (action == "Slide") {
      Hide({6});
      if (player) player->Slide();
    }
    if (player && action == "Speed") player->DoubleSpeed();
    if (player && action == "Normal") player->NormalSpeed();
    if (player && action == "Slow") player->HalfSpeed();
    if (action == "HideMemorabilia") Hide({11});
    if (action == "HideMedia") Hide({12, 13, 14, 15});
    if (action == "HideLives") Hide({20, 22});
  }

  Engine::Routine DelayedJump(float seconds) {
    co_await Engine::Seconds(seconds);
    if (player) player->Jump();
  }

  void Hide(std::initializer_list<size_t> which) {
    for (const size_t line : which) {
      if (line < lines.size()) lines[line]->SetActive(false);
    }
  }

  std::vector<float> timing;
  std::vector<bool> stay;
  std::vector<std::string> actions;

  std::vector<Ref<Engine::SceneObject>> lines;
  size_t currentLine = 0;
  float timer = 0;  // Left of the line shown.
  bool started = false;
  Ref<Vantor::Player> player;
};

}  // namespace
}  // namespace Tutorial

namespace Builder {
namespace {

// Plays a movie; with `onLoad` at once, and then goes to the menu.
class PlayMovie final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<PlayMovie>& schema) {
    schema.Field("movie", &PlayMovie::movie)
        .Field("onLoad", &PlayMovie::onLoad)
        .Operation("Play", &PlayMovie::Play);
  }

  Engine::Routine Play() { return Engine::PlayMovie(movie, true); }

 private:
  void OnStart() override {
    if (onLoad) Run(PlayThenMainMenu());
  }

  Engine::Routine PlayThenMainMenu() {
    co_await Play();
    Engine::Scenes().LoadScene(Scenes::MAIN_MENU);
  }

  std::string movie = "openning.mp4";
  bool onLoad = false;
};

}  // namespace
}  // namespace Builder

void RegisterOpening(Engine::Registry& registry) {
  registry.Add<MovieIntro>("MovieIntro");
  registry.Add<Builder::PlayMovie>("Builder::PlayMovie");
  registry.Add<Tutorial::Step>("Tutorial::Step");
}
