#pragma once
// Values the device-information plug-in and the backend sign-in hand to the game.

#include <optional>
#include <string>

namespace ph {

struct KVAConfig {
    // The device's language code; unset when the device information could not be read.
    static inline std::optional<std::string> KVA_LANGUAGE;
    // The new-user flag of the backend sign-in reply.
    static inline bool KVA_NEWUSER = false;
};

}  // namespace ph
