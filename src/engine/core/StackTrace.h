#pragma once
// The calling thread's stack as text, one frame a line, for logs and crash notes.

#include <string>

namespace engine {

// The current stack, innermost frame first, without this function's own frame and `skip` more.
// Function names are demangled where the symbol table has them. Never throws; empty if unavailable.
std::string StackTraceText(int skip = 0) noexcept;

}  // namespace engine
