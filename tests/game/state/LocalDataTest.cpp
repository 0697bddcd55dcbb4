// The local flags: what a run finds and writes when it starts (new day, red dots, the events check),
// the file's compact text, the two saving rules, the coin counters, the rate wait and the removal
// of the legacy catalogue folder.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/data/JsonUtility.h"
#include "engine/core/StoredSettings.h"
#include "framework/config/GameConfig.h"
#include "game/config/GameRateConfig.h"
#include "game/state/GameDefine.h"
#include "game/state/GameGlobalData.h"
#include "game/state/LocalData.h"
#include "game/state/PlayerDataMgr.h"
#include "game/state/SimpleRedData.h"
#include "sdk/cloud/CrashReporter.h"
#include "services/analytics/Analytics.h"
#include "services/cloud/FirebaseUtil.h"
#include "support/ContentFiles.h"
#include "support/EngineTest.h"

namespace ph {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// In seconds, the unit of LocalTime::utcOffset: 14 * kHour is 50400.
constexpr int kHour = 3600;
// Compared as a whole string, so the order of the members and the missing blanks count as much as
// the values. Of the flags, only _isFirstEnterTheGame starts as true.
constexpr char kNewLocalData[] =
    R"({"_haveSeeInterAD":false,"_haveFinishRate":false,"_haveRate5":false,"_lastRateTimestamp":0,)"
    R"("_isUnlockedEvents":false,"lastEventTimestamp":0,"_havePassedNoviceGuidance":false,)"
    R"("_haveShowMatchDescriptionPageView":false,"_isFirstEnterTheGame":true,"_isNewDay":false,)"
    R"("lastGameTimestamp":0,"nonIAPCoin":0,"iapCoin":0})";

// A local date and time, with the zone's offset from UTC.
struct LocalTime {
    int year, month, day, hour, minute;
    // Seconds ahead of UTC, negative for zones behind it. Rows that leave it out are in UTC.
    int utcOffset = 0;
};

// The flags, the player record, the configs and the recorded analytics calls are process-wide, so
// both the constructor and the destructor reset them: once against what earlier tests left, once
// for the tests that follow.
class LocalDataTest : public test_support::EngineTest {
protected:
    LocalDataTest() {
        GameGlobalData::Instance().ResetForTests();
        PlayerDataMgr::Instance().ResetForTests();
        GameConfig::Clear();
        Analytics::ClearRecordedCalls();
        // Noon is past the 03:00 limit of the events check, so a test that sets no time of its own
        // does not start inside the waiting hours.
        At({2024, 3, 5, 12, 0});
    }
    ~LocalDataTest() override {
        GameGlobalData::Instance().ResetForTests();
        PlayerDataMgr::Instance().ResetForTests();
        GameConfig::Clear();
        FirebaseUtil::ResetForTests();
    }

    // Sets the clock to a local time in its zone; gives the stamp of that moment.
    std::int64_t At(const LocalTime& t) {
        clock->SetUtcOffset(t.utcOffset);
        const engine::DateTime local{t.year,   t.month, t.day, t.hour,
                                     t.minute, 0,       0,     engine::DateTimeKind::Local};
        // FieldsAsUnixMillis takes the fields as if they were UTC. Local time is ahead of UTC by
        // the offset, so subtracting it gives the real instant: 00:01 on 6 March at +14 h becomes
        // 10:01 UTC on 5 March.
        clock->SetUnixMillis(local.FieldsAsUnixMillis() - t.utcOffset * 1000LL);
        return clock->NowUnixSeconds();
    }
    // A new run: the flags are read from their file again on the first read.
    LocalData& StartRun() {
        // Drops the object in memory but leaves the file, so what one run saved is what the next
        // one judges by. The start-of-run checks happen inside the LocalData() call that follows.
        GameGlobalData::Instance().ResetForTests();
        return GameGlobalData::LocalData();
    }
    std::string path() const { return GameDefine::GameGlobalLocalData(); }
    std::string FileText() const { return test_support::ReadTextFile(path()); }
    // Throws when the text does not parse, so each use also checks that the file holds valid JSON.
    json FileJson() const { return json::parse(FileText()); }

