#pragma once
// Checks the `#include "..."` lines of a source tree against its layer order: a file may include
// its own folder's files and those of lower layers, never a higher one. Within a layer that has a
// module order (the engine's), a module may include only itself and the modules below it; a file
// directly in a layer's folder is that layer's top and no module of the layer may include it.
// The rules and the allowed exceptions are read from fenced blocks of a markdown note
// (docs/layering.md). The checker owns nothing: it works on the texts it is given.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace layering {

// One file of the tree, by its path under src/ ("engine/core/Math.h") and its text.
struct SourceFile {
    std::string path;
    std::string text;
};

// An include the order forbids that is allowed anyway. `from` and `to` are paths under src/; one
// ending in '/' stands for every file below that folder.
struct Exception {
    std::string from;
    std::string to;
    // Why the include is allowed (required).
    std::string reason;
};

struct Rules {
    // The layers, lowest first; the names of one entry are peers and may include each other.
    std::vector<std::vector<std::string>> layers;
    // Per layer that has one, its modules (its folders), lowest first.
    std::map<std::string, std::vector<std::string>> moduleOrders;
    std::vector<Exception> exceptions;
};

// The rules, or the problems that kept the note from being read (missing blocks, an exception
// without a reason, a malformed line), each naming its line.
struct RulesResult {
    Rules rules;
    std::vector<std::string> errors;
};

// Reads the fenced blocks "```layers" (one level per line, peers separated by spaces),
// "```modules <layer>" (one module per line, lowest first) and "```exceptions"
// ("<from> -> <to>  # <reason>" per line; blank lines and lines starting with '#' are skipped).
RulesResult ParseRules(std::string_view markdown);

// The quoted includes of a text with their line numbers; commented-out lines are skipped.
struct Include {
    int line = 0;
    std::string path;
};
std::vector<Include> IncludesOf(std::string_view text);

struct Violation {
    std::string file;
    int line = 0;
    std::string include;
    // What rule the include breaks, in words.
    std::string why;
};

struct CheckResult {
    std::vector<Violation> violations;
    // Exceptions that allowed no include of the tree: stale, to be deleted from the note.
    std::vector<Exception> unusedExceptions;
};

CheckResult Check(const std::vector<SourceFile>& files, const Rules& rules);

// "file:line includes "path": why", one per line.
std::string Describe(const std::vector<Violation>& violations);

}  // namespace layering
