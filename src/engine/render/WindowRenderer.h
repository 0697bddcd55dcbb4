#pragma once
// The windowed back end: an SDL window with an accelerated renderer, or SDL's software renderer
// when no accelerated one can be made. The logical size is scaled to the window (letterboxed when
// the shapes differ), so a 540 x 960 window shows the whole 1080 x 1920 game.

#include <memory>
#include <optional>
#include <string>

#include "engine/render/Renderer.h"

namespace engine {

class WindowRenderer final : public Renderer {
    struct Key {};

public:
    struct Options {
        std::string title = "Picture Hunt";
        Vector2Int windowSize{540, 960};
        Vector2Int logicalSize{1080, 1920};
        bool vsync = true;
        bool resizable = true;
        // Made without showing it (tests).
        bool hidden = false;
    };

    // Null and a console error when no window can be made (no display, no video driver).
    static std::unique_ptr<WindowRenderer> Create(const Options& options);

    WindowRenderer(Key, SdlContext context, WindowHandle window, RendererHandle renderer,
                   const Options& options, bool accelerated);
    ~WindowRenderer() override;

    std::string_view backendName() const override { return "window"; }
    SDL_Window* window() const { return window_.get(); }
    // Whether SDL gave an accelerated renderer (false: the software fallback).
    bool accelerated() const { return accelerated_; }

    // With keepLastFrame on, every Present keeps a copy of the frame it shows (a read-back per
    // frame); ReadPixels then returns that copy. Off (the default), ReadPixels reads the back
    // buffer as it stands, which holds a whole frame only while drawing, e.g. in an overlay pass.
    void SetKeepLastFrame(bool keep);
    Image ReadPixels() override;

private:
    void BeforePresent() override;

    // Turns SDL's screen saver on or off when Screen::sleepTimeout has changed since the last frame.
    void ApplySleepTimeout();

    WindowHandle window_;
    bool accelerated_ = false;
    bool keepLastFrame_ = false;
    Image lastFrame_;
    // The sleep timeout applied last; none before the first frame.
    std::optional<int> appliedSleepTimeout_;
};

}  // namespace engine
