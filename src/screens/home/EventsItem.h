#pragma once
// The daily-events card of the events tab. Placeholder until the daily events exist: it draws a
// panel saying the day's event is being prepared, and answers not ready (IsReady false), so no
// popup offers an event. Init, RefreshBoxState and CacheCurDayMapAsset do nothing yet.
//
// A component of the shell's template.

#include "engine/objects/Component.h"

namespace ph {

class EventsItem : public engine::Component {
public:
    void Init() {}
    void RefreshBoxState() {}
    void CacheCurDayMapAsset() {}
    // Whether the day's event can be opened (its files stored): not yet.
    bool IsReady() const { return false; }
};

}  // namespace ph
