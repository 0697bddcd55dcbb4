/*
 * Keeps a source's play state by the clock and, where possible, a mixer voice beside it. Play
 * notes the start time and asks the device for a voice; isPlaying and time work from the clock
 * alone, so a missing voice changes nothing in them. Update stops the source once its time is up.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Time.h"
#include "engine/data/FieldVisitor.h"

namespace engine {

AudioSource::~AudioSource() {
    Silence();
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) return;
    // Must come before the swap: the voice is stopped through the old clip's device.
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (voice_ && clip_) clip_->device()->SetVolume(voice_, HeardVolume());
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    if (voice_ && clip_) clip_->device()->SetVolume(voice_, HeardVolume());
}

void AudioSource::Play() {
    if (!clip_) return;
    // Ends the earlier sound first, or a restart would leave it running on its own channel.
    Silence();
    playing_ = true;
    startedAt_ = Time::unscaledTime();
    if (clip_->audible()) voice_ = clip_->device()->Play(clip_->chunk(), loop_, HeardVolume());
}

void AudioSource::Stop() {
    Silence();
    playing_ = false;
}

double AudioSource::Elapsed() const {
    return Time::unscaledTime() - startedAt_;
}

bool AudioSource::isPlaying() const {
    // Rejecting a zero length also keeps time() from dividing by it.
    if (!playing_ || !clip_ || clip_->length() <= 0) return false;
    return loop_ || Elapsed() < clip_->length();
}

float AudioSource::time() const {
    if (!isPlaying()) return 0;
    const double elapsed = Elapsed();
    // Five seconds into a looping 2-second clip gives 1.
    return static_cast<float>(loop_ ? std::fmod(elapsed, static_cast<double>(clip_->length())) : elapsed);
}

void AudioSource::Update() {
    // Keeps what is heard in step with the clock (a loop switched off mid-play ends here).
    if (playing_ && !isPlaying()) Stop();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Silence() {
    if (voice_ && clip_) clip_->device()->Stop(voice_);
    // Forgets the voice, so later volume changes skip the device.
    voice_ = {};
}

void AudioSource::BindFields(AudioSource& s, FieldVisitor& f) {
    f.Property<std::string>(
        "clip", [&] { return s.clip() ? s.clip()->name() : std::string(); },
        [&](std::string name) { s.SetClip(name.empty() ? nullptr : AudioClip::LoadNamed(name)); });
    f.Property<float>(
        "volume", [&] { return s.volume(); }, [&](float v) { s.SetVolume(v); });
    f.Property<bool>(
        "loop", [&] { return s.loop(); }, [&](bool v) { s.SetLoop(v); });
}

}  // namespace engine
