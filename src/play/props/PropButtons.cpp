/*
 * Ties the two prop buttons to their counters in PlayerDataMgr. The counter is read afresh for
 * each check and each write, so nothing is cached here and the screen catches up only when a
 * refresh runs.
 */
#include "play/props/PropButtons.h"

#include <string>

#include "engine/data/ComponentRegistry.h"
#include "game/state/PlayerDataMgr.h"

namespace ph {

// A negative count is none as well; 1 is the first value that brings up the count badge.
bool MagnifiersProp::CheckPropCount() {
    return PlayerDataMgr::Instance().MagnifierCount() <= 0;
}

void MagnifiersProp::RefreshPropCount() {
    if (engine::Text* text = count.get()) text->text = std::to_string(PlayerDataMgr::Instance().MagnifierCount());
}

void MagnifiersProp::Register() {
    // The lambda bridges the types: the registry passes the concrete class, while BindPropFields
    // takes a PropBase.
    engine::ComponentRegistry::Instance().Register<MagnifiersProp>(
        "MagnifiersProp", [](MagnifiersProp& prop, engine::FieldVisitor& fields) { BindPropFields(prop, fields); });
}

bool HourglassesProp::CheckPropCount() {
    return PlayerDataMgr::Instance().TimerCount() <= 0;
}

void HourglassesProp::RefreshPropCount() {
    if (engine::Text* text = count.get()) text->text = std::to_string(PlayerDataMgr::Instance().TimerCount());
}

void HourglassesProp::Register() {
    engine::ComponentRegistry::Instance().Register<HourglassesProp>(
        "HourglassesProp", [](HourglassesProp& prop, engine::FieldVisitor& fields) { BindPropFields(prop, fields); });
}

}  // namespace ph
