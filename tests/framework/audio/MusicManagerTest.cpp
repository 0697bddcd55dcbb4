/*
 * Exercises the music manager together with its stored switches, the ad mute state and the haptics
 * library. The fixture builds a manager with twelve clips, and the tests then observe it through
 * its audio sources, the exact text of the settings file and the counters of the ad and haptics
 * libraries. Much of that state is process-wide, so the fixture resets it before and after each
 * test. A restart is played by destroying the manager, running a frame and making another one,
 * with the settings file left in place between the two.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/data/ObjectTree.h"
#include "framework/FrameworkComponents.h"
#include "framework/audio/MusicManager.h"
#include "framework/audio/MusicSettingManager.h"
#include "framework/audio/VibrationController.h"
#include "sdk/ads/AdAudio.h"
#include "sdk/device/Haptics.h"
#include "support/EngineTest.h"

namespace ph {
namespace {

// The order matters: the test of the five players plays these names in sequence and expects a
// particular clip on each player at the end.
const std::vector<std::string> kEffects = {
    "btn_click",  "hint",    "treasure_click", "treasure_collect", "success",        "coin_collect",
    "chest_open", "balloon", "click_error",    "count_down",       "count_down_fail"};

// The comparison is on exact text, so key order and the lack of spaces count. It equals
// Record(false, false, false).
constexpr const char* kFresh = R"({"IsMusicMute":false,"IsAudioMute":false,"IsVibrate":false})";

// A file that cannot be opened reads as an empty string, the same as an empty file, so tests that
// care about the difference also check that the file exists.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The cast is on a reference, so it throws std::bad_cast if the current haptics object is not the
// desktop one.
sdk::DesktopHaptics& Haptics() {
    return dynamic_cast<sdk::DesktopHaptics&>(sdk::Haptics::Current());
}

// A MusicManager on the game's own clips (content/sounds), over SDL's dummy audio driver.
class MusicManagerTest : public test_support::EngineTest {
protected:
    MusicManagerTest() {
        RegisterFrameworkComponents();
        sdk::ads::ResetForTests();
        VibrationController::ReleaseInstance();
        Haptics().ResetCount();
    }
    ~MusicManagerTest() override {
        VibrationController::ReleaseInstance();
        sdk::ads::ResetForTests();
    }

    // Makes the manager (which loads the settings) and gives it the game's twelve clips.
    MusicManager* Make() {
        // The settings are loaded while the component is being added, so a test that needs a
        // certain record on disk must write it before calling this.
        auto* manager = engine::GameObject::Create("MusicManager")->AddComponent<MusicManager>();
        for (const std::string& name : Names()) manager->clips.push_back(engine::AudioClip::LoadNamed(name));
        return manager;
    }
    // Destroys the manager, as a restart would, and makes a new one.
    MusicManager* Restart() {
        // The frame between the two steps separates the old manager from the new one. A manager
        // that finds another in place removes itself, so the old one has to be gone first.
        MusicManager::DestroyInstance();
        Frames(1);
        return Make();
    }
    // The background track comes first, followed by the eleven effects, which makes the twelve
    // names.
    static std::vector<std::string> Names() {
        std::vector<std::string> names{"bg"};
        names.insert(names.end(), kEffects.begin(), kEffects.end());
        return names;
    }
    std::filesystem::path SettingsFile() const { return MusicSettingManager::FilePath(); }
    std::string Settings() const { return ReadFile(SettingsFile()); }
    // The flags are mute flags, also the one stored as IsVibrate: true means that the feature is
    // switched off.
    static std::string Record(bool music, bool effects, bool vibrate) {
        const auto b = [](bool v) { return v ? "true" : "false"; };
        return std::string(R"({"IsMusicMute":)") + b(music) + R"(,"IsAudioMute":)" + b(effects) +
               R"(,"IsVibrate":)" + b(vibrate) + "}";
    }
    // One entry for each player, in player order, with "-" for a silent one. A stopped player may
    // still hold a clip, so the name is read only while it plays.
    static std::vector<std::string> Playing(const MusicManager& m) {
        std::vector<std::string> out;
        for (const auto& s : m.effectSources) out.push_back(s->isPlaying() ? s->clip()->name() : "-");
        return out;
    }

    // As a member it exists before the fixture's constructor body runs and outlives the destructor
    // body, so a manager made in a test has an audio system to play through.
    engine::AudioSystem audio;
};

TEST_F(MusicManagerTest, EveryClipTheGameNamesShipsAndIsFoundByName) {
    MusicManager* m = Make();
    ASSERT_EQ(m->clips.size(), 12u);
    EXPECT_TRUE(console.Errors().empty());
    for (const std::string& name : Names()) {
        SCOPED_TRACE(name);
        auto clip = m->FindClip(name);
        ASSERT_NE(clip, nullptr);
        EXPECT_TRUE(clip->audible());
        if (name == "bg") {
            // The upper limit of 8 seconds is what lets the looping test treat 10 seconds as well
            // past the end of the track.
            EXPECT_GE(clip->length(), 2.0f);
            EXPECT_LE(clip->length(), 8.0f);
        } else {
            EXPECT_GT(clip->length(), 0.02f);
            EXPECT_LT(clip->length(), 2.0f);
        }
    }
    EXPECT_EQ(m->FindClip("nope"), nullptr);
}

TEST_F(MusicManagerTest, EffectsTakeTheFivePlayersInTurnAndTheSixthCutsTheFirst) {
    MusicManager* m = Make();
    ASSERT_EQ(m->effectSources.size(), 5u);
    m->PlayEffectMusic("success");
    // Lets the first effect play for ten frames, so that the later check for a time of 0 on this
    // player shows a real restart.
    Frames(10);
    const std::array<int, 11> expected{0, 1, 2, 3, 4, 0, 1, 2, 3, 4, 0};
    for (std::size_t i = 0; i < kEffects.size(); ++i) {
        const int player = expected[i];
        // The first effect was already played above, so round 0 only checks its result.
        if (i > 0) {
            // Before a play, the index names the player that will be used next, not the one used
            // last.
            EXPECT_EQ(m->CurEffectAudioSourceIndex, player);
            m->PlayEffectMusic(kEffects[i]);
        }
        const engine::AudioSource& source = *m->effectSources[player];
        EXPECT_EQ(source.clip()->name(), i == 0 ? "success" : kEffects[i]) << "effect " << i;
        EXPECT_FLOAT_EQ(source.volume(), 0.6f);
        EXPECT_FALSE(source.loop());
    }
    // Eleven plays over five players leave the index at 11 mod 5 = 1.
    EXPECT_EQ(m->CurEffectAudioSourceIndex, 1);
    // Player 0 was cut twice and restarted each time.
    EXPECT_FLOAT_EQ(m->effectSources[0]->time(), 0);
    // Players 0 to 4 first held the first five effects. The next five replaced them, and the
    // eleventh, "count_down_fail", then replaced "coin_collect" on player 0.
    EXPECT_EQ(Playing(*m), (std::vector<std::string>{"count_down_fail", "chest_open", "balloon",
                                                     "click_error", "count_down"}));

    // The given loop flag and volume reach the player.
    m->PlayEffectMusic("balloon", true, 0.3f);
    EXPECT_TRUE(m->effectSources[1]->loop());
    EXPECT_FLOAT_EQ(m->effectSources[1]->volume(), 0.3f);
    // Sixty frames are one second. The player must still be sounding because it loops.
    Frames(60);
    EXPECT_TRUE(m->effectSources[1]->isPlaying());
}

// An unknown name does not use up a player: the index stays at 0 and the background source gets no
// clip.
TEST_F(MusicManagerTest, UnknownClipsPlayNothingAndSayNothing) {
    MusicManager* m = Make();
    m->PlayEffectMusic("nope");
    m->StopEffectMuisc("nope");
    m->PlayBackgroundMusic(0.75f, true, "nope");
    EXPECT_EQ(m->CurEffectAudioSourceIndex, 0);
    EXPECT_EQ(Playing(*m), std::vector<std::string>(5, "-"));
    EXPECT_EQ(m->bgSource->clip(), nullptr);
    EXPECT_TRUE(console.Errors().empty());
}

TEST_F(MusicManagerTest, StoppingAnEffectStopsEveryPlayerOnThatClip) {
    MusicManager* m = Make();
    // The clip "success" lands on players 0 and 2 with "hint" between them, so a stop that ended
    // at the first match would leave player 2 sounding. They loop, so none can fall silent by
    // itself.
    for (const char* name : {"success", "hint", "success"}) m->PlayEffectMusic(name, true);
    m->StopEffectMuisc("success");
    EXPECT_EQ(Playing(*m), (std::vector<std::string>{"-", "hint", "-", "-", "-"}));
}

TEST_F(MusicManagerTest, SwitchingEffectsOffStopsThemAndOnAgainResumesNone) {
    MusicManager* m = Make();
    m->PlayEffectMusic("success");
    m->PlayEffectMusic("hint", true);
    m->SetEffectMute(true);
    EXPECT_TRUE(m->isAudioMute);
    EXPECT_EQ(Playing(*m), std::vector<std::string>(5, "-"));
    m->PlayEffectMusic("success");
    EXPECT_EQ(Playing(*m), std::vector<std::string>(5, "-"));
    // The two plays before the mute moved the index from 0 to 2. The play made while muted is
    // dropped before it takes a player, so the index has not moved.
    EXPECT_EQ(m->CurEffectAudioSourceIndex, 2);

    m->SetEffectMute(false);
    Frames(1);
    // The looping "hint" would have gone on if the switch merely silenced the players. They are
    // stopped, so nothing comes back, and the next effect goes to player 2.
    EXPECT_EQ(Playing(*m), std::vector<std::string>(5, "-"));
    m->PlayEffectMusic("coin_collect");
    EXPECT_EQ(Playing(*m), (std::vector<std::string>{"-", "-", "coin_collect", "-", "-"}));
}

TEST_F(MusicManagerTest, BackgroundMusicFollowsTheMusicSwitchAndMutesTheAdsWithIt) {
    MusicManager* m = Make();
    m->PlayBackgroundMusic();
    engine::AudioSource& bg = *m->bgSource;
    EXPECT_EQ(bg.clip()->name(), "bg");
    EXPECT_FLOAT_EQ(bg.volume(), 0.75f);
    EXPECT_TRUE(bg.loop());
    // At 60 frames a second this is 10 seconds, and the track is at most 8 seconds long.
    Frames(600);  // well past the clip's length: it loops
    EXPECT_TRUE(bg.isPlaying());
    m->SetBgVolume(0);
    EXPECT_FLOAT_EQ(bg.volume(), 0);

    // One switch has three effects here: it stops the track, mutes the ads and rewrites the
    // settings file.
    m->SetBgMute(true);
    EXPECT_FALSE(bg.isPlaying());
    EXPECT_TRUE(m->isMusicMute);
    EXPECT_TRUE(sdk::ads::IsMuted());
    EXPECT_EQ(Settings(), Record(true, false, false));

    // With music off a new track is set but stays silent until music is switched on.
    m->PlayBackgroundMusic(0.5f, false, "success");
    EXPECT_EQ(bg.clip()->name(), "success");
    EXPECT_FALSE(bg.isPlaying());
    m->SetBgMute(false);
    EXPECT_TRUE(bg.isPlaying());
    // The loop flag given while music was off was kept with the new track, and it replaces the
    // true left by the first one.
    EXPECT_FALSE(bg.loop());
    EXPECT_FALSE(sdk::ads::IsMuted());
    EXPECT_EQ(Settings(), kFresh);
}

// Switching music on normally starts the current track. With no clip set there is nothing to
// start, and the switch itself must still change.
TEST_F(MusicManagerTest, MusicOnWithNoTrackEverSetStartsNothing) {
    MusicManager* m = Make();
    m->SetBgMute(true);
    m->SetBgMute(false);
    EXPECT_EQ(m->bgSource->clip(), nullptr);
    EXPECT_FALSE(m->bgSource->isPlaying());
    EXPECT_FALSE(m->isMusicMute);
}

TEST_F(MusicManagerTest, AFirstStartWritesTheFreshRecordDropsTheOldBinaryOneAndUnmutesTheAds) {
    const std::filesystem::path old =
        engine::Application::persistentDataPath() + "/MusicSettingData_RELEASE.data";
    // The temporary stream is closed at the end of this statement, so the old file is complete on
    // disk before the manager looks for it.
    std::ofstream(old) << "old";
    MusicManager* m = Make();
    EXPECT_FALSE(std::filesystem::exists(old));
    EXPECT_EQ(Settings(), kFresh);
    // A first start tells the ads their state exactly once, even though the value is "not muted".
    EXPECT_EQ(sdk::ads::SetMutedCount(), 1);
    EXPECT_FALSE(sdk::ads::IsMuted());
    EXPECT_FALSE(m->isMusicMute || m->isAudioMute || m->isVibrateMute);
    EXPECT_EQ(m->bgSource->clip(), nullptr);
}

TEST_F(MusicManagerTest, EverySwitchChangeRewritesTheRecordAtOnce) {
    MusicManager* m = Make();
    // The switches share one signature, so a step can hold a pointer to the member function to
    // call.
    struct Step {
        void (MusicManager::*change)(bool);
        bool value;
        std::string expected;
    };
    // Each step changes one flag and keeps the others as the earlier steps left them, so a setter
    // that wrote only its own flag, or reset the rest, would give the wrong record.
    const std::vector<Step> steps = {
        {&MusicManager::SetBgMute, true, Record(true, false, false)},
        {&MusicManager::SetEffectMute, true, Record(true, true, false)},
        {&MusicManager::SetVibrate, true, Record(true, true, true)},
        {&MusicManager::SetBgMute, false, Record(false, true, true)},
        {&MusicManager::SetEffectMute, false, Record(false, false, true)},
        {&MusicManager::SetVibrate, false, Record(false, false, false)},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        (m->*steps[i].change)(steps[i].value);
        EXPECT_EQ(Settings(), steps[i].expected) << "step " << i;
    }
}

TEST_F(MusicManagerTest, StoredSwitchesComeBackAtTheNextStart) {
    // Restart destroys an existing manager, so one is made before the first round.
    Make();
    // The three low bits cover the eight combinations. For example, 5 is binary 101: music and
    // vibration are off and effects stay on.
    for (int bits = 0; bits < 8; ++bits) {
        const bool music = (bits & 1) != 0;
        const bool effects = (bits & 2) != 0;
        const bool vibrate = (bits & 4) != 0;
        SCOPED_TRACE(Record(music, effects, vibrate));
        // This writes the file without telling the running manager, so the values checked below
        // can only have come from the file at the next start.
        MusicSettingManager::SaveMusicSetting(music, effects, vibrate);
        EXPECT_EQ(Settings(), Record(music, effects, vibrate));
        // Clears the count, so that the 1 expected below belongs to this round's start alone.
        sdk::ads::ResetForTests();
        MusicManager* m = Restart();
        EXPECT_EQ(m->isMusicMute, music);
        EXPECT_EQ(m->isAudioMute, effects);
        EXPECT_EQ(m->isVibrateMute, vibrate);
        EXPECT_EQ(sdk::ads::SetMutedCount(), 1);
        EXPECT_EQ(sdk::ads::IsMuted(), music);
        // Loading does not rewrite the file.
        EXPECT_EQ(Settings(), Record(music, effects, vibrate));
    }
}

TEST_F(MusicManagerTest, AnUnreadableRecordIsKeptAsideAndLeavesEverySwitchOn) {
    // An empty file counts as unreadable, unlike a missing one, which gets the fresh record.
    // "null" and "[true]" are valid JSON but not objects, and the last text is cut off inside a
    // value.
    for (const std::string text : {"not json", "", "null", "[true]", R"({"IsMusicMute":tru)"}) {
        SCOPED_TRACE(text);
        // Removes the copy kept by the previous round, so the check below cannot pass on an old
        // one.
        std::filesystem::remove(SettingsFile().string() + ".bad");
        std::ofstream(SettingsFile(), std::ios::binary) << text;
        sdk::ads::ResetForTests();
        console.Clear();
        console.ExpectError("> MusicSettingData cannot be read");
        // The first round has no manager to destroy, while later rounds still have the one from
        // the round before.
        MusicManager* m = MusicManager::InstanceExists() ? Restart() : Make();
        EXPECT_FALSE(m->isMusicMute || m->isAudioMute || m->isVibrateMute);
        // After an unreadable record the ads are not told anything, whereas a good or missing
        // record leads to one call.
        EXPECT_EQ(sdk::ads::SetMutedCount(), 0);
        ASSERT_EQ(console.Errors().size(), 1u);
        EXPECT_NE(console.Errors().front().find("MusicSettingData"), std::string::npos);
        // The bad file is moved away with its content unchanged, and no fresh record is written in
        // its place until a switch changes.
        EXPECT_FALSE(std::filesystem::exists(SettingsFile()));
        EXPECT_EQ(ReadFile(SettingsFile().string() + ".bad"), text);

        // The next change writes a good record.
        m->SetVibrate(true);
        EXPECT_EQ(Settings(), Record(false, false, true));
    }
}

TEST_F(MusicManagerTest, APulsePlaysOnlyWhileVibrationIsOn) {
    MusicManager* m = Make();
    m->Vibrate();
    EXPECT_EQ(Haptics().pulseCount(), 1);
    EXPECT_EQ(Haptics().lastType(), sdk::HapticTypes::MediumImpact);

    // True switches vibration off here, as with the other two switches. The two pulses that follow
    // are dropped, so the count stays at 1.
    m->SetVibrate(true);
    m->Vibrate();
    m->Vibrate();
    EXPECT_EQ(Haptics().pulseCount(), 1);
    EXPECT_EQ(Settings(), Record(false, false, true));

    m->SetVibrate(false);
    m->Vibrate();
    EXPECT_EQ(Haptics().pulseCount(), 2);
    int logged = 0;
    for (const auto& line : console.Lines()) logged += line.text == "haptic: medium impact" ? 1 : 0;
    // Four pulses were asked for and two were let through, so the log must agree with the counter.
    EXPECT_EQ(logged, 2);
}

TEST(VibrationControllerTest, TheControllerHoldsTheHapticsLibraryInitialisedWhileItExists) {
    // This test does not use the fixture, so it has to release a controller left by an earlier
    // test itself.
    VibrationController::ReleaseInstance();
    EXPECT_FALSE(VibrationController::InstanceExists());
    EXPECT_FALSE(sdk::Haptics::Current().initialized());
    VibrationController& first = VibrationController::Instance();
    EXPECT_EQ(&VibrationController::Instance(), &first);
    EXPECT_TRUE(sdk::Haptics::Current().initialized());
    // The pulse count is not reset here, so the checks are made relative to its present value.
    const int before = Haptics().pulseCount();
    first.Vibration();
    first.Vibration(sdk::HapticTypes::Success);
    EXPECT_EQ(Haptics().pulseCount(), before + 2);
    EXPECT_EQ(Haptics().lastType(), sdk::HapticTypes::Success);
    VibrationController::ReleaseInstance();
    EXPECT_FALSE(sdk::Haptics::Current().initialized());
}

TEST_F(MusicManagerTest, TheSceneGivesTheClipLibraryAndTheCurveAndTheManagerOutlivesSceneLoads) {
    // Asking for the instance when there is none logs this error and returns null. It does not
    // create a manager.
    console.ExpectError("Cannot find an object with a MusicManager .  Please add one to the scene.");
    EXPECT_EQ(MusicManager::Instance(), nullptr);
    // Drops the error above, so that the later count of 1 covers the missing clip alone.
    console.Clear();
    console.ExpectError("AudioClip: no clip named \"missing\"");
    // The curve's keys are listed with time 1 before time 0 on purpose for the sorting check
    // further down.
    const nlohmann::json tree = {{"name", "Audio"},
                                 {"components",
                                  {{{"type", "MusicManager"},
                                    {"clips", {"bg", "success", "missing"}},
                                    {"RTLCurve",
                                     {{{"time", 1}, {"value", 1}, {"inTangent", 1}},
                                      {{"time", 0}, {"value", 0}, {"outTangent", 1}}}}}}}};
    engine::GameObject* built = engine::ObjectTree::Build(tree);
    ASSERT_NE(built, nullptr);
    MusicManager* m = MusicManager::Instance();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->gameObject(), built);
    EXPECT_EQ(built->scene()->name(), "DontDestroyOnLoad");
    // Three names were given, but the one without a file adds no entry, not even an empty one.
    ASSERT_EQ(m->clips.size(), 2u);
    // The clip named with no file is reported once, when the scene is read; playing it says nothing.
    ASSERT_EQ(console.Errors().size(), 1u);
    EXPECT_NE(console.Errors().front().find("\"missing\""), std::string::npos);
    m->PlayEffectMusic("missing");
    EXPECT_EQ(console.Errors().size(), 1u);

    // The keys are sorted by time; tangents of 1 at both ends make the straight line.
    ASSERT_EQ(m->RTLCurve.keys().size(), 2u);
    // With values 0 and 1 and both tangents 1, the cubic's terms cancel to t itself, so 0.3 must
    // give 0.3.
    for (float t : {0.0f, 0.3f, 0.5f, 0.8f, 1.0f}) EXPECT_NEAR(m->RTLCurve.Evaluate(t), t, 1e-5f) << t;

    // A second manager removes itself; the first stays the instance.
    engine::Ref<MusicManager> second = engine::GameObject::Create("Another")->AddComponent<MusicManager>();
    Frames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(MusicManager::Instance(), m);
}

TEST(RtlCurveTest, TheDefaultCurveEasesInAndOutAndHoldsItsEnds) {
    // The curve is copied out, because the temporary manager is gone at the end of this statement.
    const engine::AnimationCurve curve = MusicManager().RTLCurve;
    struct Case {
        float time;
        float value;
    };
    // Between the ends the values follow 3t² - 2t³: at 0.25 that is 0.1875 - 0.03125 = 0.15625.
    // Times before 0 and after 1 hold the end values.
    for (const Case& c : {Case{-1, 0}, Case{0, 0}, Case{0.25f, 0.15625f}, Case{0.5f, 0.5f},
                          Case{0.75f, 0.84375f}, Case{1, 1}, Case{2, 1}}) {
        EXPECT_NEAR(curve.Evaluate(c.time), c.value, 1e-5f) << c.time;
    }
}

}  // namespace
}  // namespace ph
