#pragma once
// What every fuzz target shares: a process set up once like a quiet, headless game (console lines
// kept off stderr, a data folder of its own under $TMPDIR, the engine's and the game's component
// types registered), and small helpers to hand the fuzzed bytes to the code under test. Each
// target is one LLVMFuzzerTestOneInput that calls the game's own entry point for its format; the
// harness never copies a parser. A broken rule the harness checks is reported with Fail, which
// aborts so libFuzzer keeps the input.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace fuzz {

// Sets the process up once; later calls do nothing. `target` names the data folder.
// PH_FUZZ_ECHO=1 in the environment lets console lines through to stderr (for triage).
void Init(std::string_view target);

// The target's data folder (the engine's persistent data path), made by Init.
const std::filesystem::path& DataDir();

// The fuzzed bytes as text.
inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Writes `bytes` as the whole of `file` (folders made as needed); aborts when it cannot.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);
// The whole of `file`; empty when it cannot be read.
std::string ReadFile(const std::filesystem::path& file);

// Reports a broken rule with the details and aborts.
[[noreturn]] void Fail(std::string_view rule, std::string_view details = {});

}  // namespace fuzz
