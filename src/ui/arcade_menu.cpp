#include "core/names.h"
#include "engine/audio/audio.h"
#include "engine/ui/screens.h"
#include "engine/ui/text.h"
#include "models/level.h"
#include "ui/components.h"

namespace Arcade {
namespace {

// The machines, in the order of the cabinet's lists. It may leave out the later ones.
enum class Colors { Green, Purple, Yellow, Red, Game, Jukebox, Memorabilia, Extras };

// The levels behind the first four.
constexpr std::array MINIGAMES{27, 36, 9, 18};
constexpr float BLINK_SECONDS = 1;

// The arcade cabinet, which steps through its machines and starts the one on its screen.
class Menu final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<Menu>& schema) {
    schema.Field("textObject", &Menu::text)
        .Field("games", &Menu::games)
        .Field("colors", &Menu::colors)
        .Field("screenText", &Menu::screenText)
        .Field("current", &Menu::current)
        .Field("menuCam", &Menu::menuCam)
        .Field("jukeCam", &Menu::jukeCam)
        .Field("lockedSign", &Menu::lockedSign)
        .Rule("each machine, the current one included, needs a game, a colour and a title",
              [](const Menu& menu) {
                return menu.Index() < menu.games.size() && menu.colors.size() == menu.games.size() &&
                       menu.screenText.size() == menu.games.size();
              })
        .Operation("Left", &Menu::Left)
        .Operation("Right", &Menu::Right)
        .Operation("Set", &Menu::Set)
        .Operation("Arcade", &Menu::Arcade)
        .Operation("Play", &Menu::Play);
  }

  // Stepping left goes round to the memorabilia at most, never to the extras.
  void Left() {
    const size_t last = std::min(static_cast<size_t>(Colors::Memorabilia), games.size() - 1);
    StepTo(Index() == 0 ? last : Index() - 1);
  }

  void Right() { StepTo((Index() + 1) % games.size()); }

  void Set() {
    games[Index()]->SetActive(true);
    text->color = colors[Index()];
    text->text = screenText[Index()];
    if (lockedSign) lockedSign->SetActive(Locked());
  }

  void Arcade() { ShowJukebox(false); }

  void Play() {
    if (Locked()) {
      Engine::Audio().Play("Locked");
    } else if (Index() < MINIGAMES.size()) {
      Engine::Screens().SendEvent(Events::GotoScene(MINIGAMES[Index()]));
    } else if (current != Colors::Jukebox) {
      Engine::Log::Message("Play");
    }
    ShowJukebox(current == Colors::Jukebox);
  }

 private:
  void OnEnable() override {
    Set();
    Run(Blink());
  }

  Engine::Routine Blink() {
    for (bool shown = true;; shown = !shown) {
      text->Object().SetActive(shown);
      co_await Engine::Seconds(BLINK_SECONDS);
    }
  }

  size_t Index() const { return static_cast<size_t>(current); }
  bool Locked() const {
    return Index() < MINIGAMES.size() && Models::Level::Load(MINIGAMES[Index()]).Locked();
  }

  void StepTo(size_t index) {
    games[Index()]->SetActive(false);
    current = static_cast<Colors>(index);
    Set();
  }

  void ShowJukebox(bool shown) {
    jukeCam->SetActive(shown);
    menuCam->SetActive(!shown);
  }

  Engine::Ref<Engine::Text> text;
  std::vector<Engine::Ref<Engine::SceneObject>> games;
  std::vector<Engine::Color> colors;
  std::vector<std::string> screenText;
  Colors current = Colors::Green;
  Engine::Ref<Engine::SceneObject> menuCam, jukeCam;  // The two views, of which one shows.
  Engine::Ref<Engine::SceneObject> lockedSign;
};

}  // namespace
}  // namespace Arcade

void RegisterArcadeMenu(Engine::Registry& registry) { registry.Add<Arcade::Menu>("Arcade::Menu"); }