    // Has to stand before scopedClock: members are initialised in the order of their declaration,
    // and scopedClock takes this pointer. Both are ready when the constructor's body calls At.
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    engine::ScopedClock scopedClock{clock};
};

// --- Start of a run ---

TEST_F(LocalDataTest, StartOfRunTable) {
    struct Run {
        LocalTime at;
        int mainLevel;
        bool newDay;
        bool challengeRed;
        bool eventRed;  // raised by this run (lastEventTimestamp becomes now)
    };
    // The runs of one case share the saved file, so each row depends on the rows before it.
    struct Case {
        std::string label;
        std::vector<Run> runs;
    };
    // Here 08:00 and 15:00 on 5 March are 18:00 UTC on the 4th and 01:00 UTC on the 5th, which
    // tells a comparison of local dates from one of UTC dates.
    const int far = 14 * kHour;  // a zone whose midnight is 10:00 UTC
    // Two limits are tested apart: the day changes at local midnight, while the event dot waits
    // for 03:00 and comes once a day. In the fourth case noon on the 5th raises the dot, 01:30 on
    // the 6th is a new day without it, 03:00 raises it though the day is no longer new, and 23:00
    // does neither.
    const std::vector<Case> cases = {
        {"first run, events locked", {{{2024, 3, 5, 12, 0}, 0, true, true, false}}},
        {"first run, events unlocked", {{{2024, 3, 5, 12, 0}, 1, true, true, true}}},
        {"second start on the same local date, the first before 03:00",
         {{{2024, 3, 5, 0, 5}, 1, true, true, false}, {{2024, 3, 5, 23, 55}, 1, false, false, true}}},
        {"new day at 01:30, then 03:00, events unlocked",
         {{{2024, 3, 5, 12, 0}, 1, true, true, true},
          {{2024, 3, 6, 1, 30}, 1, true, true, false},
          {{2024, 3, 6, 3, 0}, 1, false, false, true},
          {{2024, 3, 6, 23, 0}, 1, false, false, false}}},
        {"new day at 03:00, events locked by MainLevel",
         {{{2024, 3, 5, 12, 0}, 0, true, true, false}, {{2024, 3, 6, 3, 0}, 0, true, true, false}}},
        {"events unlocked later in the day raise at once",
         {{{2024, 3, 6, 4, 0}, 0, true, true, false}, {{2024, 3, 6, 5, 0}, 1, false, false, true}}},
        {"local midnight in a zone far from UTC, same UTC date",
         {{{2024, 3, 5, 23, 59, far}, 0, true, true, false},
          {{2024, 3, 6, 0, 1, far}, 0, true, true, false}}},
        {"one local date across two UTC dates",
         {{{2024, 3, 5, 8, 0, far}, 1, true, true, true},
          {{2024, 3, 5, 15, 0, far}, 1, false, false, false}}},
        {"behind UTC: 03:00 local is the next UTC day",
         {{{2024, 3, 5, 22, 0, -11 * kHour}, 1, true, true, true},
          {{2024, 3, 6, 2, 0, -11 * kHour}, 1, true, true, false},
          {{2024, 3, 6, 3, 0, -11 * kHour}, 1, false, false, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Cleared once for each case and not for each run, because the stamps left by the previous
        // run decide what the next one finds.
        fs::remove_all(engine::Application::persistentDataPath());
        // The stamp expected in the flags: 0 until a run raises the event dot, then kept through
        // later runs that do not raise it.
        std::int64_t lastEvent = 0;
        for (std::size_t i = 0; i < c.runs.size(); ++i) {
            const Run& run = c.runs[i];
            SCOPED_TRACE("run " + std::to_string(i + 1));
            const std::int64_t now = At(run.at);
            // Must be set before StartRun, since the events check reads it during the first read
            // of the flags. In these rows 0 means locked and 1 unlocked.
            PlayerDataMgr::Instance().playerData.MainLevel = run.mainLevel;
            // The tabs clear the dots when shown, so each run shows only what it raised.
            SimpleRedData::SetIsShowChallengeRed(false);
            SimpleRedData::SetIsShowEventRed(false);

            const LocalData& local = StartRun();
            EXPECT_EQ(local.IsNewDay(), run.newDay);
            EXPECT_EQ(SimpleRedData::IsShowChallengeRed(), run.challengeRed);
            EXPECT_EQ(SimpleRedData::IsShowEventRed(), run.eventRed);
            if (run.eventRed) lastEvent = now;
            EXPECT_EQ(local.lastEventTimestamp, lastEvent);
            EXPECT_EQ(local.lastGameTimestamp, now);
            // Read back from disk to show that the start itself saves its results, without a
            // setter being called.
            const json file = FileJson();
            EXPECT_EQ(file["_isNewDay"], run.newDay);
            EXPECT_EQ(file["lastGameTimestamp"], now);
            EXPECT_EQ(file["lastEventTimestamp"], lastEvent);
            // Compares addresses: a second read must not load the file again and so repeat the
            // start-of-run checks.
            EXPECT_EQ(&GameGlobalData::LocalData(), &local) << "later reads give the same object";
        }
    }
}

TEST_F(LocalDataTest, TheFirstRunWritesTheDefaultsAndItsStart) {
    const std::int64_t now = At({2024, 3, 5, 12, 0});
    ASSERT_FALSE(fs::exists(path()));
    StartRun();
    // ordered_json keeps the members as they stand in the text. Plain json sorts them by name, and
    // its dump() would not match the file's layout.
    nlohmann::ordered_json expected = nlohmann::ordered_json::parse(kNewLocalData);
    expected["_isNewDay"] = true;
    expected["lastGameTimestamp"] = now;
    EXPECT_EQ(FileText(), expected.dump()) << "one compact object, the members in order";
}

TEST_F(LocalDataTest, AFlagsFileThatDoesNotParseIsKeptAsideAndTheRunStillStarts) {
    // The check at the end looks for a crash report, so Firebase has to count as initialised here;
    // the fixture's destructor undoes it.
    FirebaseUtil::SetHasFirebaseInit(true);
    sdk::cloud::CrashReporter::Instance().Clear();
    // "[1, 2]" and "null" are valid JSON but no object, and must take the same path as a text cut
    // off inside a value.
    for (const char* bad : {"{\"_haveRate5\": tru", "[1, 2]", "null", ""}) {
        SCOPED_TRACE(bad);
        fs::remove_all(engine::Application::persistentDataPath());
        test_support::WriteTextFile(path(), bad);
        // Level 1 together with 09:00 makes the event dot due, so the checks below can tell that
        // the start ran to its end on the default flags.
        PlayerDataMgr::Instance().playerData.MainLevel = 1;
        const std::int64_t now = At({2024, 3, 6, 9, 0});
        SimpleRedData::SetIsShowChallengeRed(false);
        SimpleRedData::SetIsShowEventRed(false);
        // Without this, the error lines of the previous text could satisfy the search for the .bad
        // file name below.
        console.Clear();
        console.ExpectError("does not parse");
        console.ExpectErrors(1);  // what is wrong with the text, in the reader's words
        console.ExpectError("kept the unreadable");

        // A pointer, because a reference could not be declared out here and bound inside the
        // macro.
        const LocalData* local = nullptr;
        ASSERT_NO_THROW(local = &StartRun());
        EXPECT_TRUE(local->IsFirstEnterTheGame()) << "the defaults";
        EXPECT_TRUE(local->IsNewDay());
        EXPECT_TRUE(SimpleRedData::IsShowChallengeRed());
        EXPECT_TRUE(SimpleRedData::IsShowEventRed());
        EXPECT_EQ(local->lastGameTimestamp, now);
        EXPECT_EQ(test_support::ReadTextFile(path() + ".bad"), bad) << "the unreadable file is kept";
        EXPECT_EQ(FileJson()["lastGameTimestamp"], now) << "a good file replaces it";
        bool logged = false;
        for (const auto& e : console.Errors()) logged |= e.find("LocalData.json.bad") != std::string::npos;
        EXPECT_TRUE(logged);
    }
    // Stands after the loop, so it asks for at least one report over all the texts, not for one
    // per text.
    EXPECT_FALSE(sdk::cloud::CrashReporter::Instance().reports().empty()) << "reported to the crash reporter";
}

// --- The file and the saving rules ---

TEST_F(LocalDataTest, ANewObjectIsTheGoldenCompactText) {
    // Made directly and not through GameGlobalData, so no start-of-run check has touched the
    // stamps or the new-day flag.
    const LocalData fresh;
    EXPECT_EQ(engine::JsonUtility::ToJson(fresh), kNewLocalData);
    ASSERT_TRUE(fresh.SaveData());
    EXPECT_EQ(FileText(), kNewLocalData);

    // The 64-bit stamps are written whole.
    LocalData later;
    // Larger than 2147483647, so a signed 32-bit step in either writing or reading would change
    // the value.
    later.lastGameTimestamp = 4102444800;  // 2100-01-01
    later.SaveData();
    EXPECT_EQ(FileJson()["lastGameTimestamp"].get<std::int64_t>(), 4102444800);
    auto read = engine::JsonUtility::FromJson<LocalData>(FileText());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->lastGameTimestamp, 4102444800);
}

TEST_F(LocalDataTest, SettersSaveEveryTimeOrOnlyOnAChange) {
    struct Setter {
        std::string name;
        std::function<void(LocalData&, bool)> set;
        bool savesEveryTime;
    };
    // Each setter is wrapped so that false stands for the default. That is why IsFirstEnterTheGame
    // is negated, its default being true, and why false becomes 0 for the timestamp.
    const std::vector<Setter> setters = {
        {"HavePassedNoviceGuidance", [](LocalData& l, bool v) { l.SetHavePassedNoviceGuidance(v); }, true},
        {"IsUnlockedEvents", [](LocalData& l, bool v) { l.SetIsUnlockedEvents(v); }, true},
        {"IsNewDay", [](LocalData& l, bool v) { l.SetIsNewDay(v); }, true},
        {"HaveShowMatchDescriptionPageView",
         [](LocalData& l, bool v) { l.SetHaveShowMatchDescriptionPageView(v); }, true},
        {"IsFirstEnterTheGame (default on)", [](LocalData& l, bool v) { l.SetIsFirstEnterTheGame(!v); },
         true},
        {"HaveSeeInterAD", [](LocalData& l, bool v) { l.SetHaveSeeInterAD(v); }, false},
        {"HaveFinishRate", [](LocalData& l, bool v) { l.SetHaveFinishRate(v); }, false},
        {"LastRateTimestamp", [](LocalData& l, bool v) { l.SetLastRateTimestamp(v ? 1709640000 : 0); },
         false},
    };
    for (const Setter& s : setters) {
        SCOPED_TRACE(s.name);
        LocalData local;
        // Each call runs on a deleted file: a call that saves writes it again.
        int writes = 0;
        auto call = [&](bool value) {
            fs::remove(path());
            s.set(local, value);
            writes += fs::exists(path()) ? 1 : 0;
        };
        call(false);  // the value it already has
        call(true);
        call(true);
        call(false);
        // The values go false, true, true, false, starting from false. A setter that saves on a
        // change writes at the second and fourth calls, which makes 2; one that saves every time
        // writes at all 4.
        EXPECT_EQ(writes, s.savesEveryTime ? 4 : 2);
        // The file was deleted before the fourth call, so its text can only come from that last
        // save.
        EXPECT_EQ(FileText(), kNewLocalData) << "back to the defaults, saved";
    }
}

TEST_F(LocalDataTest, CoinCountersStayAtZeroOrMoreAndReportTheStoredValue) {
    // property is the name sent to analytics, member the name in the saved file; the two differ
    // for the same counter.
    struct Counter {
        std::string property;
        std::string member;
        std::function<void(int)> set;
        std::function<int()> get;
    };
    const std::vector<Counter> counters = {
        {"noniap_coin", "nonIAPCoin", GameGlobalData::SetNonIAPCoin, GameGlobalData::NonIAPCoin},
        {"iap_coin", "iapCoin", GameGlobalData::SetIAPCoin, GameGlobalData::IAPCoin},
    };
    for (const Counter& c : counters) {
        SCOPED_TRACE(c.property);
        // The order matters: 25 is stored first, so the 0 found after -3 comes from holding the
        // value at zero and is not just the starting value.
        for (const auto& [value, stored] : std::vector<std::pair<int, int>>{{25, 25}, {-3, 0}}) {
            Analytics::ClearRecordedCalls();
            c.set(value);
            EXPECT_EQ(c.get(), stored);
            EXPECT_EQ(FileJson()[c.member], stored) << "saved";
            ASSERT_FALSE(Analytics::RecordedCalls().empty());
            // The report must carry what was stored, not what was asked for: after -3 the argument
            // is "0".
            const Analytics::Call& last = Analytics::RecordedCalls().back();
            EXPECT_EQ(last.name, "SetUserProperty");
            EXPECT_EQ(last.args, (std::vector<std::string>{c.property, std::to_string(stored)}));
        }
    }
}

TEST_F(LocalDataTest, TheFirstRateCheckStartsTheWait) {
    const std::int64_t start = At({2024, 3, 5, 12, 0});
    LocalData& local = StartRun();
    ASSERT_EQ(local.LastRateTimestamp(), 0);
    // A stamp of 0 means that no wait has begun. The check then answers no, sets the stamp to now
    // and saves it, so this question changes the flags.
    EXPECT_FALSE(local.IsMoreLastRatePopDays());
    EXPECT_EQ(local.LastRateTimestamp(), start);
    EXPECT_EQ(FileJson()["_lastRateTimestamp"], start) << "the stamp is saved";

    // The wait is 7 * 86400 = 604800 seconds. One second less counts as six days, because a part
    // of a day is dropped.
    clock->SetUnixMillis((start + 7 * 86400 - 1) * 1000);
    EXPECT_FALSE(local.IsMoreLastRatePopDays()) << "six whole days";
    clock->SetUnixMillis((start + 7 * 86400) * 1000);
    EXPECT_TRUE(local.IsMoreLastRatePopDays()) << "seven whole days";

    // A fetched section's gap counts instead of the default.
    auto section = std::make_shared<GameRateConfig>();
    // The clock stays at exactly seven days, so the answer turning back to false is due to the gap
    // of 8 alone. It takes effect on the same object, without a new run.
    section->last_pop_gap_days = 8;
    GameConfig::RegisterConfig(section);
    EXPECT_FALSE(local.IsMoreLastRatePopDays());

    // One call sets both flags and moves the stamp to the current time, start + 604800, which
    // leaves zero days waited.
    local.RecordRateData(true);
    EXPECT_TRUE(local.HaveFinishRate());
    EXPECT_TRUE(local.HaveRate5());
    EXPECT_EQ(FileJson()["_lastRateTimestamp"], start + 7 * 86400);
    EXPECT_EQ(FileJson()["_haveRate5"], true);
    EXPECT_FALSE(local.IsMoreLastRatePopDays()) << "the wait starts again";
}

TEST_F(LocalDataTest, LevelResourceStampsAndRedDotsAreStoredSettings) {
    // The smallest int is the answer when no stamp is stored. It is written as a subtraction
    // because 2147483648 does not fit an int, so negating that literal would give a wider type.
    EXPECT_EQ(GameDefine::GetLevelResourcesLastTimeStamp(ELevelType::Match, "ocean"), -2147483647 - 1);
    GameDefine::SetLevelResourcesLastTimeStamp(ELevelType::Match, "ocean", 1709640000);
    EXPECT_EQ(GameDefine::GetLevelResourcesLastTimeStamp(ELevelType::Match, "ocean"), 1709640000);
    // The level type is part of the key, as in Match_ocean_timestamp below, so two types can use
    // one name without sharing a stamp.
    EXPECT_EQ(GameDefine::GetLevelResourcesLastTimeStamp(ELevelType::Find_It, "ocean"), -2147483647 - 1);

    EXPECT_FALSE(SimpleRedData::IsShowMatchRed());
    SimpleRedData::SetIsShowMatchRed(true);
    const json settings = json::parse(test_support::ReadTextFile(engine::StoredSettings::FilePath()));
    EXPECT_EQ(settings["IsShowMatchRed"], 1);
    EXPECT_EQ(settings["Match_ocean_timestamp"], 1709640000);
    // Written past the setter, to store a value other than 0 or 1.
    engine::StoredSettings::SetInt("IsShowMatchRed", 2);
    EXPECT_FALSE(SimpleRedData::IsShowMatchRed()) << "on only when the stored value is 1";
}

// --- The legacy catalogue folder ---

// A file that this process cannot delete: immutable when the process may set that flag (it runs
// as root, which ignores permissions), else in a folder without write permission.
class UndeletableFile {
public:
    // The file has to be written before the lock is applied, as a folder without write permission
    // would not accept it afterwards. Any step that fails leaves ok_ false, and the test then
    // skips the part that needs the lock.
    explicit UndeletableFile(const fs::path& file) : file_(file), folder_(file.parent_path()) {
        test_support::WriteTextFile(file_, "old catalogue");
        if (::geteuid() != 0) {
            // Deleting a file needs write permission on its folder, not on the file. 0500 lets the
            // owner list and enter the folder but remove nothing from it.
            ok_ = ::chmod(folder_.c_str(), 0500) == 0;
            return;
        }
        const int fd = ::open(file_.c_str(), O_RDONLY);
        if (fd < 0) return;
        int flags = 0;
        // The present flags are read first so that the others are kept. A file system without such
        // flags fails here.
        if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags |= FS_IMMUTABLE_FL;
            immutable_ = ok_ = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
    }
    // Lifts the lock that was set; otherwise the file or its folder would resist the clean-up
    // after the test.
    ~UndeletableFile() {
        if (immutable_) {
            const int fd = ::open(file_.c_str(), O_RDONLY);
            int flags = 0;
            if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
                flags &= ~FS_IMMUTABLE_FL;
                ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
            }
            if (fd >= 0) ::close(fd);
        } else {
            ::chmod(folder_.c_str(), 0700);
        }
    }
    // A copy's destructor would lift the lock while the other object still relies on it.
    UndeletableFile(const UndeletableFile&) = delete;
    UndeletableFile& operator=(const UndeletableFile&) = delete;
    bool ok() const { return ok_; }

private:
    fs::path file_;
    fs::path folder_;
    bool ok_ = false;
    // Tells the destructor which lock to undo: the file's flag or the folder's permissions.
    bool immutable_ = false;
};

TEST_F(LocalDataTest, TheLegacyCatalogueFolderIsRemovedAndAFailureOnlyReported) {
    const fs::path legacy = fs::path(engine::Application::persistentDataPath()) / "levelConfig";
    // One file directly in the folder and one a level deeper, so the removal has to be recursive.
    test_support::WriteTextFile(legacy / "Find_It.json", "{}");
    test_support::WriteTextFile(legacy / "old" / "Match.json", "{}");
    GameGlobalData::RemoveOldConfigCache();
    EXPECT_FALSE(fs::exists(legacy));
    GameGlobalData::RemoveOldConfigCache();  // nothing left to remove
    EXPECT_TRUE(console.Errors().empty());

    FirebaseUtil::SetHasFirebaseInit(true);
    sdk::cloud::CrashReporter::Instance().Clear();
    // Lives to the end of the test body: the lock holds during the removal and is lifted before
    // the fixture is torn down.
    UndeletableFile locked(legacy / "locked" / "Find_It.json");
    // The removal without a lock has already been checked at this point; only the failure case is
    // skipped.
    if (!locked.ok()) GTEST_SKIP() << "this machine lets the process delete any file";
    console.ExpectErrors(1);  // the line checked below
    ASSERT_NO_THROW(GameGlobalData::RemoveOldConfigCache());
    EXPECT_TRUE(fs::exists(legacy / "locked" / "Find_It.json"));
    bool logged = false;
    // Any one matching line is enough, whatever its position.
    for (const auto& e : console.Errors()) logged |= e.find("RemoveOldConfigCache") != std::string::npos;
    EXPECT_TRUE(logged) << "reported to the game log";
    EXPECT_EQ(sdk::cloud::CrashReporter::Instance().reports().size(), 1u) << "and to the crash reporter";
}

}  // namespace
}  // namespace ph
