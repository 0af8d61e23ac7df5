// The game manager's shared sounds and the level's music.

#include <algorithm>

#include "core/game_manager.h"
#include "engine/audio/audio.h"

namespace Vantor {
namespace {

constexpr float SOUND_FADE_SECONDS = 0.333f;

// The clip of its year's playlist that a level plays.
const char* ClipOf(int level) {
  const auto among = [level](std::initializer_list<int> levels) {
    return std::ranges::count(levels, level) > 0;
  };
  if (among({4, 5, 6, 7, 14, 15, 16, 24, 25, 26, 31, 39, 40, 41, 42, 43})) return "2";
  if (among({8, 17, 35, 44})) return "3";
  if (among({9, 18, 27, 32, 33, 34})) return "4";
  // Levels in none of the lists fall through to "1", as 1, 2 and 3 do. The playlist comes from
  // currentWorld, so this picks only the position within it.
  return level == 36 ? "5" : "1";
}

}  // namespace

void GameManager::PlaySound(const std::string& name) {
  // Counts those who want the sound, and only the first starts it. After two calls the count is 2,
  // so the first StopSound leaves it playing and the second fades it out.
  if (++soundCount[name] == 1) Engine::Audio().Play(name);
}

void GameManager::StopSound(const std::string& name) {
  int& count = soundCount[name];
  // A stop without a matching play leaves the count at 0, so the next PlaySound still reaches 1
  // and is heard.
  if (count > 0 && --count == 0) Engine::Audio().FadeOut(name, SOUND_FADE_SECONDS);
}

void GameManager::PlayMusic() {
  // Returns before StopMusic, so on the menu whatever is playing goes on.
  if (IsMainMenu()) return;
  StopMusic();
  CurrentPlaylist().TriggerClip(ClipOf(currentLevel.number));
}

void GameManager::StopMusic() { Engine::Audio().StopAllPlaylists(); }

Engine::Playlist GameManager::CurrentPlaylist() const { return Engine::Audio().FindPlaylist(currentWorld); }

}  // namespace Vantor
