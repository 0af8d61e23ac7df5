// The game manager's part in starting a level.

#include "core/clock.h"
#include "core/game_manager.h"
#include "core/level_completer.h"
#include "core/level_scene.h"
#include "core/tallies.h"
#include "core/time_keeper.h"
#include "engine/base/text.h"
#include "engine/render/camera.h"
#include "engine/ui/screens.h"
#include "level/boss/noid.h"
#include "player/player.h"
#include "ui/collection/summary.h"
#include "ui/play_time.h"
#include "ui/text_writer.h"

namespace Vantor {
namespace {

constexpr float TITLE_SECONDS = 2.5f;
constexpr float FINISH_LOAD_SECONDS = 0.5f;

// A null object gives a null component, so a failed lookup can be passed straight in.
template <class T>
Engine::Ref<T> ComponentOf(Engine::Ref<Engine::SceneObject> object) {
  return object ? object->Get<T>() : nullptr;
}

}  // namespace

void GameManager::Begin() {
  // Comes first because the title and the Reset below both go by lastCheckpoint: the title shows
  // only when there is none.
  if (!StartingFromCheckpoint()) ClearCheckpoint();
  earthquake = false;
  StopSound("Spaceship");
  currentLevel.Begin();
  if (!lastCheckpoint) ShowTitle();
  // Recounts from the list of items, so beginning again does not add the same items twice.
  UpdateCounts();
  if (simplePlayer) simplePlayer->Freeze();
  if (noid) noid->ResetVehicle();
  // The summary is looked up only on the main menu; elsewhere this is null and nothing is cleared.
  if (const auto summary = IsMainMenu() ? LES() : nullptr) summary->Clear();
  if (playerScript) playerScript->SetCapabilities(currentLevel.number);
  if (lastCheckpoint) lastCheckpoint->Reset();
  PlayMusic();
}

void GameManager::ShowTitle() {
  // Needs both writers, or neither text appears. Level 1 shows its name without a year.
  if (!displayLevel || !displayYear) return;
  displayLevel->RewriteAndFade(Engine::UpperCase(currentLevel.name), TITLE_SECONDS);
  if (currentLevel.number != 1) displayYear->RewriteAndFade(currentWorld, TITLE_SECONDS);
}

// The lookups run when forced or on the first call, but the memo is reset either way, so a call
// with false still empties both lists of collected items.
void GameManager::PrepareUIObjects(bool force) {
  if (force || firstTime) {
    abilityPanel = FindInGui("Ability Panel");
    levelEndPanel = FindInGui("Level End Panel");
    // FindInGui is what fills gui in, so the panel lookups above have to come before this test.
    if (const auto counter = Get<Counter>(); counter && gui) counter->FindGroups();
    if (const auto completer = ComponentOf<LevelCompleter>(levelEndPanel)) completer->Begin();
    displayLevel = ComponentOf<TextWriter>(FindInGui("Words/Level"));
    displayYear = ComponentOf<TextWriter>(FindInGui("Words/Year"));
    if (player) simplePlayer = player->Get<SimplePlayer>();
  }
  ResetMemo();
  firstTime = false;
}

void GameManager::PrepareUI() {
  // On the menu, ResetMemo has already emptied both lists by the time they are cleared below.
  // Elsewhere the clears do it alone, and the three format counts keep their values until
  // UpdateCounts runs.
  if (IsMainMenu()) PrepareUIObjects(true);
  itemsCollected.clear();
  goldItemsCollected.clear();
  if (playerScript) playerScript->moves = 0;
  // The clock has to exist by now, while the timer may be absent.
  clock->Begin();
  if (timer) timer->Begin();
}

Engine::Routine GameManager::ReallyFinishLoad() {
  co_await Engine::Seconds(FINISH_LOAD_SECONDS);
  if (const auto menuCamera = Engine::Scenes().Find("Main GUI Camera")) menuCamera->SetActive(false);
  HidePlayer();
  if (isContinuing && IsMainMenu()) {
    Engine::Screens().SendEvent(Events::HIDE_MAIN_CAM);
  } else {
    for (const char* element : {Elements::INVENTORY_MENU, Elements::INVENTORY_SUMMARY, Elements::MAIN_MENU,
                                Elements::POWER_UP_IN_USE}) {
      Engine::Screens().Hide(element);
    }
  }
  HideLoading();
  // Cleared only after the branch above has read it, and before the level begins.
  isContinuing = false;
  // Level::Begin spawns the player that HidePlayer hid above, so the hiding must not move below
  // this call.
  if (levelBuilder) levelBuilder->Begin();
  if (camera) camera->SetEnabled(true);
  TimeKeeper::Instance().Resume(true);
}

}  // namespace Vantor
