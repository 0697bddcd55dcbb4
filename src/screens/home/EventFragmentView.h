#pragma once
// The daily-events tab of the home shell: the events card once the events are unlocked, else a
// panel saying which find-it level unlocks them. Events unlock for good (LocalData's flag, stored
// at once) when the player record's MainLevel reaches number_of_levels_required_to_unlock_the_events
// of the events section (1 by default). Showing it reports "events"/"EventsView" and clears the
// events red dot, stored and on the shell's tab. Instance() is the page of the live shell (set
// when its object wakes, cleared when it goes); the new-events popup refreshes it through Show().
//
// A component of the shell's template, which owns the panels and the card.

#include <string>

#include "engine/objects/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/views/ViewFragment.h"

namespace engine {
class FieldVisitor;
}

namespace ph {

class EventsItem;

class EventFragmentView : public ViewFragment {
public:
    static EventFragmentView* Instance() { return instance_; }

    void OnShow() override;
    void SetCurrentScreen() override;

    // Clears the events red dot (stored and on the shell's tab), then Refresh.
    void Show();
    // The unlock check and the panel that applies. Making the page runs only this, so the red dot
    // raised at the start of the run is not cleared before the page has been seen.
    void Refresh();
    // Unlocks the events when the player has reached the level that opens them.
    void InitData();

    EventsItem* GetEventsItem() const { return eventsItem.get(); }

    // The translation key of the locked panel's text; "{map id}" is replaced by the unlocking
    // level's name.
    static constexpr const char* kNotUnlockKey = "events_not_unlock_copywriting";

    // Set in the template.
    // The panels shown before and after the unlock.
    engine::Ref<engine::GameObject> notUnlockedObj, unlockedObj;
    // The locked panel's text.
    engine::Ref<engine::Text> notUnlockCopywriting;
    // The events card.
    engine::Ref<EventsItem> eventsItem;

    // The field list of object trees: the references above.
    static void BindFields(EventFragmentView& view, engine::FieldVisitor& fields);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The locked panel's text: the name of the find-it level that unlocks the events, or its
    // number when the catalogue has no such level.
    std::string LockedText() const;

    // The page of the live shell.
    static inline EventFragmentView* instance_ = nullptr;
    // The analytics class and screen names.
    std::string className = "EventsView";
    std::string screenName = "events";
};

}  // namespace ph
