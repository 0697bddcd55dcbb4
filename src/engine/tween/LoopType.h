#pragma once
// How a looping tween begins each loop after the first.

namespace engine {

enum class LoopType {
    // From the start again.
    Restart,
    // Back and forth: odd loops play backwards.
    Yoyo,
    // Onwards: each loop adds the change of one loop again (a value tween's end becomes the next
    // loop's start). Sequences and the motion shortcuts (paths, shakes) treat it as Restart.
    Incremental,
};

}  // namespace engine
