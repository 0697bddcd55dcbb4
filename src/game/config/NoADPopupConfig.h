#pragma once
// The popup that offers to remove advertisements once enough interstitials were seen
// ("sl_no_ad_popup"), and its two counters in the stored settings: the interstitials seen
// ("SeeInterNum") and whether the popup was seen ("HasSeePopup", 1 or 0). The counters start again
// on the first fetch of remote configuration in a run that began on a new local day; at most once
// per run, so later fetches of that run leave them alone.

#include <optional>
#include <string>

#include "framework/config/RemoteConfig.h"

namespace ph {

class NoADPopupConfig : public RemoteConfig<NoADPopupConfig> {
public:
    static constexpr const char* kSeeInterNumKey = "SeeInterNum";
    static constexpr const char* kHasSeePopupKey = "HasSeePopup";

    bool enable = true;  // the popup and its counting are on
    int inter_num = 3;   // interstitials to be seen before the popup may show

    std::string remoteKey() const override { return "sl_no_ad_popup"; }
    void OnInitDefaultValue() override { *this = NoADPopupConfig(); }
    // On a new day's run, the first time in the run: HasSeePopup false and SeeInterNum 0.
    void OnFetchConfigSuccess() override;

    // The stored counters (0 and false when never written); the setters write at once.
    static int SeeInterNum();
    static void SetSeeInterNum(int value);
    static bool HasSeePopup();
    static void SetHasSeePopup(bool value);

    // Counts one interstitial seen, when the popup is enabled. Without a registered section it
    // reports "NoADPopupConfig is null" to the game log and the crash reporter and counts nothing.
    static void AddInterNum();
    // False when interstitials are removed, when the popup is not enabled or no section is
    // registered; otherwise whether SeeInterNum has reached inter_num.
    static bool CheckCanShowPopup();

    // Whether this run began on another local calendar day than the run before (the local flag
    // IsNewDay).
    static bool IsNewDayRun();
    // Puts a fixed answer in place of the local flag (nullopt: the flag again).
    static void SetNewDayRunForTests(std::optional<bool> answer) { newDayRunForTests_ = answer; }
    // Forgets that the counters were reset in this run.
    static void ResetForTests() { countersResetThisRun_ = false; }

    template <typename V>
    void Fields(V& v) {
        v("enable", enable);
        v("inter_num", inter_num);
    }

private:
    // Whether a fetch of this run has already reset the counters.
    static inline bool countersResetThisRun_ = false;
    // The answer tests put in place of the local flag.
    static inline std::optional<bool> newDayRunForTests_;
};

}  // namespace ph
