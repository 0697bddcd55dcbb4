#pragma once
// Keeps SDL's video subsystem and SDL_image initialised while any holder lives. Holders are
// counted: the first one initialises, the last one shuts down, so renderers and event pumps can
// be made and dropped repeatedly (tests do). Usable from the main thread only.

#include <string>

namespace engine {

class SdlContext {
public:
    SdlContext();
    ~SdlContext();
    SdlContext(const SdlContext& other);
    SdlContext& operator=(const SdlContext& other) = default;

    // Whether SDL's video subsystem came up (false when no video driver is usable; the
    // off-screen back end works without it).
    bool videoReady() const { return videoReady_; }
    // Why SDL video did not start (empty when it did).
    static std::string videoError();
    // Number of live holders.
    static int holders();

private:
    bool videoReady_ = false;
};

}  // namespace engine
