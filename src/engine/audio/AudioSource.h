#pragma once
// A component that plays one clip at a time: once or looping, at a volume, optionally muted.
//
// A source's clock is the frame loop's unscaled time: after Play() it reports isPlaying() for its
// clip's length of frames (for ever when looping) and time() counts those seconds, whether the
// sound is heard or not (a silent AudioSystem, the dummy driver, every mixer channel busy).
// Disabling or destroying the source stops it. Main thread only.
//
// In object trees (registered as "AudioSource"): {"clip": "<clip name>", "volume": 0.6, "loop": false};
// the clip is found by name with AudioClip::LoadNamed.

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/objects/Component.h"

namespace engine {

class FieldVisitor;

class AudioSource : public Component {
public:
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // A different clip stops what is playing.
    void SetClip(std::shared_ptr<AudioClip> clip);
    float volume() const { return volume_; }
    // Clamped to 0..1; heard at once on a playing sound.
    void SetVolume(float volume);
    bool loop() const { return loop_; }
    // Turning looping off on a playing sound lets it end when its time passes the clip's length.
    void SetLoop(bool loop);
    // A muted source plays on, unheard.
    bool mute() const { return mute_; }
    void SetMute(bool mute);

    // Starts the clip from its beginning (restarting it when playing); nothing without a clip.
    void Play();
    void Stop();
    // From Play() until Stop() or, unless looping, until the clip's length has passed.
    bool isPlaying() const;
    // Seconds into the clip (wrapping when looping); 0 when not playing.
    float time() const;

    // Reads or writes "clip" (by name), "volume" and "loop".
    static void BindFields(AudioSource& source, FieldVisitor& fields);

protected:
    void Update() override;
    void OnDisable() override;

private:
    double Elapsed() const;
    void Silence();
    float HeardVolume() const { return mute_ ? 0.0f : volume_; }

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1;
    bool loop_ = false;
    bool mute_ = false;
    bool playing_ = false;
    // Time::unscaledTime() at the frame of Play().
    double startedAt_ = 0;
    audio_internal::Voice voice_;
};

}  // namespace engine
