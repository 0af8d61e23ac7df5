// The game manager's message panels and its ways into the HUD.

#include "core/game_manager.h"
#include "engine/ui/screens.h"
#include "level/effects/colorize.h"
#include "player/player.h"
#include "ui/collection/summary.h"
#include "ui/item_counts.h"
#include "ui/text_writer.h"

namespace Vantor {
namespace {

constexpr float DEATH_PANEL_SECONDS = 1;
constexpr int FIRST_SLIDE_LEVEL = 3;

// These only carry a line of text, and stay up when their writer has emptied it.
bool IsCaption(std::string_view panel) { return panel == Panels::AWESOME || panel == Panels::LOW; }

// These hold the only way on, so nothing may hide them or take their place.
bool IsDecisive(std::string_view panel) { return panel == Panels::LEVEL_END || panel == Panels::CONTINUE; }

// The prefix goes to captions and the death panel: "Low" gives "Words/Low Panel" and "Death" gives
// "Words/Death Panel", but "Level End" gives plain "Level End Panel".
std::string PathOf(std::string_view panel) {
  return fmt::format("{}{} Panel", IsCaption(panel) || panel == Panels::DEATH ? "Words/" : "", panel);
}

Engine::Routine HidePanelAfter(Engine::Ref<Engine::SceneObject> panel, float duration) {
  co_await Engine::Seconds(duration);
  // Goes by the panel it was given and not by currentPanel, which may be another one by the time
  // the wait ends.
  if (panel) panel->SetActive(false);
}

}  // namespace

Engine::Ref<Engine::SceneObject> GameManager::FindInGui(std::string_view path) {
  // A successful lookup is kept, and a failed one is tried again at the next call.
  if (!gui) gui = Engine::Scenes().Find("GUI/UI Container");
  return gui ? gui->Find(path) : nullptr;
}

// Returns whether the panel is showing for the caller to use. False means that it was not found,
// that noText holds back a panel that is not decisive, or that a decisive one kept its place.
bool GameManager::ShowPanel(std::string_view panelName, float duration) {
  const Engine::Ref<Engine::SceneObject> panel = FindInGui(PathOf(panelName));
  if (!panel || (noText && !IsDecisive(panelName))) return false;

  if (currentPanel && currentPanel != panel) {
    // A decisive panel gives way only once it is no longer visible. While "Level End" is up, a
    // call for "Death" ends here and leaves currentPanel as it was.
    if (currentPanelIsDecisive && currentPanel->ActiveInHierarchy()) return false;
    currentPanel->SetActive(false);
  }
  // Recorded before the early return below, because WritePanel writes into currentPanel even when
  // the panel was already up.
  currentPanel = panel;
  currentPanelIsDecisive = IsDecisive(panelName);
  // No second timer starts for a panel already up: a death text written 0.6 seconds into an
  // earlier one still goes when the first second is over.
  if (panel->ActiveInHierarchy()) return true;

  panel->SetActive(true);
  // A duration of 0 or less sets no timer. Captions ignore theirs, so the 5 seconds that the loot
  // code passes for "Low" do not hide it.
  if (duration > 0 && !IsCaption(panelName)) Run(HidePanelAfter(panel, duration));
  return true;
}

void GameManager::WritePanel(std::string_view panelName, float duration, const std::string& text) {
  // After a refusal currentPanel may still be the panel that kept its place, and writing on would
  // replace its words.
  if (!ShowPanel(panelName, duration)) return;
  if (const auto writer = currentPanel->GetInChildren<TextWriter>()) writer->Rewrite(text);
}

void GameManager::DeathPanel(const std::string& text) {
  WritePanel(Panels::DEATH, DEATH_PANEL_SECONDS, text);
}

// Clears the text when the countdown runs out, then starts the countdown afresh. Without a text
// object the timer stands still.
void GameManager::UpdateText() {
  if (!clearTextObject) return;
  clearTextTimer -= DeltaTime();
  if (clearTextTimer > 0) return;
  clearTextTimer = CLEAR_TEXT_IDLE;
  clearTextObject->Clear();
}

void GameManager::AbilityPanel() {
  if (abilityPanel) abilityPanel->SetActive(true);
}

void GameManager::HideAbilityPanel() {
  // Has to be noted before the panel is hidden. A second call in a row stores false, as the panel
  // is down by then.
  showAbilityPanelOnResume = abilityPanel && abilityPanel->Active();
  if (showAbilityPanelOnResume) abilityPanel->SetActive(false);
}

void GameManager::ShowLoading() { Engine::Screens().SendEvent(Events::LOADING); }

// Switches the object itself, where ShowLoading only sends an event.
void GameManager::ShowLoadingNow() {
  if (loadingScreen) loadingScreen->SetActive(true);
}

void GameManager::HideLoading() {
  if (loadingScreen) loadingScreen->SetActive(false);
}

void GameManager::ShowHud() { Engine::Screens().ShowNow(Elements::HUD); }

Engine::Ref<Engine::SceneObject> GameManager::FindInBottomBar(std::string_view name) {
  // The HUD may be hidden when a button is asked for, so the search includes inactive objects.
  if (!hud) hud = Engine::Scenes().FindEvenInactive(Elements::HUD);
  return hud ? hud->Find(fmt::format("Bottom Bar/{}", name)) : nullptr;
}

Engine::Ref<Engine::SceneObject> GameManager::JumpButton() { return FindInBottomBar("JumpButton"); }

Engine::Ref<Engine::SceneObject> GameManager::SlideButton(bool force) {
  // The condition groups as force or level 3 and up: levels 1 and 2 get null unless the caller
  // forces it.
  return force || currentLevel.number >= FIRST_SLIDE_LEVEL ? FindInBottomBar(Elements::SLIDE_BUTTON)
                                                           : nullptr;
}

void GameManager::ShowPercentages() {
  for (const auto& bar : {cartridgePercent, cassettePercent, vhsPercent}) {
    if (bar) bar->SetupBar(currentWorld);
  }
  for (const auto& counter : {cartridgeDisplayCount, cassetteDisplayCount, vhsDisplayCount}) {
    if (counter) counter->ShowTotal(currentWorld);
  }
}

void GameManager::ColorizePlayer(const std::string& color) {
  if (const auto colorize = player ? player->Get<Builder::Colorize>() : nullptr) colorize->Color(color);
}

Engine::Ref<Builder::LevelEndSummary> GameManager::LES() {
  // Searches at every call, so a new scene's summary replaces the old one; if none is found, the
  // last one known is returned.
  if (const auto found = Engine::Scenes().FindEvenInactive(Elements::INVENTORY_SUMMARY)) {
    inventorySummary = found;
    levelEndSummary = found->Get<Builder::LevelEndSummary>();
  }
  return levelEndSummary;
}

void GameManager::HidePlayer() {
  if (playerScript) playerScript->Hide();
}

}  // namespace Vantor
