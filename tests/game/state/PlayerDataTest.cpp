/*
 * Drives the process-wide player record through its manager and checks what is held in memory,
 * what reaches the JSON file and what goes to analytics, cloud uploads and the console. The
 * fixture keeps a reference to the manager and resets it and the other shared state around each
 * test. Tests that need levels register made-up catalogues before they first ask for a level type,
 * because its entry is built from them. Reading the file a second time needs ResetForTests first,
 * which forgets the record in memory and leaves the file. A derived fixture makes saves fail and
 * follows the unsaved record until a later change, a pause, lost focus or quitting writes it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/AtomicFile.h"
#include "framework/assets/GameAssetMgr.h"
#include "framework/core/EventMgr.h"
#include "framework/core/events/CoinChangeEvent.h"
#include "framework/storage/NativeDataManager.h"
#include "game/modes/ChallengeGameProgress.h"
#include "game/content/OneTypesLevelConfig.h"
#include "game/state/GameGlobalData.h"
#include "game/state/PlayerDataMgr.h"
#include "services/analytics/Analytics.h"
#include "services/cloud/CloudPlayerData.h"
#include "support/EngineTest.h"

namespace ph {
namespace {

// Names the levels map0, map1 and so on. A count of 0 gives a catalogue that exists but has no
// levels.
std::shared_ptr<OneTypesLevelConfig> Catalogue(ELevelType type, int levels) {
    auto c = std::make_shared<OneTypesLevelConfig>();
    c->levelsType = type;
    for (int i = 0; i < levels; ++i) c->level_datas.emplace_back().map_id = "map" + std::to_string(i);
    return c;
}

class PlayerDataTest : public test_support::EngineTest {
protected:
    // mgr is declared at the end of the class but has its initialiser there, so it is already
    // bound when this body runs.
    PlayerDataTest() {
        GameGlobalData::Instance().ResetForTests();
        NativeDataManager::ResetForTests();
        Analytics::ClearRecordedCalls();
        CloudPlayerData::ClearRecordedUploads();
        mgr.ResetForTests();
    }
    ~PlayerDataTest() override {
        // The repair test switches this off; setting it here covers a test that stops early at a
        // failed ASSERT.
        GameAssetMgr::SetCacheFinishedForTests(true);
        NativeDataManager::ResetForTests();
        GameGlobalData::Instance().ResetForTests();
        mgr.ResetForTests();
    }
    void Catalogues(int findIt, int match) {
        // A reference to the shared map, so the assignments below register the catalogues at once
        // and replace earlier ones of the same type.
        GameGlobalData::CatalogueMap& catalogues = GameGlobalData::Instance().LoadAllTypesLevelConfigsDict();
        catalogues[ELevelType::Find_It] = Catalogue(ELevelType::Find_It, findIt);
        catalogues[ELevelType::Match] = Catalogue(ELevelType::Match, match);
    }
    // A missing file gives an empty text and no error, so a search for a fragment simply finds
    // nothing.
    std::string FileText() const {
        std::ifstream in(mgr.JsonPath());
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void PutFile(const std::string& text) {
        // The folder may not exist yet when a test puts its file in place before anything was
        // saved.
        std::filesystem::create_directories(std::filesystem::path(mgr.JsonPath()).parent_path());
        // The stream is a temporary and closes at the end of the statement, so the text is
        // complete on disk before the next read.
        std::ofstream(mgr.JsonPath()) << text;
    }
    // Goes through all the calls and lets later ones overwrite earlier ones; an empty result means
    // the property was not set.
    std::string LastProperty(const std::string& name) const {
        std::string value;
        for (const auto& c : Analytics::RecordedCalls()) {
            if (c.name == "SetUserProperty" && c.args[0] == name) value = c.args[1];
        }
        return value;
    }

    PlayerDataMgr& mgr = PlayerDataMgr::Instance();
};

TEST_F(PlayerDataTest, ANewRecordIsWrittenExactlyAsLaidOut) {
    // With no file present, reading creates one from the defaults.
    mgr.ReadPlayerData();
    EXPECT_EQ(FileText(),
              "{\n"
              "  \"UUID\": null,\n"
              "  \"IsNoAd\": false,\n"
              "  \"IsPayer\": false,\n"
              "  \"HasFreeTrial\": false,\n"
              "  \"Subscription\": null,\n"
              "  \"PayMoney\": 0.0,\n"
              "  \"PlayedLevelCount\": 0,\n"
              "  \"MainLevel\": 0,\n"
              "  \"Coin\": 0,\n"
              "  \"MagnifierCount\": 3,\n"
              "  \"TimerCount\": 0,\n"
              "  \"PlayerThisTypeLevelDatas\": []\n"
              "}");
    Catalogues(2, 0);
    // Asking for the progress builds the find-it entry from the catalogue and saves it. The answer
    // is the played count plus one: 0 + 1.
    EXPECT_EQ(mgr.GetFindItPlayLevelCount(), 1);
    // The opened flag stands in the file twice, as isOpened and as IsOpened, and the layout keeps
    // both spellings.
    EXPECT_NE(FileText().find("\"PlayerLevelDataList\": [\n        {\n          \"isOpened\": false,\n          \"Index\": 0,\n"
                              "          \"PassedTimes\": 0,\n          \"IsOpened\": false\n        },"),
              std::string::npos)
        << FileText();
    // Two levels from the catalogue, so the count follows the length of the list.
    EXPECT_NE(FileText().find("\"LevelCount\": 2"), std::string::npos);
}

TEST_F(PlayerDataTest, ReadsAreTolerantAndTheSecondOpenedMemberWins) {
    PutFile(R"({"Coin": 12, "somethingNew": 1, "PlayerThisTypeLevelDatas": [{"LevelType": 1, "PlayedLevelCount": 0,
        "PlayerLevelDataList": [{"isOpened": false, "Index": 0, "PassedTimes": 2, "IsOpened": true}], "LevelCount": 9}]})");
    // Taken before the read, to compare the file byte for byte afterwards.
    const auto before = FileText();
    mgr.ReadPlayerData();
    EXPECT_EQ(mgr.playerData.Coin, 12);
    EXPECT_EQ(mgr.playerData.MagnifierCount, 3);  // missing: the default
    ASSERT_EQ(mgr.playerData.PlayerThisTypeLevelDatas.size(), 1u);
    const auto& match = mgr.playerData.PlayerThisTypeLevelDatas[0];
    EXPECT_EQ(match.LevelType, ELevelType::Match);
    // Looks at the stored field and not at IsOpened(), which would work out the flag anew and hide
    // what was read.
    EXPECT_TRUE((*match.PlayerLevelDataList)[0].isOpened);
    EXPECT_EQ(match.LevelCount(), 1);  // the written count is ignored
    EXPECT_EQ(FileText(), before);     // loading never writes
}

TEST_F(PlayerDataTest, TheOpenedRuleFollowsTheFindItProgress) {
    Catalogues(8, 8);
    mgr.ReadPlayerData();
    // Four levels played puts the player at index 4, the one index where the stored flag decides.
    mgr.GetPlayerThisTypeLevelData(ELevelType::Find_It).PlayedLevelCount = 4;  // n = 5
    auto& match = mgr.GetPlayerThisTypeLevelData(ELevelType::Match);
    struct Case {
        int index;
        bool stored;
        bool opened;
    };
    // Compared with the played count of 4, a lower index is open and a higher one closed, whatever
    // is stored: 3 opens from false, 5 closes from true. Index 4 stands here twice because it
    // keeps the stored flag either way.
    for (const Case& c : std::vector<Case>{{0, false, true}, {3, false, true}, {4, false, false},
                                           {4, true, true}, {5, true, false}, {7, true, false}}) {
        PlayerLevelData& level = *match.GetPlayerLevelData(c.index);
        // Set anew for each case, since IsOpened() overwrites the field with its result.
        level.isOpened = c.stored;
        EXPECT_EQ(level.IsOpened(), c.opened) << c.index;
        EXPECT_EQ(level.isOpened, c.opened) << "the rule stores what it computes";
    }
}

TEST_F(PlayerDataTest, FirstPassesMoveProgressAndReplaysOnlyCount) {
    Catalogues(10, 5);
    mgr.ReadPlayerData();
    auto& findIt = mgr.GetPlayerThisTypeLevelData(ELevelType::Find_It);
    findIt.PlayedLevelCount = 3;
    // Levels 0 to 2 are passed, so completing index 3 next is a first pass and completing index 1
    // a replay.
    for (int i = 0; i < 3; ++i) findIt.GetPlayerLevelData(i)->PassedTimes = 1;

    mgr.CompleteLevel(ELevelType::Find_It, 3, false);
    EXPECT_EQ(findIt.GetPlayerLevelData(3)->PassedTimes, 1);
    // Two counts share this name. The record's own counts every completion, replays too, and goes
    // 0, 1, 2 in this test; the one in the find-it entry counts first passes and goes from 3 to 4
    // and stays there.
    EXPECT_EQ(mgr.playerData.PlayedLevelCount, 1);
    EXPECT_EQ(mgr.playerData.MainLevel, 1);
    EXPECT_EQ(findIt.PlayedLevelCount, 4);
    // One pass is not enough for a yes here; index 1 gets one below, with two passes.
    EXPECT_FALSE(mgr.GetIsPlayedLevel(ELevelType::Find_It, 3));

    mgr.CompleteLevel(ELevelType::Find_It, 1, false);
    EXPECT_EQ(findIt.GetPlayerLevelData(1)->PassedTimes, 2);
    EXPECT_EQ(mgr.playerData.PlayedLevelCount, 2);
    EXPECT_EQ(mgr.playerData.MainLevel, 1);
    EXPECT_EQ(findIt.PlayedLevelCount, 4);
    EXPECT_TRUE(mgr.GetIsPlayedLevel(ELevelType::Find_It, 1));
    EXPECT_EQ(CloudPlayerData::RecordedUploads().back().what, "all");

    // A level that does not exist is reported, not thrown.
    console.Clear();
    // Announced before the call that logs it.
    console.ExpectError("> no level 99 of Find_It");
    mgr.CompleteLevel(ELevelType::Find_It, 99, false);
    EXPECT_FALSE(console.Errors().empty());
}

TEST_F(PlayerDataTest, CountsNeverGoNegativeAndSpendsTheBalanceCannotCoverAreRefused) {
    mgr.ReadPlayerData();
    int coinEvents = 0;
    // Its address identifies the listener, which lets the removal at the end pass a different,
    // empty callback.
    int key = 0;
    EventMgr::Instance().AddListener<CoinChangeEvent>(
        EventMgr::EventDelegate<CoinChangeEvent>::Make(&key, [&](const CoinChangeEvent&) { ++coinEvents; }));
    mgr.AddCoin("level_reward", 10, false);
    // The last argument of AddCoin picks the second counter to raise: false goes to NonIAPCoin,
    // true to IAPCoin.
    EXPECT_EQ(GameGlobalData::Instance().NonIAPCoin(), 10);
    EXPECT_TRUE(mgr.CostCoin("store", 4));
    console.ExpectError("> CostCoin refused: 7 coins asked, 6 held");
    // 10 - 4 leaves 6, so 7 cannot be paid. The balance stays at 6; nothing is taken in part.
    EXPECT_FALSE(mgr.CostCoin("store", 7));
    EXPECT_EQ(mgr.Coin(), 6);
    // One event for the gain and one for the spend that went through; the refused spend raises
    // none.
    EXPECT_EQ(coinEvents, 2);
    EXPECT_EQ(LastProperty("coin"), "6");
    int spends = 0;
    // The comparison adds 1 for each match, so this counts the spends reported: the refused one is
    // not among them.
    for (const auto& c : Analytics::RecordedCalls()) spends += c.name == "SpendVirtualCurrency";
    EXPECT_EQ(spends, 1);
    mgr.SetMagnifierCount(-3);
    EXPECT_EQ(mgr.MagnifierCount(), 0);
    // The callback refers to a local variable, so it must be gone before the test returns.
    EventMgr::Instance().RemoveListener<CoinChangeEvent>(
        EventMgr::EventDelegate<CoinChangeEvent>::Make(&key, [](const CoinChangeEvent&) {}));
}

TEST_F(PlayerDataTest, BonusesGrantPropsButNeverCoins) {
    mgr.ReadPlayerData();
    mgr.SetMagnifierCount(2);
    // The list is handled item by item: the coins are dropped, and the magnifier after them still
    // counts, 2 + 1 = 3.
    mgr.GetBonus(std::vector<BonusItem>{{PropsType::Coin, 100}, {PropsType::Magnifier, 1}}, "chest");
    EXPECT_EQ(mgr.Coin(), 0);
    EXPECT_EQ(mgr.MagnifierCount(), 3);
    // 3 - 5 would be -2; the count stops at 0.
    mgr.GetBonus(BonusItem{PropsType::Magnifier, -5}, "chest");
    EXPECT_EQ(mgr.MagnifierCount(), 0);
    // -1 and not the balance, which is 0 here: coins are not among the items this call counts.
    EXPECT_EQ(mgr.GetItemCount(PropsType::Coin), -1);

    struct Case {
        const char* text;
        // Whether the text parses at all. An id of 0 can still go with true, for a name that is
        // not known.
        bool ok;
        int id;
        int num;
    };
    // The first piece is a number or a name, and one that is neither gives id 0 without an error:
    // "Nothing", "+" and "9 0001" all end there. The count is strict: it must be one whole number
    // that fits an int, so 2147483648, one above the largest, refuses the whole text.
    for (const Case& c : std::vector<Case>{{"90001,2", true, 90001, 2},
                                           {"Magnifier,2", true, 90001, 2},
                                           {"Hourglasses,-1", true, 90002, -1},
                                           {"Nothing,3", true, 0, 3},
                                           {"90000,abc", false, 0, 0},
                                           {"90001", false, 0, 0},
                                           // Blanks around either piece and a sign, as integers are usually read.
                                           {" 90001,2", true, 90001, 2},
                                           {"90001, 2", true, 90001, 2},
                                           {"\t+90002 ,+3\r\n", true, 90002, 3},
                                           {" Magnifier , -2 ", true, 90001, -2},
                                           {"90001,", false, 0, 0},
                                           {"90001, ", false, 0, 0},
                                           {"90001,+-2", false, 0, 0},
                                           {"90001,- 2", false, 0, 0},
                                           {"90001,2 3", false, 0, 0},
                                           {"90001,2147483648", false, 0, 0},
                                           {"+,1", true, 0, 1},
                                           {"9 0001,1", true, 0, 1}}) {
        // Has to come before Parse, which logs the refusal.
        if (!c.ok) console.ExpectError(std::string("> BonusItem refuses \"") + c.text + "\"");
        auto item = BonusItem::Parse(c.text);
        ASSERT_EQ(item.has_value(), c.ok) << c.text;
        if (item) {
            EXPECT_EQ(static_cast<int>(item->id), c.id) << c.text;
            EXPECT_EQ(item->num, c.num) << c.text;
        }
    }
}

TEST_F(PlayerDataTest, CountsHoldAtTheLargestIntInsteadOfWrapping) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    mgr.ReadPlayerData();
    GameGlobalData& global = GameGlobalData::Instance();
    // Adding 1000 to this would give 2147484000, which is 353 above the largest int, so the sum
    // has to stop at 2147483647.
    mgr.SetCoin(2'147'483'000);
    global.SetIAPCoin(2'147'483'000);
    global.SetNonIAPCoin(kMax);
    mgr.AddCoin("store", 1000, true);
    // The balance is already at the largest int here, so even a single coin must not wrap it to a
    // negative number.
    mgr.AddCoin("level_reward", 1, false);
    EXPECT_EQ(mgr.Coin(), kMax);
    EXPECT_EQ(global.IAPCoin(), kMax);
    EXPECT_EQ(global.NonIAPCoin(), kMax);
    EXPECT_NE(FileText().find("\"Coin\": 2147483647,"), std::string::npos) << FileText();
    EXPECT_EQ(LastProperty("coin"), "2147483647");

    mgr.SetMagnifierCount(kMax - 1);
    mgr.SetTimerCount(kMax);
    // Both additions overshoot: the magnifiers by 4, the timers by a whole kMax.
    mgr.GetBonus(std::vector<BonusItem>{{PropsType::Magnifier, 5}, {PropsType::Hourglasses, kMax}}, "chest");
    EXPECT_EQ(mgr.MagnifierCount(), kMax);
    EXPECT_EQ(mgr.TimerCount(), kMax);
    // kMax + kMin is -1, which is held at 0. The amount must not be negated on the way, because
    // -kMin does not fit an int.
    mgr.GetBonus(BonusItem{PropsType::Hourglasses, kMin}, "chest");
    EXPECT_EQ(mgr.TimerCount(), 0);

    // An amount paid that is not a finite number is refused; totals stay finite, so the record
    // stays readable.
    mgr.AddPlayerPayMoney(std::numeric_limits<double>::max());
    // The sum of two such values is infinity in a double, so the total stays at the largest finite
    // value.
    mgr.AddPlayerPayMoney(std::numeric_limits<double>::max());
    // Starts the error list afresh, so that the count of 2 covers just the two refused amounts.
    console.Clear();
    console.ExpectErrors(2);
    mgr.AddPlayerPayMoney(std::numeric_limits<double>::quiet_NaN());
    mgr.AddPlayerPayMoney(-std::numeric_limits<double>::infinity());
    EXPECT_EQ(console.Errors().size(), 2u);
    EXPECT_EQ(mgr.playerData.PayMoney, std::numeric_limits<double>::max());

    // A record whose counts are already at the ends of int (an edited file, say).
    PutFile(R"({"Coin": -2147483648, "PlayedLevelCount": 2147483647, "MainLevel": 2147483647,
        "PlayerThisTypeLevelDatas": [{"LevelType": 0, "PlayedLevelCount": 2147483647,
        "PlayerLevelDataList": [{"Index": 0, "PassedTimes": 0}, {"Index": 2147483647, "PassedTimes": 2147483647}]}]})");
    // Drops the record in memory so that the edited file is what the next read brings in.
    mgr.ResetForTests();
    mgr.ReadPlayerData();
    // The edited file has no PayMoney, so the default replaces the huge total from before.
    EXPECT_EQ(mgr.playerData.PayMoney, 0.0);
    // The balance starts at the smallest int here, and taking 5 more from it would wrap to a large
    // positive number.
    mgr.AddCoin("level_reward", -5, false);
    EXPECT_EQ(mgr.Coin(), 0);
    // The played count is at the largest int already, so the usual plus one is left out.
    EXPECT_EQ(mgr.GetFindItPlayLevelCount(), kMax);
    // Level 0 is a first pass and level 1 a replay with its passes at the largest int, so together
    // they try to raise each counter checked below.
    mgr.CompleteLevel(ELevelType::Find_It, 0, false);
    mgr.CompleteLevel(ELevelType::Find_It, 1, false);
    auto& findIt = mgr.GetPlayerThisTypeLevelData(ELevelType::Find_It);
    // The argument is the place in the list: the entry at 1 carries Index 2147483647.
    EXPECT_EQ(findIt.GetPlayerLevelData(1)->PassedTimes, kMax);
    EXPECT_EQ(findIt.PlayedLevelCount, kMax);
    EXPECT_EQ(mgr.playerData.PlayedLevelCount, kMax);
    EXPECT_EQ(mgr.playerData.MainLevel, kMax);
    EXPECT_FALSE(findIt.GetPlayerLevelData(1)->IsOpened());  // at the level the player is at: the stored flag
    CloudPlayerData cloud;
    // A level from the cloud goes through the same lower limit: the smallest int becomes 0.
    cloud.main_level = kMin;
    mgr.RestorePlayerProgress(cloud);
    EXPECT_EQ(mgr.playerData.MainLevel, 0);
}

TEST_F(PlayerDataTest, HeldEntriesStayValidWhileTheRecordGrows) {
    Catalogues(4, 4);
    mgr.ReadPlayerData();  // a fresh record: no type entries yet
    // The reference is kept while entries and levels are added; the checks below show it stays
    // usable.
    PlayerThisTypeLevelData& match = mgr.GetPlayerThisTypeLevelData(ELevelType::Match);
    ASSERT_EQ(mgr.playerData.PlayerThisTypeLevelDatas.size(), 1u);
    // The opened rule asks for the find-it progress, which adds the find-it entry.
    EXPECT_FALSE(match.GetPlayerLevelData(0)->IsOpened());
    ASSERT_EQ(mgr.playerData.PlayerThisTypeLevelDatas.size(), 2u);
    // Compares addresses: adding the second entry must not move the first, or references held by
    // callers would dangle.
    EXPECT_EQ(&match, &mgr.playerData.PlayerThisTypeLevelDatas[0]);
    EXPECT_EQ(match.LevelType, ELevelType::Match);
    EXPECT_EQ(match.LevelCount(), 4);

    // A catalogue that grew appends levels behind the ones already handed out.
    PlayerLevelData* last = match.GetPlayerLevelData(3);
    // Grows the list from 4 levels to 40, far enough that a store which moves its elements when it
    // grows would show up in the pointer check.
    mgr.InitThisType(*Catalogue(ELevelType::Match, 40), true);
    EXPECT_EQ(last, match.GetPlayerLevelData(3));
    EXPECT_EQ(last->Index, 3);
    EXPECT_EQ(match.LevelCount(), 40);

    // The file keeps its layout: plain lists, read back entry for entry.
    mgr.ResetForTests();
    mgr.ReadPlayerData();
    ASSERT_EQ(mgr.playerData.PlayerThisTypeLevelDatas.size(), 2u);
    // The entries keep the order in which they were first asked for, Match before Find_It,
    // although Find_It has the lower enum value.
    EXPECT_EQ(mgr.playerData.PlayerThisTypeLevelDatas[0].LevelType, ELevelType::Match);
    EXPECT_EQ(mgr.playerData.PlayerThisTypeLevelDatas[0].LevelCount(), 40);
    EXPECT_EQ(mgr.playerData.PlayerThisTypeLevelDatas[1].LevelType, ELevelType::Find_It);
    EXPECT_EQ(mgr.playerData.PlayerThisTypeLevelDatas[1].LevelCount(), 4);
}

// Saves fail while a folder stands where the record's file goes (root ignores file permissions,
// so a read-only folder would not stop the write in the test run).
class PlayerDataSaveFailTest : public PlayerDataTest {
protected:
    void BlockSaves() {
        // The file must go first, as a folder cannot be created where a file stands. The last good
        // save is lost with it, so later text must come from the record in memory.
        std::filesystem::remove(mgr.JsonPath());
        std::filesystem::create_directories(mgr.JsonPath());
    }
    // Leaves neither folder nor file, so whatever is found at the path afterwards was written by a
    // new save.
    void AllowSaves() { std::filesystem::remove(mgr.JsonPath()); }
};

TEST_F(PlayerDataSaveFailTest, EveryChangeThatCannotBeSavedIsWrittenOnThePause) {
    struct Case {
        const char* name;
        std::function<void()> change;
        // The fragment includes the comma after the value, so that 41 does not also match a longer
        // number.
        const char* written;
    };
    // The cases build on each other, as the record is not reset between them: AddCoin expects 44
    // because SetCoin left 41.
    const std::vector<Case> cases{
        {"SetCoin", [&] { mgr.SetCoin(41); }, "\"Coin\": 41,"},
        {"SetMagnifierCount", [&] { mgr.SetMagnifierCount(9); }, "\"MagnifierCount\": 9,"},
        {"SetTimerCount", [&] { mgr.SetTimerCount(6); }, "\"TimerCount\": 6,"},
        {"SetIsNoAD", [&] { mgr.SetIsNoAD(true); }, "\"IsNoAd\": true,"},
        {"SetUUID", [&] { mgr.SetUUID("u-7"); }, "\"UUID\": \"u-7\","},
        {"AddPlayerPayMoney", [&] { mgr.AddPlayerPayMoney(2.5); }, "\"PayMoney\": 2.5,"},
        {"SetPlayerIsPayer", [&] { mgr.SetPlayerIsPayer(true); }, "\"IsPayer\": true,"},
        {"AddCoin", [&] { mgr.AddCoin("store", 3, true); }, "\"Coin\": 44,"},
    };
    mgr.ReadPlayerData();
    for (const Case& c : cases) {
        BlockSaves();
        // The search below must find the line from this case, not one left by the case before.
        console.Clear();
        // The change and the pause below both fail to write; the record says so once.
        console.ExpectError("Write Text fail: " + mgr.JsonPath());
        console.ExpectError("Write Text fail: " + mgr.JsonPath());
        console.ExpectError("> The player record was not saved");
        c.change();
        // The setter keeps the new value in memory although the write failed, and the record
        // remembers that it still has to be saved.
        EXPECT_TRUE(mgr.HasUnsavedChanges()) << c.name;
        bool logged = false;
        for (const auto& line : console.Errors()) logged |= line.find("player record was not saved") != std::string::npos;
        EXPECT_TRUE(logged) << c.name;

        player.SetPause(true);  // still blocked: stays unsaved
        EXPECT_TRUE(mgr.HasUnsavedChanges()) << c.name;
        // Resumes the game, so that the next SetPause(true) is a new pause.
        player.SetPause(false);
        AllowSaves();
        player.SetPause(true);
        player.SetPause(false);
        // The pause alone has written the record; no other setter ran after the folder was
        // removed.
        EXPECT_FALSE(mgr.HasUnsavedChanges()) << c.name;
        EXPECT_NE(FileText().find(c.written), std::string::npos) << c.name << "\n" << FileText();
    }
}

TEST_F(PlayerDataSaveFailTest, AnUnsavedRecordIsWrittenByTheNextChangeFocusLossOrQuit) {
    mgr.ReadPlayerData();
    // Four writes fail (coins 5, 6, 8 and 9); each run of failures is reported once.
    for (int write = 0; write < 4; ++write) console.ExpectError("Write Text fail: " + mgr.JsonPath());
    // A run ends with a successful save: coins 5 and 6 form the first, 8 the second and 9 the
    // third.
    for (int run = 0; run < 3; ++run) console.ExpectError("> The player record was not saved");
    BlockSaves();
    mgr.SetCoin(5);
    mgr.SetCoin(6);  // one error line for the run of failures
    int lines = 0;
    for (const auto& line : console.Errors()) lines += line.find("player record was not saved") != std::string::npos;
    EXPECT_EQ(lines, 1);
    AllowSaves();
    // A save writes the whole record, so changing another member also brings the coins that failed
    // before to disk.
    mgr.SetMagnifierCount(7);
    EXPECT_NE(FileText().find("\"Coin\": 6,"), std::string::npos);

    BlockSaves();
    mgr.SetCoin(8);
    AllowSaves();
    // The save is due to the loss of focus alone: nothing was changed after the folder was
    // removed.
    player.SetFocus(false);
    player.SetFocus(true);
    EXPECT_NE(FileText().find("\"Coin\": 8,"), std::string::npos);

    BlockSaves();
    mgr.SetCoin(9);
    AllowSaves();
    player.Quit();
    // Forgets the 9 held in memory, so the value read next can only come from the file written on
    // quitting.
    mgr.ResetForTests();
    mgr.ReadPlayerData();
    EXPECT_EQ(mgr.Coin(), 9);
    EXPECT_EQ(mgr.MagnifierCount(), 7);

    // With nothing unsaved, losing focus writes nothing.
    std::filesystem::remove(mgr.JsonPath());
    // With the file deleted, any write would show by bringing it back.
    player.SetFocus(false);
    EXPECT_FALSE(std::filesystem::exists(mgr.JsonPath()));
}

TEST_F(PlayerDataTest, TheRepairRaisesThePlayedCountOnceTheCacheIsReady) {
    Catalogues(6, 0);
    mgr.ReadPlayerData();
    auto& findIt = mgr.GetPlayerThisTypeLevelData(ELevelType::Find_It);
    findIt.PlayedLevelCount = 2;
    // Five levels passed against a played count of 2 is the mismatch that the repair looks for.
    for (int i = 0; i < 5; ++i) findIt.GetPlayerLevelData(i)->PassedTimes = 1;
    // Holds the repair back: it must wait until the asset cache reports that it is finished.
    GameAssetMgr::SetCacheFinishedForTests(false);
    console.Clear();
    console.ExpectErrors(1);
    auto repair = mgr.TryFixPlayerMainProgress();
    // Lets the pending task run for a few frames, to show that it leaves the count alone while it
    // waits.
    Frames(3);
    EXPECT_EQ(findIt.PlayedLevelCount, 2);
    GameAssetMgr::SetCacheFinishedForTests(true);
    ASSERT_TRUE(RunUntil([&] { return repair.IsCompleted(); }));
    EXPECT_EQ(findIt.PlayedLevelCount, 5);
    // The line names the recorded value, 2, and the value worked out from the passed levels, 5.
    EXPECT_EQ(console.Errors(), (std::vector<std::string>{"> 主线数据异常，记录值:2,理论值:5"}));
}

TEST_F(PlayerDataTest, RestoresFillWhatFitsAndOpenTheRestoredLevels) {
    Catalogues(8, 8);
    mgr.ReadPlayerData();
    CloudPlayerData cloud;
    cloud.uuid = "u1";
    cloud.coin = -4;
    cloud.main_level = 6;
    cloud.main_pass_arr = {1, 2, 1};
    // The last level has three passes, so the number of levels passed, 3, differs from the sum of
    // the passes, 5.
    cloud.match_pass_arr = {1, 1, 3};
    cloud.c_balloon = 2;
    mgr.RestorePlayerProgress(cloud);
    auto& findIt = mgr.GetPlayerThisTypeLevelData(ELevelType::Find_It);
    std::vector<int> passes;
    for (int i = 0; i < 8; ++i) passes.push_back(findIt.GetPlayerLevelData(i)->PassedTimes);
    // The cloud has three entries for eight levels; the levels without one stay at 0.
    EXPECT_EQ(passes, (std::vector<int>{1, 2, 1, 0, 0, 0, 0, 0}));
    // Counts levels and not passes: 1 + 2 + 1 makes 4 passes on 3 levels.
    EXPECT_EQ(findIt.PlayedLevelCount, 3);
    auto& match = mgr.GetPlayerThisTypeLevelData(ELevelType::Match);
    EXPECT_EQ(match.GetPlayerLevelData(2)->PassedTimes, 3);
    EXPECT_EQ(match.PlayedLevelCount, 3);
    // The -4 from the cloud is held at 0.
    EXPECT_EQ(mgr.Coin(), 0);
    EXPECT_EQ(mgr.playerData.UUID, "u1");
    // The challenge progress lives in a store of its own, so the restore has to reach beyond the
    // player record.
    EXPECT_EQ(NativeDataManager::GetNativeData<ChallengeGameProgress>()->challengeTypeProgress[ChallengeType::Balloon], 2);

    // More passes than levels: only the levels the catalogue has.
    cloud.main_level = 50;
    // 42 entries more than the catalogue has levels; they must neither fail nor add levels, so the
    // count ends at 8.
    cloud.main_pass_arr.assign(50, 1);
    mgr.RestorePlayerProgress(cloud);
    EXPECT_EQ(findIt.PlayedLevelCount, 8);
}

TEST_F(PlayerDataTest, ABadFileIsKeptAsideAndAnInterruptedWriteKeepsTheOldOne) {
    PutFile("{ broken");
    console.ExpectError("> playerdata反序列化失败");
    console.ExpectError("> [json.exception.parse_error.101]");
    mgr.ReadPlayerData();
    // The defaults stand in for the file that could not be read.
    EXPECT_EQ(mgr.playerData.MagnifierCount, 3);
    std::ifstream aside(mgr.JsonPath() + ".bad");
    EXPECT_TRUE(aside.good());
    EXPECT_FALSE(console.Errors().empty());

    // Puts a good record on disk first, the one that must survive the broken write below.
    mgr.SetCoin(7);
    // Stops the next write just before the rename, the step that would put the new text in the
    // file's place, so the file still holds 7.
    engine::AtomicFile::SetFailPointForTests(engine::AtomicFile::FailPoint::CrashBeforeRename);
    console.ExpectError("Write Text fail: " + mgr.JsonPath());
    console.ExpectError("> The player record was not saved");
    mgr.SetCoin(8);
    // The 8 is still in memory; without the reset the read could not show what the file holds.
    mgr.ResetForTests();
    mgr.ReadPlayerData();
    EXPECT_EQ(mgr.Coin(), 7);
}

TEST_F(PlayerDataTest, WithoutACatalogueATypeHasNoLevels) {
    mgr.ReadPlayerData();
    auto& match = mgr.GetPlayerThisTypeLevelData(ELevelType::Match);
    // The type gets an entry all the same, just with an empty list, so callers receive a valid
    // reference.
    EXPECT_EQ(match.LevelCount(), 0);
    EXPECT_EQ(match.GetFirstLevel(), nullptr);
    console.ExpectError("> 获取通关次数出错 no level at index 0");
    // Asking about a missing level logs an error and answers no; it does not throw.
    EXPECT_FALSE(mgr.GetIsPlayedLevel(ELevelType::Match, 0));
    EXPECT_EQ(match.GetLevelPassed(0), 0);
}

}  // namespace
}  // namespace ph
