#pragma once
// The analytics facade's entry points that the game state calls. Placeholder until the analytics
// service exists: every call is recorded (and visible to tests) instead of being sent.

#include <string>
#include <vector>

#include "game/content/ELevelType.h"
#include "game/content/GameType.h"
#include "services/analytics/EAnalyticsLevelType.h"

namespace ph {

// The kind of a hint-button press: none left (the store opens) or one used.
enum class ELevelItemType : int { popup = 0, use = 1 };

class Analytics {
public:
    struct Call {
        std::string name;                // the operation, e.g. "SetUserProperty"
        std::vector<std::string> args;  // its arguments as text
    };

    // The screen-view event; nothing when either text is empty.
    static void SetCurrentScreen(const std::string& screenName, const std::string& className);
    static void SetUserProperty(const std::string& propertyName, const std::string& propertyValue);
    static void EarnVirtualCurrency(const std::string& virtual_currency_name, int value,
                                    const std::string& item_category, int balance);
    static void SpendVirtualCurrency(const std::string& virtual_currency_name, int value,
                                     const std::string& item_category, int balance);

    // The level-start event: map id, level kind (its number), level number, and "replay" and
    // "continue" as "true"/"false".
    static void LevelStart(const std::string& mapID, GameType type, int level, bool isReplay, bool isContinue);
    // "level_loading": level kind (its number), level id and the duration in whole milliseconds.
    static void LevelLoading(GameType gameType, const std::string& levelID, float duration);

    // The stored flags "IS_FIRST_DRAG" and "IS_FIRST_ZOOM": set (1) until the first drag or zoom
    // of the player has been reported.
    static bool IS_FIRST_DRAG();
    static bool IS_FIRST_ZOOM();
    // "first_drag" / "first_zoom": level kind (its number), map id and the level time in whole
    // milliseconds; clears the flag. Nothing for challenge levels.
    static void FirstDrag(GameType type, const std::string& mapID, float duration);
    static void FirstZoom(GameType type, const std::string& mapID, float duration);

    static const std::vector<Call>& RecordedCalls();
    static void ClearRecordedCalls();

    // "treasure_find": level kind (its number), map id and the found item's id.
    static void TreasureFind(GameType type, const std::string& mapID, const std::string& treasureID);
    // "level_hint_clk": level kind (its number), "popup" or "use", map id and level number.
    static void LevelHintClk(GameType gameType, ELevelItemType type, const std::string& mapID, int level);
    // "level_hint_success": level kind (its number), map id and level number.
    static void LevelHintSuccess(GameType type, const std::string& mapID, int level);
    // "level_end": map id, level kind (its number), level number, "success" or "exit", and the
    // level time in whole milliseconds.
    static void LevelEnd(const std::string& mapID, GameType type, int level, bool isSuccess, float time);

    // The first-level guide's steps, each recorded under its own name with the event's name as its
    // one argument: "tutorial_begin", "tutorial_1_next_clk", "tutorial_2_imp",
    // "tutorial_2_next_clk", "tutorial_3_imp", "tutorial_3_next_clk", "tutorial_complete".
    static void NoviceGuidance_tutorial_begin();
    static void NoviceGuidance_tutorial_1_next_clk();
    static void NoviceGuidance_tutorial_2_imp();
    static void NoviceGuidance_tutorial_2_next_clk();
    static void NoviceGuidance_tutorial_3_imp();
    static void NoviceGuidance_tutorial_3_next_clk();
    static void NoviceGuidance_tutorial_complete();
    // The new-area popup: "new_zone_unlock_imp" when it shows, "new_zone_unlock_clk" for its
    // next button, "new_zone_unlock_close" when it is closed; map id and area number.
    static void NewZoneUnlockImp(const std::string& mapID, int areaNum);
    static void NewZoneUnlockClk(const std::string& mapID, int areaNum);
    static void NewZoneUnlockClose(const std::string& mapID, int areaNum);
    // The first picture's milestones, "firstlevel_1st_clk" .. "firstlevel_3rd_clk": the new-area
    // popup of its area 2, 3 or 4 showed; level kind (its name) and map id.
    static void FirstLevel_1st_Clk(EAnalyticsLevelType levelType, const std::string& mapID);
    static void FirstLevel_2nd_Clk(EAnalyticsLevelType levelType, const std::string& mapID);
    static void FirstLevel_3rd_Clk(EAnalyticsLevelType levelType, const std::string& mapID);
    // The user property of the levels played (PlayerData::PlayedLevelCount as text).
    static constexpr const char* PropertyPlay = "b_play";
    // "daily_events_end": the level id, its number in the run, "success" or "exit", and the
    // duration in whole milliseconds.
    static void DailyEventsEnd(const std::string& levelID, int levelIndex, bool isSuccess, float time);
    // The end of a daily-events run: the scene id, the runs passed, "true"/"false" for success
    // and the duration in whole milliseconds.
    static void LevelEndEvents(const std::string& mapID, int level, bool isSuccess, float time);

