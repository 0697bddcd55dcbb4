#pragma once
// What level play asks of the game root: whether the lives feature is on (the interstitial timer
// is then not run) and the consent request of a new player whose ad-free time has passed.

namespace ph::Map::LevelGameRoot {

// The game root's lives switch (GameManager::GetIsOpenNewInsertScreen); false without a game root.
bool IsOpenNewInsertScreen();
// The game root's consent request (GameManager::RequestConsent), which asks at most once per run.
void RequestConsent();

}  // namespace ph::Map::LevelGameRoot
