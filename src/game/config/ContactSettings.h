#pragma once
// Where the game sends players who want to reach it: the support address of the feedback mails
// and the game's page in the app store. Authored content, the resources text
// "Settings/ContactSettings" (content/resources/Settings/ContactSettings.json):
//
//     {"supportEmail": "help@example.com", "storePageUrl": "https://store.example/app"}
//
// Read on each call (the file is tiny and read only when a mail or the store page is opened). A
// missing file or member, or one that is not a text, is logged naming the file and that member
// stays empty. Main thread only.

#include <string>

namespace ph {

struct ContactSettings {
    // The recipient of the feedback mails.
    std::string supportEmail;
    // The game's page in the app store.
    std::string storePageUrl;

    static constexpr const char* kResourcePath = "Settings/ContactSettings";
    static ContactSettings Load();
};

}  // namespace ph
