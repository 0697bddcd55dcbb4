/*
 * Holds a shared device for the object's lifetime; a null one means silent running, so driver()
 * checks before using it.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioDevice.h"

namespace engine {

AudioSystem::AudioSystem() : device_(audio_internal::AudioDevice::Acquire()) {}

AudioSystem::~AudioSystem() = default;

std::string AudioSystem::driver() const {
    return device_ ? device_->driver() : std::string();
}

bool AudioSystem::deviceOpen() {
    return audio_internal::AudioDevice::Current() != nullptr;
}

}  // namespace engine
