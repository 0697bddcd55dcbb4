/*
 * Captures the calling thread's return addresses with glibc's backtrace, turns them into symbol
 * lines and demangles the name inside each line.
 */
#include "engine/core/StackTrace.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace engine {
namespace {

// "binary(mangled+0x1f) [0x...]" becomes "binary(demangled+0x1f) [0x...]".
std::string DemangleFrame(std::string_view frame) {
    const std::size_t open = frame.find('(');
    // The search starts at the parenthesis, so a '+' in the binary's path is not taken for the
    // offset.
    const std::size_t plus = frame.find('+', open == std::string_view::npos ? 0 : open);
    if (open == std::string_view::npos || plus == std::string_view::npos || plus == open + 1) {
        return std::string(frame);
    }
    const std::string mangled(frame.substr(open + 1, plus - open - 1));
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), std::free);
    // Names that do not demangle, such as plain C functions, keep their line unchanged.
    if (status != 0 || !name) return std::string(frame);
    std::string out(frame.substr(0, open + 1));
    out += name.get();
    out += frame.substr(plus);
    return out;
}

}  // namespace

std::string StackTraceText(int skip) noexcept {
    try {
        std::array<void*, 64> frames{};
        const int count = backtrace(frames.data(), static_cast<int>(frames.size()));
        // backtrace_symbols allocates the array and its strings as one block, so a single free
        // releases both.
        std::unique_ptr<char*, void (*)(void*)> symbols(backtrace_symbols(frames.data(), count), std::free);
        if (!symbols) return {};
        std::string text;
        // Frame 0 is this function; skip = 2 starts at frame 3, and a negative skip counts as 0.
        for (int i = 1 + (skip > 0 ? skip : 0); i < count; ++i) {
            if (!text.empty()) text += '\n';
            text += DemangleFrame(symbols.get()[i]);
        }
        return text;
    } catch (...) {
        return {};
    }
}

}  // namespace engine
