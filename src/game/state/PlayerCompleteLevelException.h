#pragma once
// Handed to the crash reporter when recording a completed level fails.

#include <stdexcept>
#include <string>

namespace ph {

class PlayerCompleteLevelException : public std::runtime_error {
public:
    explicit PlayerCompleteLevelException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace ph
