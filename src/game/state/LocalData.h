#pragma once
// The local flags of the game outside the player record: rate prompt, first interstitial notice,
// events unlock, user guide, match introduction, first launch, new day, the start of the latest
// run and the bought and earned coin counters. Stored as one compact engine-JSON object in
// "<data>/GameGlobalData/LocalData.json", the members below in this order under their own names.
//
// GameGlobalData owns the one live object (GameGlobalData::LocalData()); it loads the file and
// runs the start-of-run checks on the first read. Two saving rules: the setters of the guide,
// events unlock, new-day, first-launch and match-introduction flags write the file on every call;
// those of the interstitial notice, the finished rate prompt and the rate time write it only when
// the value changes. Time stamps are whole seconds since 1970-01-01 00:00 UTC, 64-bit here and in
// the file. Main thread only.

#include <cstdint>

namespace ph {

class LocalData {
public:
    bool HaveSeeInterAD() const { return _haveSeeInterAD; }
    void SetHaveSeeInterAD(bool value);
    bool HaveFinishRate() const { return _haveFinishRate; }
    void SetHaveFinishRate(bool value);
    bool HaveRate5() const { return _haveRate5; }
    std::int64_t LastRateTimestamp() const { return _lastRateTimestamp; }
    void SetLastRateTimestamp(std::int64_t value);
    bool IsUnlockedEvents() const { return _isUnlockedEvents; }
    void SetIsUnlockedEvents(bool value);
    bool HavePassedNoviceGuidance() const { return _havePassedNoviceGuidance; }
    void SetHavePassedNoviceGuidance(bool value);
    bool HaveShowMatchDescriptionPageView() const { return _haveShowMatchDescriptionPageView; }
    void SetHaveShowMatchDescriptionPageView(bool value);
    bool IsFirstEnterTheGame() const { return _isFirstEnterTheGame; }
    void SetIsFirstEnterTheGame(bool value);
    bool IsNewDay() const { return _isNewDay; }
    void SetIsNewDay(bool value);

    // When the events red dot was last raised; 0 = never.
    std::int64_t lastEventTimestamp = 0;
    // When the latest run started; 0 = no run yet.
    std::int64_t lastGameTimestamp = 0;
    // Coins earned in play; kept at 0 or more by GameGlobalData.
    int nonIAPCoin = 0;
    // Coins bought; kept at 0 or more by GameGlobalData.
    int iapCoin = 0;

    // Writes the object to GameDefine::GameGlobalLocalData(); false after a logged failure.
    bool SaveData() const;
    // Whether at least last_pop_gap_days whole days (of 86400 s) have passed since the last rate
    // prompt. A stamp of 0 is first set to now and saved, so the first check starts the wait.
    bool IsMoreLastRatePopDays();
    // The rate prompt was completed now, with five stars or not; saved.
    void RecordRateData(bool haveRate5);

    template <typename V>
    void Fields(V& v) {
        v("_haveSeeInterAD", _haveSeeInterAD);
        v("_haveFinishRate", _haveFinishRate);
        v("_haveRate5", _haveRate5);
        v("_lastRateTimestamp", _lastRateTimestamp);
        v("_isUnlockedEvents", _isUnlockedEvents);
        v("lastEventTimestamp", lastEventTimestamp);
        v("_havePassedNoviceGuidance", _havePassedNoviceGuidance);
        v("_haveShowMatchDescriptionPageView", _haveShowMatchDescriptionPageView);
        v("_isFirstEnterTheGame", _isFirstEnterTheGame);
        v("_isNewDay", _isNewDay);
        v("lastGameTimestamp", lastGameTimestamp);
        v("nonIAPCoin", nonIAPCoin);
        v("iapCoin", iapCoin);
    }

private:
    // The start-of-run checks set the new-day flag without the setter's save.
    friend class GameGlobalData;

    // The first interstitial notice has been shown.
    bool _haveSeeInterAD = false;
    // The rate prompt was completed.
    bool _haveFinishRate = false;
    // The player gave five stars.
    bool _haveRate5 = false;
    // When the rate prompt was last shown; 0 = never.
    std::int64_t _lastRateTimestamp = 0;
    // The daily events have been unlocked.
    bool _isUnlockedEvents = false;
    // The user guide was completed.
    bool _havePassedNoviceGuidance = false;
    // The match-mode introduction was shown.
    bool _haveShowMatchDescriptionPageView = false;
    // The splash's first-launch routine has not run yet.
    bool _isFirstEnterTheGame = true;
    // This run started on another local calendar day than the previous one.
    bool _isNewDay = false;
};

}  // namespace ph
