// The URL opener stand-in: what it keeps of each address, and the little it logs of one.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sdk/web/UrlOpener.h"
#include "support/EngineTest.h"

namespace {

using sdk::UrlOpener;

// The opened addresses are kept in static state, so they are reset before and after each test; the
// console capture and the data folder come from the base class.
class UrlOpenerTest : public test_support::EngineTest {
protected:
    UrlOpenerTest() { UrlOpener::ResetForTests(); }
    ~UrlOpenerTest() override { UrlOpener::ResetForTests(); }

    std::vector<std::string> LogLines() const {
        std::vector<std::string> out;
        for (const auto& l : console.Lines()) out.push_back(l.text);
        return out;
    }
};

// The whole address is kept, in memory and in a file, while the log gets a shortened form. The
// mail address carries a user's words in its body and a name before the @, which makes it the case
// where a full log line would give most away.
TEST_F(UrlOpenerTest, KeepsTheAddressAndLogsOnlySchemeAndHost) {
    const std::string mail =
        "mailto:help@support.example?subject=Rate%20Feedback&body=my%20secret%20words%0AUSER_ID%3Anull";
    UrlOpener::OpenURL(mail);
    UrlOpener::OpenURL("https://store.example/app/details?id=picture.hunt");
    EXPECT_EQ(UrlOpener::OpenedUrls(),
              (std::vector<std::string>{mail, "https://store.example/app/details?id=picture.hunt"}));

    std::ifstream in(dataDir.path() / "data" / "sdk" / "url_opener" / "opened_urls.json");
    ASSERT_TRUE(in) << "kept under <data>/sdk/";
    // The file is a JSON array of the addresses in the order they were opened.
    EXPECT_EQ(nlohmann::json::parse(in), nlohmann::json(UrlOpener::OpenedUrls()));
    // The kept addresses hold private text, so the file must not be readable by the group.
    const auto perms = std::filesystem::status(dataDir.path() / "data" / "sdk" / "url_opener" / "opened_urls.json").permissions();
    EXPECT_EQ(perms & std::filesystem::perms::group_read, std::filesystem::perms::none);

    const auto lines = LogLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "opened URL mailto:support.example"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "opened URL https://store.example"), lines.end());
    // Looks through every captured line, not just the two expected ones, so a leak in another
    // message fails too.
    for (const auto& line : lines) {
        EXPECT_EQ(line.find("secret"), std::string::npos) << line;
        EXPECT_EQ(line.find("help@"), std::string::npos) << "the recipient's name stays out: " << line;
        EXPECT_EQ(line.find("details"), std::string::npos) << line;
    }
}

TEST_F(UrlOpenerTest, SchemeAndHostOfAddressForms) {
    const struct {
        const char* url;
        const char* shown;
    } cases[] = {
        {"https://a.example:8080/p?q#f", "https://a.example:8080"},
        {"HTTP://user:pw@b.example/x", "http://b.example"},
        {"mailto:x@c.example,y@d.example?body=hi", "mailto:c.example"},
        {"mailto:?body=hi", "mailto:"},
        {"market:details?id=1", "market:"},
        {"no scheme here", ""},
        {":empty", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(UrlOpener::SchemeAndHost(c.url), c.shown) << c.url;
}

TEST_F(UrlOpenerTest, RefusesEmptyAndControlCharacters) {
    // One error for each refused address, announced before the calls that raise them.
    console.ExpectErrors(2);
    UrlOpener::OpenURL("");
    UrlOpener::OpenURL("https://e.example/\nsecret");
    EXPECT_TRUE(UrlOpener::OpenedUrls().empty());
    // The refusal message must not quote the address either: the word after the line break would
    // show up here.
    for (const auto& line : LogLines()) EXPECT_EQ(line.find("secret"), std::string::npos) << line;
}

}  // namespace
