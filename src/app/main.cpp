// picture-hunt: the game's executable. See README.md for the options.

#include <cstdio>
#include <span>

#include "app/App.h"
#include "app/CommandLine.h"
#include "engine/core/Application.h"

int main(int argc, char** argv) {
    const ph::app::ParsedCommandLine command =
        ph::app::ParseCommandLine(std::span<const char* const>(argv, static_cast<std::size_t>(argc)),
                                  engine::Application::DefaultPersistentDataPath());
    std::fputs(command.out.c_str(), stdout);
    std::fputs(command.err.c_str(), stderr);
    // Parsing alone can settle the run: with no options there is nothing to start, and its exit
    // code ends the process once both texts above have been written.
    if (!command.options) return command.exitCode;
    return ph::app::Run(*command.options);
}
