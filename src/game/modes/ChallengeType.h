/*
 * Defines the challenge kinds and converts them to and from names, which the EnumNames
 * specialization hands to the JSON code, so renaming a kind changes the text that it reads and
 * writes.
 */
#pragma once
// The four kinds of challenge level.

#include <optional>
#include <string>
#include <string_view>

#include "engine/data/EnumNames.h"

namespace ph {

enum class ChallengeType { None = 0, Balloon = 1, Thief = 2, Puppies = 3, Diamond = 4 };

std::string ToString(ChallengeType type);
std::optional<ChallengeType> ParseChallengeType(std::string_view name);

}  // namespace ph

template <>
struct engine::json::EnumNames<ph::ChallengeType> {
    static std::string ToName(ph::ChallengeType t) { return ph::ToString(t); }
    static std::optional<ph::ChallengeType> FromName(std::string_view n) { return ph::ParseChallengeType(n); }
};
