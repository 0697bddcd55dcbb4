/*
 * Records analytics events in memory as an operation name plus a list of text arguments. The
 * reporting methods convert their parameters to strings and append one entry to the shared list
 * behind Calls(), which also limits its length. Drag and zoom reports additionally clear a stored
 * first-time flag that the IS_FIRST_ getters read. Argument order and spelling differ between
 * events, so code reading the recording must follow the individual method. RecordedCalls and
 * ClearRecordedCalls work on that same list.
 */
#include "services/analytics/Analytics.h"

#include <cmath>

#include "engine/core/StoredSettings.h"

namespace ph {
namespace {

// The recording keeps the latest calls only, so a long run does not grow without bound.
constexpr std::size_t kKept = 1000;

// Every access goes through here, reads and clears included, so the limit is applied before the
// caller touches the list. At 1000 entries the oldest 500 are erased, and a following push makes
// 501. Dropping half at once avoids shifting the whole vector on each later call.
std::vector<Analytics::Call>& Calls() {
    static std::vector<Analytics::Call> calls;
    if (calls.size() >= kKept) calls.erase(calls.begin(), calls.begin() + static_cast<std::ptrdiff_t>(kKept / 2));
    return calls;
}

// Seconds to whole milliseconds, halves rounded away from zero: 2.5 becomes 2500. Widening to
// double first keeps the multiplication from adding float rounding error.
long long Milliseconds(float seconds) { return std::llround(static_cast<double>(seconds) * 1000.0); }

// Keys of the stored flags. Changing their text would make players who already have a stored 0
// count as first-time again.
constexpr const char* kFirstDragKey = "IS_FIRST_DRAG";
constexpr const char* kFirstZoomKey = "IS_FIRST_ZOOM";

// A first-time report: recorded once per player while the flag is set; challenge levels report none.
void ReportFirst(const char* key, const char* operation, GameType type, const std::string& mapID, float duration) {
    // Returning before the write leaves the flag set, so a drag or zoom in a challenge level does
    // not use up the first-time report.
    if (type == GameType::Challenge) return;
    Calls().push_back({operation, {std::to_string(static_cast<int>(type)), mapID, std::to_string(Milliseconds(duration))}});
    // Writes 0, after which the matching IS_FIRST_ getter returns false.
    engine::StoredSettings::SetInt(key, 0);
}

}  // namespace

void Analytics::SetCurrentScreen(const std::string& screenName, const std::string& className) {
    // A screen report with either name empty is dropped without a message.
    if (screenName.empty() || className.empty()) return;
    Calls().push_back({"SetCurrentScreen", {screenName, className}});
}

void Analytics::SetUserProperty(const std::string& propertyName, const std::string& propertyValue) {
    Calls().push_back({"SetUserProperty", {propertyName, propertyValue}});
}

// The value and the balance are recorded exactly as passed; nothing here checks that they agree.
void Analytics::EarnVirtualCurrency(const std::string& name, int value, const std::string& category, int balance) {
    Calls().push_back({"EarnVirtualCurrency", {name, std::to_string(value), category, std::to_string(balance)}});
}

void Analytics::SpendVirtualCurrency(const std::string& name, int value, const std::string& category, int balance) {
    Calls().push_back({"SpendVirtualCurrency", {name, std::to_string(value), category, std::to_string(balance)}});
}

// The map comes before the game type here, while LevelLoading records the type first. The type is
// stored as its number and both flags as "true" or "false".
void Analytics::LevelStart(const std::string& mapID, GameType type, int level, bool isReplay, bool isContinue) {
    Calls().push_back({"LevelStart",
                       {mapID, std::to_string(static_cast<int>(type)), std::to_string(level), isReplay ? "true" : "false",
                        isContinue ? "true" : "false"}});
}

void Analytics::LevelLoading(GameType gameType, const std::string& levelID, float duration) {
    Calls().push_back(
        {"LevelLoading", {std::to_string(static_cast<int>(gameType)), levelID, std::to_string(Milliseconds(duration))}});
}

// A missing key reads as 1, so a player with no stored setting counts as first-time.
bool Analytics::IS_FIRST_DRAG() { return engine::StoredSettings::GetInt(kFirstDragKey, 1) == 1; }
bool Analytics::IS_FIRST_ZOOM() { return engine::StoredSettings::GetInt(kFirstZoomKey, 1) == 1; }

// The flag is not read here, so a caller that wants a single report asks IS_FIRST_DRAG()
// beforehand.
void Analytics::FirstDrag(GameType type, const std::string& mapID, float duration) {
    ReportFirst(kFirstDragKey, "FirstDrag", type, mapID, duration);
}

// Uses its own key, so a first drag does not use up the first zoom.
void Analytics::FirstZoom(GameType type, const std::string& mapID, float duration) {
    ReportFirst(kFirstZoomKey, "FirstZoom", type, mapID, duration);
}

// Returns the live list, not a copy: later reports change it and can invalidate iterators and
// element references. Since it goes through Calls(), reading at 1000 entries trims the list too.
const std::vector<Analytics::Call>& Analytics::RecordedCalls() { return Calls(); }

void Analytics::ClearRecordedCalls() { Calls().clear(); }

void Analytics::TreasureFind(GameType type, const std::string& mapID, const std::string& treasureID) {
    Calls().push_back({"TreasureFind", {std::to_string(static_cast<int>(type)), mapID, treasureID}});
}

// Any item type other than use is recorded as "popup".
void Analytics::LevelHintClk(GameType gameType, ELevelItemType type, const std::string& mapID, int level) {
    Calls().push_back({"LevelHintClk",
                       {std::to_string(static_cast<int>(gameType)), type == ELevelItemType::use ? "use" : "popup", mapID,
                        std::to_string(level)}});
}

void Analytics::LevelHintSuccess(GameType type, const std::string& mapID, int level) {
    Calls().push_back({"LevelHintSuccess", {std::to_string(static_cast<int>(type)), mapID, std::to_string(level)}});
}

// The outcome is "success" or "exit" here, whereas LevelEndEvents writes the same kind of flag as
// "true" or "false". Time arrives in seconds and is stored in milliseconds, so 1.5 becomes "1500".
void Analytics::LevelEnd(const std::string& mapID, GameType type, int level, bool isSuccess, float time) {
    Calls().push_back({"LevelEnd",
                       {mapID, std::to_string(static_cast<int>(type)), std::to_string(level), isSuccess ? "success" : "exit",
                        std::to_string(Milliseconds(time))}});
}

// The tutorial reports take no parameters; their single argument is the operation name without its
// "NoviceGuidance_" prefix.
void Analytics::NoviceGuidance_tutorial_begin() {
    Calls().push_back({"NoviceGuidance_tutorial_begin", {"tutorial_begin"}});
}

void Analytics::NoviceGuidance_tutorial_1_next_clk() {
    Calls().push_back({"NoviceGuidance_tutorial_1_next_clk", {"tutorial_1_next_clk"}});
}

void Analytics::NoviceGuidance_tutorial_2_imp() {
    Calls().push_back({"NoviceGuidance_tutorial_2_imp", {"tutorial_2_imp"}});
}

void Analytics::NoviceGuidance_tutorial_2_next_clk() {
    Calls().push_back({"NoviceGuidance_tutorial_2_next_clk", {"tutorial_2_next_clk"}});
}

void Analytics::NoviceGuidance_tutorial_3_imp() {
    Calls().push_back({"NoviceGuidance_tutorial_3_imp", {"tutorial_3_imp"}});
}

void Analytics::NoviceGuidance_tutorial_3_next_clk() {
    Calls().push_back({"NoviceGuidance_tutorial_3_next_clk", {"tutorial_3_next_clk"}});
}

void Analytics::NoviceGuidance_tutorial_complete() {
    Calls().push_back({"NoviceGuidance_tutorial_complete", {"tutorial_complete"}});
}

// The three zone reports share the arguments map and area number, and differ only in the operation
// name.
void Analytics::NewZoneUnlockImp(const std::string& mapID, int areaNum) {
    Calls().push_back({"NewZoneUnlockImp", {mapID, std::to_string(areaNum)}});
}

void Analytics::NewZoneUnlockClk(const std::string& mapID, int areaNum) {
    Calls().push_back({"NewZoneUnlockClk", {mapID, std::to_string(areaNum)}});
}

void Analytics::NewZoneUnlockClose(const std::string& mapID, int areaNum) {
    Calls().push_back({"NewZoneUnlockClose", {mapID, std::to_string(areaNum)}});
}

// The level type is recorded by its name, not its number, in this and the two following reports.
void Analytics::FirstLevel_1st_Clk(EAnalyticsLevelType levelType, const std::string& mapID) {
    Calls().push_back({"FirstLevel_1st_Clk", {EAnalyticsLevelTypeName(levelType), mapID}});
}

void Analytics::FirstLevel_2nd_Clk(EAnalyticsLevelType levelType, const std::string& mapID) {
    Calls().push_back({"FirstLevel_2nd_Clk", {EAnalyticsLevelTypeName(levelType), mapID}});
}

void Analytics::FirstLevel_3rd_Clk(EAnalyticsLevelType levelType, const std::string& mapID) {
    Calls().push_back({"FirstLevel_3rd_Clk", {EAnalyticsLevelTypeName(levelType), mapID}});
}

// Unlike LevelEnd, this has no game type argument, so the level index sits in second place.
void Analytics::DailyEventsEnd(const std::string& levelID, int levelIndex, bool isSuccess, float time) {
    Calls().push_back({"DailyEventsEnd",
                       {levelID, std::to_string(levelIndex), isSuccess ? "success" : "exit",
                        std::to_string(Milliseconds(time))}});
}

void Analytics::LevelEndEvents(const std::string& mapID, int level, bool isSuccess, float time) {
    Calls().push_back({"LevelEndEvents",
                       {mapID, std::to_string(level), isSuccess ? "true" : "false", std::to_string(Milliseconds(time))}});
}

void Analytics::OutLivesClk(const std::string& mapID) { Calls().push_back({"OutLivesClk", {mapID}}); }

void Analytics::OutLivesImp(const std::string& mapID) { Calls().push_back({"OutLivesImp", {mapID}}); }

// The level type is stored as a number here, but NoWifiPopupImp, DownloadingPopupImp and
// SelectContent store the ToString text of the same enumeration.
void Analytics::NewPictureUnlockImp(ELevelType levelType, const std::string& mapID, bool isUnlock) {
    Calls().push_back(
        {"NewPictureUnlockImp", {std::to_string(static_cast<int>(levelType)), mapID, isUnlock ? "true" : "false"}});
}

void Analytics::NewPictureUnlockClk(const std::string& mapID) { Calls().push_back({"NewPictureUnlockClk", {mapID}}); }


// Supplies the first argument of HintGet and HourglassesGet. A value outside the listed cases
// becomes its number as text, so the report is still recorded.
std::string Analytics::PropGetTypeName(PropGetType type) {
    switch (type) {
        case PropGetType::rads: return "rads";
        case PropGetType::level_store: return "level_store";
        case PropGetType::level_coin_trade: return "level_coin_trade";
        case PropGetType::home_store: return "home_store";
        case PropGetType::home_coin_trade: return "home_coin_trade";
        case PropGetType::item_coin_trade: return "item_coin_trade";
    }
    return std::to_string(static_cast<int>(type));
}

// An empty levelID is kept as an empty argument, in contrast to HourglassesGet.
void Analytics::HintGet(PropGetType type, int getCount, const std::string& levelType, const std::string& levelID,
                        const std::string& productID) {
    Calls().push_back({"HintGet", {PropGetTypeName(type), std::to_string(getCount), levelType, levelID, productID}});
}

void Analytics::HourglassesGet(PropGetType type, int getCount, const std::string& category,
                               const std::string& levelID, const std::string& productId) {
    // An empty level becomes the text "null", so the argument is never blank and productId stays
    // in fifth place.
    Calls().push_back({"HourglassesGet", {PropGetTypeName(type), std::to_string(getCount), category,
                                          levelID.empty() ? std::string("null") : levelID, productId}});
}

// Game types without a case of their own, GameType::Challenge among them, give "none".
std::string Analytics::GetAnalyticsLevelType(GameType type) {
    switch (type) {
        case GameType::FindIt: return "main";
        case GameType::Match: return "match";
        case GameType::Events: return "daily_events";
        default: return "none";
    }
}

void Analytics::NoWifiPopupImp(ELevelType levelType, const std::string& levelID) {
    Calls().push_back({"NoWifiPopupImp", {ToString(levelType), levelID}});
}

void Analytics::DownloadingPopupImp(ELevelType levelType, const std::string& levelID) {
    Calls().push_back({"DownloadingPopupImp", {ToString(levelType), levelID}});
}

// Takes an ELevelType, not the GameType that the level start and end reports use.
void Analytics::SelectContent(ELevelType levelType, const std::string& mapID) {
    Calls().push_back({"SelectContent", {ToString(levelType), mapID}});
}

void Analytics::RateImp(bool isInLevel) { Calls().push_back({"RateImp", {isInLevel ? "true" : "false"}}); }

// The score is already text and is passed through unchecked.
void Analytics::RateNow(const std::string& score, bool isInLevel) {
    Calls().push_back({"RateNow", {score, isInLevel ? "true" : "false"}});
}

void Analytics::HintRadsClk(GameType type, const std::string& levelID, int level) {
    Calls().push_back({"HintRadsClk", {std::to_string(static_cast<int>(type)), levelID, std::to_string(level)}});
}

// The challenge type arrives as a plain number and takes the place that the game type has in
// HintRadsClk. The separate operation name is what tells the two numberings apart.
void Analytics::HintRadsClkChallenge(int challengeType, const std::string& levelID, int level) {
    Calls().push_back({"HintRadsClkChallenge", {std::to_string(challengeType), levelID, std::to_string(level)}});
}

void Analytics::HourglassesRadsClk(int challengeType, const std::string& levelID) {
    Calls().push_back({"HourglassesRadsClk", {std::to_string(challengeType), levelID}});
}

void Analytics::DailyEventsPopupClk(const std::string& sceneID) { Calls().push_back({"DailyEventsPopupClk", {sceneID}}); }

// Recorded with an empty argument list, so a reader must not index its arguments; NewMapPopupClose
// does the same.
void Analytics::DailyEventsPopupClose() { Calls().push_back({"DailyEventsPopupClose", {}}); }

void Analytics::NewMapPopupClk(const std::string& mapID) { Calls().push_back({"NewMapPopupClk", {mapID}}); }

void Analytics::NewMapPopupClose() { Calls().push_back({"NewMapPopupClose", {}}); }

}  // namespace ph
