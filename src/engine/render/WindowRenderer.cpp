/*
 * Opens the SDL window, picks a renderer for it and adds two per-frame duties to the base
 * Renderer. Create does the steps that can fail, in the order video, window, renderer, and only
 * then constructs the object, so a WindowRenderer always has both. BeforePresent then applies the
 * sleep timeout and, when asked, copies the frame that ReadPixels later returns.
 */
#include "engine/render/WindowRenderer.h"

#include <SDL.h>

#include <string>

#include "engine/core/Console.h"
#include "engine/render/Screen.h"

namespace engine {

std::unique_ptr<WindowRenderer> WindowRenderer::Create(const Options& options) {
    SdlContext context;
    if (!context.videoReady()) {
        Console::LogError("Cannot open a window: SDL video is not available: " + SdlContext::videoError());
        return nullptr;
    }
    Uint32 flags = options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    // Sizes below 1 are raised to 1, so a windowSize of 0 x 0 still asks for a 1 x 1 window.
    WindowHandle window(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                         SDL_WINDOWPOS_CENTERED, std::max(options.windowSize.x, 1),
                                         std::max(options.windowSize.y, 1), flags));
    if (!window) {
        Console::LogError(std::string("Cannot open a window: ") + SDL_GetError());
        return nullptr;
    }
    // Drivers without a display have no accelerated renderer to try.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const bool headlessDriver = driver == "dummy" || driver == "offscreen";
    // The vsync flag goes only with the accelerated attempt; both software paths below leave it
    // out.
    Uint32 rendererFlags = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    RendererHandle renderer(headlessDriver ? nullptr : SDL_CreateRenderer(window.get(), -1, rendererFlags));
    if (!renderer && headlessDriver) {
        renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
    } else if (!renderer) {
        // SDL's error text is read before the second attempt, which could overwrite it.
        Console::LogWarning(std::string("No accelerated renderer, drawing in software: ") + SDL_GetError());
        renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
    }
    if (!renderer) {
        Console::LogError(std::string("Cannot make a renderer for the window: ") + SDL_GetError());
        return nullptr;
    }
    // Zeroed first, so a failed query counts as not accelerated.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer.get(), &info);
    const bool accelerated = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
    return std::make_unique<WindowRenderer>(Key{}, std::move(context), std::move(window), std::move(renderer),
                                            options, accelerated);
}

WindowRenderer::WindowRenderer(Key, SdlContext context, WindowHandle window, RendererHandle renderer,
                               const Options& options, bool accelerated)
    : Renderer(std::move(context), std::move(renderer), options.logicalSize, accelerated),
      window_(std::move(window)),
      accelerated_(accelerated) {}

WindowRenderer::~WindowRenderer() {
    // window_ is destroyed before the base class, which was given the renderer. Releasing it here
    // lets it go while its window still exists.
    ReleaseRenderer();
}

void WindowRenderer::SetKeepLastFrame(bool keep) {
    keepLastFrame_ = keep;
    if (!keep) lastFrame_ = Image();
}

void WindowRenderer::BeforePresent() {
    ApplySleepTimeout();
    // Copied before the present because SDL does not guarantee the back buffer's contents
    // afterwards.
    if (keepLastFrame_) lastFrame_ = ReadBackBuffer();
}

void WindowRenderer::ApplySleepTimeout() {
    const int timeout = Screen::sleepTimeout();
    // An empty optional equals no int, so the first frame always applies the setting.
    if (appliedSleepTimeout_ == timeout) return;
    // SDL keeps the screen saver off by default; any timeout but NeverSleep hands it back.
    if (timeout == SleepTimeout::NeverSleep) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
    appliedSleepTimeout_ = timeout;
}

Image WindowRenderer::ReadPixels() {
    // Until a first frame has been kept, lastFrame_ is empty and the back buffer is read instead.
    return keepLastFrame_ && !lastFrame_.empty() ? lastFrame_ : ReadBackBuffer();
}

}  // namespace engine
