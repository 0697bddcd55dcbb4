#pragma once
// Whether today's daily event was already opened, read by the new-events popup. Placeholder until
// the daily events exist: nothing opens an event yet, so it always answers "not opened" and keeps
// no file.

namespace ph {

class NewEventsPopupWindowsData {
public:
    // Today's event was opened (cleared on another day of the month): never, for now.
    static bool IsOpenEvent() { return false; }
};

}  // namespace ph
