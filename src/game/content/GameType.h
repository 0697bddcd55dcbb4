#pragma once
// The kind of the level being played.

namespace ph {

enum class GameType { None = 0, FindIt = 1, Match = 2, Challenge = 3, Events = 4 };

}  // namespace ph
