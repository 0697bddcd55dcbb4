#include "app/App.h"

#include <memory>
#include <string>

#include "app/HeadlessLoop.h"
#include "app/StopSignal.h"
#include "app/WindowLoop.h"
#include "app/Wiring.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/loop/Player.h"
#include "engine/objects/Runtime.h"

namespace ph::app {

int Run(const Options& options) {
    // First, so a stop signal at any later point ends the run cleanly.
    StopSignal stop;
    if (!engine::Application::SetPersistentDataPath(options.dataDir)) {
        // SetPersistentDataPath has said why on the console.
        return kDataFolderExitCode;
    }
    if (options.contentDir) engine::Application::SetContentRoot(*options.contentDir);

    // Sound for the whole run; silent (sounds still timed) when there is no sound device.
    engine::AudioSystem audio;
    engine::Runtime runtime;
    engine::RegisterEngineComponents();
    engine::Player player(runtime);
    Wire(runtime, player);

    std::unique_ptr<WindowLoop> window;
    if (!options.headless) {
        std::string error;
        window = WindowLoop::Open(error);
        if (!window) engine::Console::LogWarning("No window (" + error + "): running headless instead.");
    }
    if (window) {
        window->Run(player, options.frames, stop);
    } else {
        if (!options.frames) engine::Console::Log("Running headless until SIGINT or SIGTERM.");
        HeadlessLoop(player, options.delta, options.frames, stop).Run();
    }
    player.Quit();
    return 0;
}

}  // namespace ph::app
