#pragma once
// What level play asks of the game root (GameManager) where the game root may be missing, as in
// tests of level play alone.

namespace ph::Map::LevelGameRoot {

// The game root's lives switch (GameManager::GetIsOpenNewInsertScreen): while it is on the modes
// do not start the interstitial timer. False when there is no game root, and false without asking
// while the cloud backend is not up: the switch keeps its first answer for the whole run, and the
// remote value it reads cannot be known yet (reading it would only log that).
bool IsOpenNewInsertScreen();

}  // namespace ph::Map::LevelGameRoot
