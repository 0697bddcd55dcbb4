#pragma once
// Shared waits of game time, made once and used by every routine that waits that long.

#include "engine/objects/Routine.h"

namespace ph {

struct YieldCommon {
    static inline const engine::Wait wait0_5S = engine::WaitForSeconds(0.5);
    static inline const engine::Wait wait1S = engine::WaitForSeconds(1);
    static inline const engine::Wait wait2S = engine::WaitForSeconds(2);
    static inline const engine::Wait wait3S = engine::WaitForSeconds(3);
    static inline const engine::Wait wait5S = engine::WaitForSeconds(5);
};

}  // namespace ph
