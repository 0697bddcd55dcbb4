#include "app/App.h"

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "app/HeadlessLoop.h"
#include "app/StopSignal.h"
#include "app/WindowLoop.h"
#include "app/Wiring.h"

#include "engine/EngineComponents.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/input/InputSystem.h"
#include "engine/loop/Player.h"
#include "engine/objects/Runtime.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiRenderPass.h"

namespace ph::app {
namespace {

// The game's reference resolution, portrait.
constexpr engine::Vector2Int kLogicalSize{1080, 1920};

}  // namespace

int Run(const Options& options) {
    // First, so a stop signal at any later point ends the run cleanly.
    StopSignal stop;
    // A quit asked for by an earlier run in this process does not end this one.
    engine::Application::ClearQuitRequest();
    if (!engine::Application::SetPersistentDataPath(options.dataDir)) {
        // SetPersistentDataPath has said why on the console.
        return kDataFolderExitCode;
    }
    if (options.contentDir) engine::Application::SetContentRoot(*options.contentDir);
    const engine::Vector2Int windowSize{options.windowWidth, options.windowHeight};

    // Declared before the runtime and the systems, so it goes last.
    std::unique_ptr<WindowLoop> window;
    std::unique_ptr<engine::Renderer> offscreen;
    if (!options.headless) {
        window = WindowLoop::Open(windowSize, options.screenshot.has_value());
        if (!window) engine::Console::LogWarning("No window: running headless instead.");
    }
    if (!window) {
        // A headless run needs no display: let SDL use its driver for none, unless the caller
        // chose another.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        offscreen = engine::OffscreenRenderer::Create(windowSize, kLogicalSize);
    }
    engine::Renderer* renderer = window ? &window->renderer() : offscreen.get();

    // Sound for the whole run, in a window or when asked for; silent (sounds still timed) when there
    // is no sound device. Headless without --sound, SDL's audio is never started: sources play their
    // clips unheard for the same frames, and no audio thread holds up the exit.
    std::optional<engine::AudioSystem> audio;
    if (window || options.sound) audio.emplace();
    engine::Runtime runtime;
    engine::RegisterEngineComponents();
    engine::Player player(runtime);
    engine::InputSystem input;
    input.Install(player, window != nullptr);
    engine::EventSystem::Install(player);
    engine::TweenManager::Install(player);
    engine::RenderSystem render;
    if (renderer != nullptr) {
        render.Install(player, *renderer);
        // Particles (the balloon burst) over the picture, under the interface.
        render.AddOverlayPass(&engine::ParticleSystem::DrawAll);
        engine::UiRenderPass::Install(render);
    }
    Wire(runtime, player);

    if (window) {
        window->Run(player, input, options.frames, stop);
    } else {
        if (!options.frames) engine::Console::Log("Running headless until SIGINT or SIGTERM.");
        HeadlessLoop(player, options.delta, options.frames, stop).Run();
    }
    player.Quit();
    if (options.screenshot) {
        if (renderer == nullptr || !renderer->SaveScreenshot(*options.screenshot)) {
            engine::Console::LogError("The screenshot " + options.screenshot->string() + " was not written.");
            return kScreenshotExitCode;
        }
    }
    return 0;
}

}  // namespace ph::app
