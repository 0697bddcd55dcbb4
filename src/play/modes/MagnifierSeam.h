#pragma once
// Where the find-it mode hides the magnifier circle at unload. The circle's component is not part
// of the game yet, so this does nothing; when it exists, ResetPos forwards to its ResetPos.

namespace ph::Map::MagnifierSeam {

// Hides the magnifier circle (moves it off the picture). Nothing while there is no circle.
inline void ResetPos() {}

}  // namespace ph::Map::MagnifierSeam