    // The out-of-lives popup was shown ("OutLivesClk") / its watch-ad button pressed
    // ("OutLivesImp"), with the current map id.
    static void OutLivesClk(const std::string& mapID);
    static void OutLivesImp(const std::string& mapID);

    // The level-complete popup went on ("NewPictureUnlockImp": level type as its number, map id,
    // whether the next picture was opened) or was closed ("NewPictureUnlockClk": map id).
    static void NewPictureUnlockImp(ELevelType levelType, const std::string& mapID, bool isUnlock);
    static void NewPictureUnlockClk(const std::string& mapID);

    // How a prop was obtained ("item_name" of "hint_get" and "hourglasses_get").
    enum class PropGetType { rads = 0, level_store = 1, level_coin_trade = 2, home_store = 3, home_coin_trade = 4,
                             item_coin_trade = 5 };
    // The name of a way of getting a prop ("home_coin_trade").
    static std::string PropGetTypeName(PropGetType type);
    // "hint_get" / "hourglasses_get": the way (its name), the count, the level type, the level id and
    // the product id (empty when none). Recorded as
    // [way, count, levelType, levelID, productID]; an hourglass with an empty level id records "null".
    static void HintGet(PropGetType type, int getCount, const std::string& levelType, const std::string& levelID,
                        const std::string& productID);
    static void HourglassesGet(PropGetType type, int getCount, const std::string& category,
                               const std::string& levelID, const std::string& productId);
    // The analytics name of a level kind: "main", "match", "daily_events", "none" for the others.
    static std::string GetAnalyticsLevelType(GameType type);

    // The no-network popup was shown for a level: its level type's name ("Find_It") and level id.
    static void NoWifiPopupImp(ELevelType levelType, const std::string& levelID);
    // The download popup was shown for a level: its level type's name and level id.
    static void DownloadingPopupImp(ELevelType levelType, const std::string& levelID);
    // A level card opened its level: the level type's name and the map id.
    static void SelectContent(ELevelType levelType, const std::string& mapID);
    // "rate_imp": the rate prompt was shown, inside a level ("true") or not ("false").
    static void RateImp(bool isInLevel);
    // "rate_now": the rate prompt closed with the score ("0" without a star) and where it was shown.
    static void RateNow(const std::string& score, bool isInLevel);
    // A free hint by ad was offered: level kind (its number), level id and the level number.
    static void HintRadsClk(GameType type, const std::string& levelID, int level);
    // A free hint by ad was offered in a challenge: theme (its number), level id and level number.
    static void HintRadsClkChallenge(int challengeType, const std::string& levelID, int level);
    // A free hourglass by ad was offered in a challenge: theme (its number) and level id.
    static void HourglassesRadsClk(int challengeType, const std::string& levelID);
    // The new-events popup's play button opened today's event: the scene id of today's first asset.
    static void DailyEventsPopupClk(const std::string& sceneID);
    // The new-events popup was closed by its close button or the back key.
    static void DailyEventsPopupClose();
    // The new-picture popup's play button opened the announced picture: its map id.
    static void NewMapPopupClk(const std::string& mapID);
    // The new-picture popup was closed by its close button or the back key.
    static void NewMapPopupClose();
};

}  // namespace ph
