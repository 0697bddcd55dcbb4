/*
 * Reads and writes three independent on/off flags through two helpers that fix how a flag is
 * stored, so every getter and setter agrees on the format.
 */
#include "game/state/SimpleRedData.h"

#include <string_view>

#include "engine/core/StoredSettings.h"

namespace ph {
namespace {

bool Flag(std::string_view key) {
    // A stored number other than 1, such as 2, reads as off.
    return engine::StoredSettings::GetInt(key, 0) == 1;
}
void SetFlag(std::string_view key, bool value) {
    engine::StoredSettings::SetInt(key, value ? 1 : 0);
}

}  // namespace

// Getter and setter must use the same key text; a changed key would leave the value already stored
// unread.
bool SimpleRedData::IsShowChallengeRed() {
    return Flag("IsShowChallengeRed");
}
void SimpleRedData::SetIsShowChallengeRed(bool value) {
    SetFlag("IsShowChallengeRed", value);
}
bool SimpleRedData::IsShowMatchRed() {
    return Flag("IsShowMatchRed");
}
void SimpleRedData::SetIsShowMatchRed(bool value) {
    SetFlag("IsShowMatchRed", value);
}
bool SimpleRedData::IsShowEventRed() {
    return Flag("IsShowEventRed");
}
void SimpleRedData::SetIsShowEventRed(bool value) {
    SetFlag("IsShowEventRed", value);
}

}  // namespace ph
