#include <array>
#include <string_view>

#include "engine/ui/text.h"
#include "ui/components.h"

namespace Arcade {
namespace {

// The machines, in the order of the cabinet's lists. It may leave out the later ones.
enum class Colors { Green, Purple, Yellow, Red, Game, Jukebox, Memorabilia, Extras };

// The scenes behind the first four. The minigame's own free-play lock decides whether it can be played.
constexpr std::array<std::string_view, 4> MINIGAMES{"1982_9", "1983_9", "1980_9", "1981_9"};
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

  // Stepping left goes round to the memorabilia, never to the extras; a cabinet with fewer machines goes
  // round to its last, since there is no memorabilia machine to show.
  void Left() {
    const size_t last = std::min(static_cast<size_t>(Colors::Memorabilia), games.size() - 1);
    StepTo(Index() == 0 ? last : Index() - 1);
  }

  void Right() { StepTo((Index() + 1) % games.size()); }

  void Set() {
    games[Index()]->SetActive(true);
    text->color = colors[Index()];
    text->text = screenText[Index()];
  }

  void Arcade() { ShowJukebox(false); }

  void Play() {
    if (Index() < MINIGAMES.size()) {
      Engine::Scenes().LoadScene(MINIGAMES[Index()]);
    } else if (current != Colors::Jukebox) {
      Engine::Log::Message("Play");
    }
    ShowJukebox(current == Colors::Jukebox);
  }

 private:
  void OnEnable() override { Set(); }

  // The title blinks, a second on and a second off.
  void OnUpdate() override {
    flash -= DeltaTime();
    if (flash > 0) return;
    text->Object().SetActive(!text->Object().Active());
    flash = BLINK_SECONDS;
  }

  size_t Index() const { return static_cast<size_t>(current); }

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
  float flash = BLINK_SECONDS;
};

}  // namespace
}  // namespace Arcade

void RegisterArcadeMenu(Engine::Registry& registry) { registry.Add<Arcade::Menu>("Arcade::Menu"); }
