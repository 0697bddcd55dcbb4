#pragma once
// The three red-dot flags of the home screen's tabs, kept in the stored settings as integers
// under their own names: on when the stored value is 1, written as 1 or 0, off when unset.
// Stateless; main thread only.

namespace ph {

class SimpleRedData {
public:
    // Raised by a new day at start, cleared by the challenge tab.
    static bool IsShowChallengeRed();
    static void SetIsShowChallengeRed(bool value);
    // Raised by a find-it completion, cleared by the match entry.
    static bool IsShowMatchRed();
    static void SetIsShowMatchRed(bool value);
    // Raised by the events check, cleared by the events tab.
    static bool IsShowEventRed();
    static void SetIsShowEventRed(bool value);
};

}  // namespace ph
