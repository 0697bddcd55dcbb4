/*
 * Runs the same playback checks under three outputs: a dummy device, a device that failed to open,
 * and no audio system at all. OpenAudio turns the test parameter into a system or null, and the
 * fixture holds it while clips load from a temporary sounds folder. Sources keep time by counted
 * frames of 1/60 s, so the expected times are the same whether or not anything is heard. Device
 * state is shared by the whole process: systems and decoded clips both hold it open. The final
 * test therefore stands outside the fixture and begins with the device closed.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <SDL.h>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "engine/data/ObjectTree.h"
#include "support/EngineTest.h"
#include "support/WavFile.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;
using engine::AudioSystem;

// Sets an environment variable for the scope, restoring the old value after.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied at once, because the pointer from getenv may not survive the
        // setenv that follows.
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (old_) {
            ::setenv(name_.c_str(), old_->c_str(), 1);
        } else {
            ::unsetenv(name_.c_str());
        }
    }
    // A copy would restore the variable a second time, possibly after someone else had changed it.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string name_;
    // Empty when the variable was not set, which makes the destructor unset it instead of writing
    // a blank value.
    std::optional<std::string> old_;
};

// How the sound goes out: through SDL's dummy driver (the tests' environment), nowhere because no
// device could be opened, or nowhere because no AudioSystem was made (a headless run of the app).
enum class Output { DummyDriver, NoDevice, NoSystem };

std::unique_ptr<AudioSystem> OpenAudio(Output output) {
    if (output == Output::NoSystem) return nullptr;
    if (output == Output::NoDevice) {
        // The returned system is constructed before this local is destroyed, so SDL sees the
        // unknown driver name while opening, and later tests see the old setting again.
        ScopedEnv unknown("SDL_AUDIODRIVER", "no-such-driver");
        return std::make_unique<AudioSystem>();
    }
    return std::make_unique<AudioSystem>();
}

class AudioTest : public test_support::EngineTest, public ::testing::WithParamInterface<Output> {
protected:
    // The output is opened before the test body loads a clip. The order matters: a clip loaded
    // with no device open stays inaudible.
    AudioTest() : audio(OpenAudio(GetParam())) {
        AudioClip::SetFolder(dataDir.path() / "sounds");
        test_support::WriteWav(dataDir.path() / "sounds" / "quarter.wav", 0.25);
    }
    // The clip folder is static and would otherwise still point into this test's temporary
    // directory when the next test runs.
    ~AudioTest() override { AudioClip::SetFolder({}); }

    // Each call makes a new object, so sources never share one. A null clip is accepted and gives
    // a source that Play does not start.
    AudioSource* NewSource(std::shared_ptr<AudioClip> clip) {
        auto* source = engine::GameObject::Create("Speaker")->AddComponent<AudioSource>();
        source->SetClip(std::move(clip));
        return source;
    }

    // Null for Output::NoSystem, so tests must check it before use; the static deviceOpen works
    // without it.
    std::unique_ptr<AudioSystem> audio;
};

TEST_P(AudioTest, TheModeDecidesWhetherClipsAreHeard) {
    const bool heard = GetParam() == Output::DummyDriver;
    if (audio) {
        EXPECT_EQ(audio->silent(), !heard);
        EXPECT_EQ(audio->driver(), heard ? "dummy" : "");
    }
    EXPECT_EQ(AudioSystem::deviceOpen(), heard);
    auto clip = AudioClip::LoadNamed("quarter");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->audible(), heard);
    AudioSource* source = NewSource(clip);
    source->Play();
    Frames(2);
    EXPECT_TRUE(source->isPlaying());
    switch (GetParam()) {
        case Output::DummyDriver:
            EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u);
            break;
        case Output::NoDevice:
            ASSERT_FALSE(console.Lines().empty());
            // The warning must be the very first console line, ahead of whatever loading or
            // playing might log.
            EXPECT_NE(console.Lines().front().text.find("sounds play silently"), std::string::npos);
            break;
        case Output::NoSystem:
            // Loading and playing never start SDL's audio, and there is nothing to warn about.
            EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
            EXPECT_TRUE(console.Lines().empty());
            break;
    }
}

TEST_P(AudioTest, ClipLengthsFollowTheirSamplesWhateverTheFormat) {
    struct Case {
        double seconds;
        int rate;
        int channels;
    };
    // Files are named by rate alone, so each case needs a rate of its own to keep its file and
    // clip name apart from the others.
    for (const Case& c :
         {Case{0.5, 8000, 1}, Case{0.25, 22050, 1}, Case{1.0, 44100, 2}, Case{0.1, 48000, 2}}) {
        SCOPED_TRACE(std::to_string(c.rate) + " Hz, " + std::to_string(c.channels) + " channels");
        const auto file = dataDir.path() / "formats" / ("clip-" + std::to_string(c.rate) + ".wav");
        test_support::WriteWav(file, c.seconds, c.rate, c.channels);
        auto clip = AudioClip::Load(file);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->name(), "clip-" + std::to_string(c.rate));
        // A file holds whole samples only: 0.25 s at 22050 Hz would be 5512.5 of them, so the
        // length can be slightly off and needs a tolerance.
        EXPECT_NEAR(clip->length(), c.seconds, 0.002);
    }
}

TEST_P(AudioTest, ASourcePlaysForItsClipsLengthOfUnscaledFrameTime) {
    AudioSource* source = NewSource(AudioClip::LoadNamed("quarter"));
    EXPECT_FALSE(source->isPlaying());
    // Game time standing still does not hold the sound back.
    engine::Time::SetTimeScale(0);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0);
    Frames(6);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.1, 1e-4);
    // The checks stand on both sides of the end and skip frame 15, which is exactly 0.25 s, where
    // rounding would decide: 14 frames are 0.233 s, 16 are 0.267 s.
    Frames(8);  // 14/60 s
    EXPECT_TRUE(source->isPlaying());
    Frames(2);  // 16/60 s
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0);

    // Playing again starts from the beginning; so does Play on a playing source.
    source->Play();
    Frames(10);
    source->Play();
    // Without a restart the two runs would add up to 20 frames, or 0.333 s, and the 0.25 s clip
    // would have ended.
    Frames(10);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 10.0 / 60, 1e-4);
}

TEST_P(AudioTest, ALoopPlaysOnWrappingItsTimeUntilStopped) {
    AudioSource* source = NewSource(AudioClip::LoadNamed("quarter"));
    source->SetLoop(true);
    source->Play();
    Frames(40);  // 0.667 s: two rounds and 0.1667 s
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 40.0 / 60 - 0.5, 1e-3);
    // Looping switched off mid-play: the sound ends at once, being past the clip's length.
    source->SetLoop(false);
    // The end is judged by the whole time played, about 0.683 s by now, not by the wrapped time of
    // about 0.183 s, which would still lie inside the clip.
    Frames(1);
    EXPECT_FALSE(source->isPlaying());

    source->SetLoop(true);
    source->Play();
    Frames(3);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    // Half a second is two full rounds of the clip; the loop flag, still on, must not bring a
    // stopped source back.
    Frames(30);
    EXPECT_FALSE(source->isPlaying());
}

TEST_P(AudioTest, MutedSourcesPlayOnAndStoppingCasesEndThem) {
    auto clip = AudioClip::LoadNamed("quarter");
    AudioSource* muted = NewSource(clip);
    muted->SetMute(true);
    muted->SetVolume(3);
    // Volume is clamped on setting, so 3 reads back as 1.
    EXPECT_FLOAT_EQ(muted->volume(), 1);
    muted->Play();
    Frames(3);
    EXPECT_TRUE(muted->isPlaying());

    // Another clip, a disabled source, an inactive object: each stops the sound.
    const auto other = dataDir.path() / "other.wav";
    test_support::WriteWav(other, 1.0);
    // Only 0.05 s of the old clip has played and the new one lasts 1 s, so the stop can only come
    // from the change of clip. No frame runs between the change and the check: the stop is
    // immediate, as in the cases below.
    muted->SetClip(AudioClip::Load(other));
    EXPECT_FALSE(muted->isPlaying());

    AudioSource* disabled = NewSource(clip);
    disabled->Play();
    disabled->SetEnabled(false);
    EXPECT_FALSE(disabled->isPlaying());

    AudioSource* hidden = NewSource(clip);
    hidden->Play();
    hidden->gameObject()->SetActive(false);
    EXPECT_FALSE(hidden->isPlaying());

    AudioSource* empty = NewSource(nullptr);
    empty->Play();
    EXPECT_FALSE(empty->isPlaying());
}

TEST_P(AudioTest, MoreSourcesThanMixerChannelsStillKeepTime) {
    auto clip = AudioClip::LoadNamed("quarter");
    std::vector<AudioSource*> sources;
    // All forty start before any frame runs, so they must all still play after 14 frames and all
    // be finished after 16, whether or not a mixer channel was free for them.
    for (int i = 0; i < 40; ++i) sources.push_back(NewSource(clip));
    for (AudioSource* s : sources) s->Play();
    Frames(14);
    for (AudioSource* s : sources) EXPECT_TRUE(s->isPlaying());
    Frames(2);
    for (AudioSource* s : sources) EXPECT_FALSE(s->isPlaying());
}

TEST_P(AudioTest, ClipsAreFoundByNameOnceAndBadNamesAreLogged) {
    auto first = AudioClip::LoadNamed("quarter");
    // While first holds the clip, a second request by name gives the same object, not another
    // decoded copy.
    EXPECT_EQ(AudioClip::LoadNamed("quarter"), first);
    EXPECT_TRUE(console.Errors().empty());

    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // clip is loaded.
    std::ofstream(dataDir.path() / "sounds" / "broken.wav") << "not a sound";
    struct Case {
        const char* name;
        const char* logged;
    };
    // A name with a path in it and an empty name are refused for their form, with a message
    // different from that for a well-formed name that has no file.
    for (const Case& c :
         {Case{"missing", "no clip named \"missing\""}, Case{"../quarter", "refused the clip name"},
          Case{"", "refused the clip name"}, Case{"broken", "cannot load"}}) {
        SCOPED_TRACE(c.name);
        // Clearing for each case keeps the count of one error to that case alone.
        console.Clear();
        console.ExpectError(c.logged);
        EXPECT_EQ(AudioClip::LoadNamed(c.name), nullptr);
        ASSERT_EQ(console.Errors().size(), 1u);
        EXPECT_NE(console.Errors().front().find(c.logged), std::string::npos) << console.Errors().front();
    }
    console.Clear();
    console.ExpectError("nowhere.wav");
    // Load takes a path as it stands, with no lookup by name, and its error names the file.
    EXPECT_EQ(AudioClip::Load(dataDir.path() / "nowhere.wav"), nullptr);
    EXPECT_EQ(console.Errors().size(), 1u);
}

TEST_P(AudioTest, ObjectTreesNameTheClipAndKeepVolumeAndLoop) {
    // The extra braces matter: nlohmann::json turns a list of string-led pairs into an object, and
    // the list around it into an array of one component.
    const nlohmann::json tree = {
        {"name", "Speaker"},
        {"components", {{{"type", "AudioSource"}, {"clip", "quarter"}, {"volume", 0.5}, {"loop", true}}}}};
    engine::GameObject* built = engine::ObjectTree::Build(tree);
    ASSERT_NE(built, nullptr);
    auto* source = built->GetComponent<AudioSource>();
    ASSERT_NE(source, nullptr);
    ASSERT_NE(source->clip(), nullptr);
    EXPECT_EQ(source->clip()->name(), "quarter");
    EXPECT_FLOAT_EQ(source->volume(), 0.5f);
    EXPECT_TRUE(source->loop());
    EXPECT_FALSE(source->isPlaying());

    const nlohmann::json written = engine::ObjectTree::Write(*built)["components"][0];
    EXPECT_EQ(written["clip"], "quarter");
    // 0.5 is exact both as float and as double, so this comparison needs no tolerance; a volume
    // such as 0.1 would.
    EXPECT_EQ(written["volume"], 0.5);
    EXPECT_EQ(written["loop"], true);

    // A clip name with no file: the source has no clip, and the miss is logged.
    const nlohmann::json missing = {{"name", "Mute"},
                                    {"components", {{{"type", "AudioSource"}, {"clip", "gone"}}}}};
    console.ExpectError("no clip named \"gone\"");
    engine::GameObject* second = engine::ObjectTree::Build(missing);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetComponent<AudioSource>()->clip(), nullptr);
    EXPECT_EQ(console.Errors().size(), 1u);
}

// Each output gets a readable suffix in the test names. A new Output value needs a name here, a
// branch in OpenAudio and a case in the first test's switch.
INSTANTIATE_TEST_SUITE_P(Outputs, AudioTest,
                         ::testing::Values(Output::DummyDriver, Output::NoDevice, Output::NoSystem),
                         [](const ::testing::TestParamInfo<Output>& info) {
                             switch (info.param) {
                                 case Output::DummyDriver: return std::string("DummyDriver");
                                 case Output::NoDevice: return std::string("NoDevice");
                                 case Output::NoSystem: return std::string("NoSystem");
                             }
                             return std::string();
                         });

TEST(AudioSystemTest, HoldersShareOneDeviceThatClosesWithTheLast) {
    test_support::TempFolder folder;
    test_support::WriteWav(folder.path() / "beep.wav", 0.1);
    // Holds only if earlier tests have let go of their systems and audible clips, since either
    // would keep the shared device open.
    EXPECT_FALSE(AudioSystem::deviceOpen());
    std::shared_ptr<AudioClip> clip;
    {
        AudioSystem first;
        {
            AudioSystem second;
            EXPECT_FALSE(second.silent());
            EXPECT_TRUE(AudioSystem::deviceOpen());
        }
        // The inner system has gone, but first still holds the device.
        EXPECT_TRUE(AudioSystem::deviceOpen());
        clip = AudioClip::Load(folder.path() / "beep.wav");
        ASSERT_NE(clip, nullptr);
        EXPECT_TRUE(clip->audible());
    }
    // The clip decoded for the device keeps it open until the clip goes.
    EXPECT_TRUE(AudioSystem::deviceOpen());
    // With both systems gone the clip is the last holder, so dropping it closes the device.
    clip.reset();
    EXPECT_FALSE(AudioSystem::deviceOpen());

    // A clip loaded with no device open plays unheard, with its length known.
    clip = AudioClip::Load(folder.path() / "beep.wav");
    ASSERT_NE(clip, nullptr);
    EXPECT_FALSE(clip->audible());
    EXPECT_NEAR(clip->length(), 0.1, 0.002);
    EXPECT_FALSE(AudioSystem::deviceOpen());
}

}  // namespace
