/*
 * Stores two numbers per challenge kind, the passed count and the index last loaded, and saves the
 * record after each change made through these methods. The name conversions below serve wherever a
 * kind is written or read as text.
 */
#include "game/modes/ChallengeGameProgress.h"

namespace ph {

std::string ToString(ChallengeType type) {
    switch (type) {
        case ChallengeType::None: return "None";
        case ChallengeType::Balloon: return "Balloon";
        case ChallengeType::Thief: return "Thief";
        case ChallengeType::Puppies: return "Puppies";
        case ChallengeType::Diamond: return "Diamond";
    }
    return std::to_string(static_cast<int>(type));
}

std::optional<ChallengeType> ParseChallengeType(std::string_view name) {
    for (ChallengeType t : {ChallengeType::None, ChallengeType::Balloon, ChallengeType::Thief, ChallengeType::Puppies,
                            ChallengeType::Diamond}) {
        // Comparing with ToString keeps both directions in step, but a new kind must also join
        // this list. The match is exact: "balloon" or "7" gives nullopt.
        if (ToString(t) == name) return t;
    }
    return std::nullopt;
}

int ChallengeGameProgress::GetChallengeTypeProgress(ChallengeType type) {
    auto it = challengeTypeProgress.find(type);
    if (it != challengeTypeProgress.end()) return it->second;
    challengeTypeProgress[type] = 0;
    Save();
    return 0;
}

void ChallengeGameProgress::SetChallengeTypePassLevel(ChallengeType type, int progress) {
    challengeTypeProgress[type] = progress;
    Save(true);
}

bool ChallengeGameProgress::GetIsReplay(ChallengeType type, int index) const {
    auto it = challengeTypeLoadedProgress.find(type);
    // With a loaded index of 3, levels 2 and 3 are replays and 4 is not. Ask before
    // SetChallengeTypeLoadedProgress stores the same index, which would make the answer true.
    return it != challengeTypeLoadedProgress.end() && it->second >= index;
}

void ChallengeGameProgress::SetChallengeTypeLoadedProgress(ChallengeType type, int index) {
    challengeTypeLoadedProgress[type] = index;
    Save(true);
}

}  // namespace ph
