#pragma once
// Focus, pause and quit flags of the application, kept by the frame loop (main thread).

namespace engine {

struct AppState {
    bool focused = true;
    bool paused = false;
    bool quitting = false;

    static AppState& Get();
};

}  // namespace engine
