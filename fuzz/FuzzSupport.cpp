/*
 * Gives a fuzz process a temporary folder of its own and the file and failure helpers that work in
 * it. Init has to run before DataDir, which is an empty path until then. A normal exit removes the
 * folder.
 */
#include "FuzzSupport.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/data/ComponentRegistry.h"
#include "framework/core/FrameworkComponents.h"
#include "play/input/InteractionItem.h"

namespace fuzz {
namespace {

// The data folder of this process.
std::filesystem::path& Folder() {
    static std::filesystem::path folder;
    return folder;
}

void RemoveFolder() {
    // The error code overload keeps a failed removal from throwing inside an exit handler, which
    // would terminate the process.
    std::error_code ec;
    if (!Folder().empty()) std::filesystem::remove_all(Folder(), ec);
}

}  // namespace

void Init(std::string_view target) {
    static bool done = false;
    if (done) return;
    done = true;

    const char* echo = std::getenv("PH_FUZZ_ECHO");
    engine::Console::SetEchoToStderr(echo != nullptr && std::string_view(echo) == "1");

    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/ph-fuzz-" +
                          std::string(target) + "-XXXXXX";
    // mkdtemp replaces the six X in place, so `pattern` holds the real folder name afterwards.
    if (mkdtemp(pattern.data()) == nullptr) Fail("a data folder can be made", pattern);
    Folder() = pattern;
    // Registered after Folder() has built its static path, so at exit this runs before that path
    // is destroyed.
    std::atexit(RemoveFolder);
    if (!engine::Application::SetPersistentDataPath(Folder() / "data")) Fail("the data folder is usable");

    // The same registrations as the game's start (src/app/App.cpp and Wiring.cpp).
    engine::RegisterEngineComponents();
    ph::RegisterFrameworkComponents();
    ph::Map::InteractionItem::Register();
}

const std::filesystem::path& DataDir() {
    return Folder();
}

void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) Fail("the input can be written to a file", file.string());
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    // An empty file and one that cannot be opened both end as an empty string.
    out << in.rdbuf();
    return out.str();
}

void Fail(std::string_view rule, std::string_view details) {
    // The views need not end in a NUL, hence the explicit lengths.
    std::fprintf(stderr, "\n==fuzz== broken rule: %.*s\n", static_cast<int>(rule.size()), rule.data());
    if (!details.empty())
        std::fprintf(stderr, "==fuzz== %.*s\n", static_cast<int>(details.size()), details.data());
    std::fflush(stderr);
    // abort skips the exit handlers, so the data folder stays on disk after a failure.
    std::abort();
}

}  // namespace fuzz
