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

    // The rest of the device information, filled by DeviceUtil; each is empty until it has been read.
    static inline std::string KVA_BRAND;         // the device's brand
    static inline std::string KVA_MODEL;         // the device's model
    static inline std::string KVA_TIMEZONE;      // its time zone ("Europe/Berlin")
    static inline std::string KVA_LOCALE;        // its locale ("de_DE")
    static inline std::string KVA_COUNTRY_CODE;  // its country code ("DE")
    // The device's unique identifier; also the backend sign-in secret, so it is never shown or
    // sent as it is (mails carry a digest of it). Empty until the backend sign-in fills it.
    static inline std::string KVA_DEVICE_ID;
};

}  // namespace ph
