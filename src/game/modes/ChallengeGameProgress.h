#pragma once
// The player's challenge progress per kind, the local record "ChallengeGameProgress".

#include <map>

#include "framework/storage/NativeDataBase.h"
#include "game/modes/ChallengeType.h"

namespace ph {

class ChallengeGameProgress : public NativeDataBase<ChallengeGameProgress> {
public:
    std::map<ChallengeType, int> challengeTypeProgress;        // levels passed per kind
    std::map<ChallengeType, int> challengeTypeLoadedProgress;  // index of the level last loaded per kind

    // The passed count; a missing kind is added with 0 (saved batched).
    int GetChallengeTypeProgress(ChallengeType type);
    // Sets the passed count and saves at once.
    void SetChallengeTypePassLevel(ChallengeType type, int progress);
    // True when the kind has a loaded index and it is at least `index`.
    bool GetIsReplay(ChallengeType type, int index) const;
    // Sets the loaded index and saves at once.
    void SetChallengeTypeLoadedProgress(ChallengeType type, int index);

    template <typename V>
    void Fields(V& v) {
        v("challengeTypeProgress", challengeTypeProgress);
        v("challengeTypeLoadedProgress", challengeTypeLoadedProgress);
    }
};

}  // namespace ph
