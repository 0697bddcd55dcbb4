/*
 * Exercises a JSON record store from outside: tests place or read files in the NativeData folder
 * and compare them with the record held in memory. GetNativeData yields a shared record, changes
 * go straight into its members, and Save writes them out, at once or batched over frames. The
 * manager keeps records in static state, so the fixture resets it around each test. Expected
 * errors are announced to the console before the call that logs them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Time.h"
#include "framework/storage/NativeDataBase.h"
#include "framework/storage/NativeDataManager.h"
#include "support/EngineTest.h"

namespace ph {

// Fields visits energy and note, which fixes what reaches the file and in which order. inits is
// left out, so it counts calls on this object and never comes from disk.
class EnergyData : public NativeDataBase<EnergyData> {
public:
    int energy = 5;
    std::string note = "fresh";
    int inits = 0;
    void Init() override { ++inits; }
    template <typename V>
    void Fields(V& v) {
        v("energy", energy);
        v("note", note);
    }
};

namespace {

// A file that cannot be opened yields an empty string, so the find() checks below fail as ordinary
// expectations.
std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class NativeDataTest : public test_support::EngineTest {
protected:
    // Records would otherwise outlive a test in the manager's static state and be served to the
    // next one.
    NativeDataTest() { NativeDataManager::ResetForTests(); }
    ~NativeDataTest() override { NativeDataManager::ResetForTests(); }

    std::filesystem::path Folder() const { return std::filesystem::path(engine::Application::persistentDataPath()) / "NativeData"; }
    std::filesystem::path File(const std::string& name) const { return Folder() / (name + ".json"); }
    void Put(const std::string& name, const std::string& text) {
        std::filesystem::create_directories(Folder());
        // The temporary stream is closed when the statement ends, so the text is on disk before a
        // test asks for the record.
        std::ofstream(File(name)) << text;
    }
};

TEST_F(NativeDataTest, ARecordIsReadOnceAndServedFromMemory) {
    Put("EnergyData", R"({"energy": 2})");
    auto first = NativeDataManager::GetNativeData<EnergyData>();
    EXPECT_EQ(first->energy, 2);
    EXPECT_EQ(first->note, "fresh");  // missing members keep a new record's values
    EXPECT_EQ(first->fileName, "EnergyData");
    Put("EnergyData", R"({"energy": 9})");
    auto again = NativeDataManager::GetNativeData<EnergyData>();
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->energy, 2);
    EXPECT_EQ(again->inits, 1);

    // The file says 9 by now, yet the new record has 5: passing true skips the file as well as the
    // held record.
    auto fresh = NativeDataManager::GetNativeData<EnergyData>("", true);
    EXPECT_NE(fresh, first);
    EXPECT_EQ(fresh->energy, 5);
}

TEST_F(NativeDataTest, BatchedSavesWriteOnceASecondEvenWithTimeStopped) {
    auto record = NativeDataManager::GetNativeData<EnergyData>();
    engine::Time::SetTimeScale(0);
    // Five rounds of 6 frames make 30, still inside the one-second window. The later 40 bring the
    // total to 70, and the file must then carry the last value, 5.
    for (int i = 1; i <= 5; ++i) {
        record->energy = i;
        record->Save();
        Frames(6);
    }
    EXPECT_FALSE(std::filesystem::exists(File("EnergyData")));
    Frames(40);  // past one second of unscaled time
    ASSERT_TRUE(std::filesystem::exists(File("EnergyData")));
    EXPECT_EQ(ReadFile(File("EnergyData")), "{\n  \"energy\": 5,\n  \"note\": \"fresh\"\n}");
    EXPECT_TRUE(NativeDataManager::WaitingNames().empty());
}

TEST_F(NativeDataTest, SaveAtOnceAndFlushWhenTheAppLosesFocus) {
    auto record = NativeDataManager::GetNativeData<EnergyData>();
    record->energy = 7;
    record->Save(true);
    EXPECT_NE(ReadFile(File("EnergyData")).find("7"), std::string::npos);

    record->energy = 8;
    record->Save();
    // No frame has run since the batched save, so the loss of focus, and later the quit, must
    // write it out themselves.
    player.SetFocus(false);
    EXPECT_NE(ReadFile(File("EnergyData")).find("8"), std::string::npos);
    record->energy = 9;
    record->Save();
    player.Quit();
    EXPECT_NE(ReadFile(File("EnergyData")).find("9"), std::string::npos);
}

TEST_F(NativeDataTest, AnUnreadableFileIsKeptAsideAndDefaultsTakeOver) {
    Put("EnergyData", "{ not json");
    console.ExpectError("NativeData EnergyData cannot be read");
    console.ExpectError("> NativeData kept the unreadable " + File("EnergyData").string() + " as ");
    auto record = NativeDataManager::GetNativeData<EnergyData>();
    EXPECT_EQ(record->energy, 5);
    EXPECT_FALSE(console.Errors().empty());
    EXPECT_EQ(ReadFile(File("EnergyData").string() + ".bad"), "{ not json");
    EXPECT_FALSE(std::filesystem::exists(File("EnergyData")));
    record->Save(true);
    EXPECT_NE(ReadFile(File("EnergyData")).find("\"energy\": 5"), std::string::npos);
}

TEST_F(NativeDataTest, AnInterruptedWriteLeavesTheOldRecordReadable) {
    auto record = NativeDataManager::GetNativeData<EnergyData>();
    record->energy = 1;
    ASSERT_TRUE(NativeDataManager::SaveData<EnergyData>("EnergyData"));
    record->energy = 2;
    engine::AtomicFile::SetFailPointForTests(engine::AtomicFile::FailPoint::CrashBeforeRename);
    console.ExpectError("Write Text fail: " + File("EnergyData").string());
    EXPECT_FALSE(NativeDataManager::SaveData<EnergyData>("EnergyData"));
    // Dropping the held record, whose energy is 2, forces the next read to come from disk, where
    // the failed write must have left 1.
    NativeDataManager::ResetForTests();
    EXPECT_EQ(NativeDataManager::GetNativeData<EnergyData>()->energy, 1);
}

TEST_F(NativeDataTest, NamesThatAreNotSafeFileNamesWriteNothing) {
    for (const std::string name : {"../x", "a/b", "", "..", "a b"}) {
        if (name.empty()) continue;  // the empty name means the class name
        console.ExpectError("> NativeData refuses the record name \"" + name + "\"");
        console.ExpectError("不存在在数据对象" + name);
        auto record = NativeDataManager::GetNativeData<EnergyData>(name);
        record->Save(true);
        record->Save();
    }
    Frames(70);
    // From inside the folder "../x" would land one level up, so that place is checked as well.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(engine::Application::persistentDataPath()) / "x.json"));
    EXPECT_FALSE(std::filesystem::exists(Folder()));
    EXPECT_FALSE(console.Errors().empty());
}

TEST_F(NativeDataTest, DeletingFilesKeepsRecordsInMemory) {
    // The result tells whether there was anything to delete: nothing exists yet here, and the
    // second DeleteData below finds the file already gone.
    EXPECT_FALSE(NativeDataManager::DeleteAllData());
    auto record = NativeDataManager::GetNativeData<EnergyData>();
    record->energy = 3;
    record->Save(true);
    EXPECT_TRUE(NativeDataManager::DeleteData("EnergyData"));
    EXPECT_FALSE(NativeDataManager::DeleteData("EnergyData"));
    EXPECT_FALSE(std::filesystem::exists(File("EnergyData")));
    EXPECT_EQ(NativeDataManager::GetNativeData<EnergyData>()->energy, 3);
    console.ExpectError("不存在在数据对象NotHeld");
    EXPECT_FALSE(NativeDataManager::SaveData<EnergyData>("NotHeld"));
    EXPECT_EQ(console.Errors().back(), "不存在在数据对象NotHeld");
}

}  // namespace
}  // namespace ph
