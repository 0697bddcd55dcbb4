#pragma once
// The feedback mails of the rate prompt and the settings panel: the block of device details that
// ends every such mail, and the "mailto:" address that hands subject and body to the player's mail
// app through the platform's URL opener (sdk::UrlOpener).
//
// The block, in this order, brand and model sharing the last line without a final line break:
//
//     --------------------
//     USER_ID:<cloud user id, or null>
//     VERSION:<the app's version>
//     DEVICEID:<the first 16 hex digits of the SHA-256 of the device id>
//     COUNTRY:<the device's two-letter region>
//     LANGUAGE:<the game language's name, e.g. English>
//     BRAND:<brand> MODEL:<model>
//
// The device id is the backend sign-in secret, so only the digest goes into a mail (an empty id
// gives an empty line). Stateless; main thread only (it reads the game's current settings).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ph {

class FeedbackMail {
public:
    // What the block tells of the player and the device.
    struct DeviceDetails {
        std::optional<std::string> userId;  // the cloud user id; none when not signed in
        std::string version;                // the app's own version string
        std::string deviceId;               // the raw device id (only its digest is written)
        std::string country;                // two-letter region code
        std::string language;               // the game language's name
        std::string brand;
        std::string model;
    };

    // The details of this device and player now.
    static DeviceDetails CurrentDevice();
    // The block above.
    static std::string DeviceBlock(const DeviceDetails& details);
    // The first 16 lower-case hex digits of the SHA-256 of the id; "" for an empty id.
    static std::string DeviceIdDigest(std::string_view deviceId);
    // Percent-encoding of the UTF-8 bytes as in form encoding (letters, digits and "*-._" kept,
    // a space as "+"), after which every "+" becomes "%20".
    static std::string Escape(std::string_view text);
    // "mailto:" + the recipients joined by "," + "?subject=" + Escape(subject) + "&body=" +
    // Escape(body).
    static std::string MailtoUrl(const std::vector<std::string>& toEmails, std::string_view subject,
                                 std::string_view body);
    // Opens MailtoUrl with the platform's URL opener.
    static void SendMailByMailApp(const std::vector<std::string>& toEmails, std::string_view subject,
                                  std::string_view body);
};

}  // namespace ph
