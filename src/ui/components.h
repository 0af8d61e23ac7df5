#pragma once

namespace Engine {
class Registry;
}

// Registers every component of this folder, through the functions below it.
void RegisterUiComponents(Engine::Registry& registry);

void RegisterArcadeMenu(Engine::Registry& registry);
void RegisterCollectionBrowser(Engine::Registry& registry);
void RegisterHost(Engine::Registry& registry);
void RegisterHudCounters(Engine::Registry& registry);
void RegisterLeaderboard(Engine::Registry& registry);
void RegisterMenuHelpers(Engine::Registry& registry);
void RegisterOneTimePrompts(Engine::Registry& registry);
void RegisterProfileTabs(Engine::Registry& registry);
void RegisterPlayButtons(Engine::Registry& registry);
void RegisterSettingsControls(Engine::Registry& registry);
void RegisterYearPages(Engine::Registry& registry);
