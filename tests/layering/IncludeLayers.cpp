/*
 * Decides which files may include which, by rules read from fenced blocks in a markdown text.
 * ParseRules collects layers, module orders and exceptions, and gathers errors instead of stopping
 * at the first. Check places each file by its path, takes its quoted includes from IncludesOf and
 * compares positions, where a later line of a block stands higher. Describe turns the violations
 * into text. Check never sees the parse errors, so a caller has to look at them first.
 */
#include "layering/IncludeLayers.h"

#include <algorithm>
#include <optional>
#include <sstream>

namespace layering {
namespace {

// The views point into the text passed in, which must outlive them. A final newline adds no empty
// line: "a\n" gives one line, "a\n\nb" gives three.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        // Without this exit, npos + 1 would wrap to 0, nothing would be removed and the loop would
        // never end.
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

std::vector<std::string> Words(std::string_view s) {
    std::vector<std::string> words;
    std::istringstream in{std::string(s)};
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// Where a path under src/ sits: its layer, and its module (empty for a file directly in the
// layer's folder, the layer's top).
struct Place {
    std::string layer;
    std::string module;
    bool top() const { return module.empty(); }
};

// Only the first two slashes count: "ui/hud/Bar.h" and "ui/hud/parts/Bar.h" both give layer ui and
// module hud, while "ui/Bar.h" gives an empty module. "Bar.h" and "/Bar.h" have no layer and give
// nullopt.
std::optional<Place> PlaceOf(std::string_view path) {
    const std::size_t slash = path.find('/');
    if (slash == std::string_view::npos || slash == 0) return std::nullopt;
    Place p;
    p.layer = std::string(path.substr(0, slash));
    const std::string_view rest = path.substr(slash + 1);
    const std::size_t next = rest.find('/');
    if (next != std::string_view::npos) p.module = std::string(rest.substr(0, next));
    return p;
}

// A pattern ending in a slash covers everything below that folder: "ui/hud/" matches
// "ui/hud/Bar.h" but not "ui/hudson/Bar.h". Any other pattern must equal the whole path.
bool Matches(const std::string& pattern, const std::string& path) {
    if (!pattern.empty() && pattern.back() == '/') return path.starts_with(pattern);
    return path == pattern;
}

// The position doubles as a rank in Check, and -1 means the name is absent.
int IndexOf(const std::vector<std::string>& names, const std::string& name) {
    const auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

}  // namespace

RulesResult ParseRules(std::string_view markdown) {
    RulesResult result;
    enum class Block { None, Other, Layers, Modules, Exceptions };
    Block block = Block::None;
    std::string moduleLayer;
    bool sawLayers = false;
    int number = 0;
    for (std::string_view raw : Lines(markdown)) {
        ++number;
        const std::string_view line = Trim(raw);
        if (line.starts_with("```")) {
            // Inside a block any fence closes it, whatever follows the backticks. Unrelated blocks
            // are tracked as Other for this reason: otherwise their closing fence would be taken
            // for an opening one.
            if (block != Block::None) {
                block = Block::None;
                continue;
            }
            const std::vector<std::string> info = Words(line.substr(3));
            if (info.empty()) {
                block = Block::Other;
            } else if (info[0] == "layers" && info.size() == 1) {
                block = Block::Layers;
                sawLayers = true;
            } else if (info[0] == "modules" && info.size() == 2) {
                block = Block::Modules;
                moduleLayer = info[1];
                // Creates the entry even if no module follows, so that an empty block is reported
                // at the end. A second block for the same layer adds to the same list.
                result.rules.moduleOrders[moduleLayer];
            } else if (info[0] == "exceptions" && info.size() == 1) {
                block = Block::Exceptions;
            } else {
                block = Block::Other;
            }
            continue;
        }
        if (line.empty() || block == Block::None || block == Block::Other) continue;
        const std::string where = "line " + std::to_string(number) + ": ";
        switch (block) {
            case Block::Layers:
                // One line is one level. Layers named on the same line share it and may include
                // each other, since Check objects only to a higher level.
                result.rules.layers.push_back(Words(line));
                break;
            case Block::Modules: {
                std::vector<std::string> words = Words(line);
                if (words.size() != 1) {
                    result.errors.push_back(where + "one module per line");
                    break;
                }
                result.rules.moduleOrders[moduleLayer].push_back(words[0]);
                break;
            }
            case Block::Exceptions: {
                if (line.starts_with("#")) break;
                const std::size_t arrow = line.find("->");
                const std::size_t hash = line.find('#');
                // A hash before the arrow means the arrow is part of the reason, so the line has
                // no usable pair.
                if (arrow == std::string_view::npos || hash == std::string_view::npos || hash < arrow) {
                    result.errors.push_back(where + "an exception reads \"<from> -> <to>  # <reason>\"");
                    break;
                }
                Exception e;
                e.from = std::string(Trim(line.substr(0, arrow)));
                // In "a/ -> b/c.h  # why" the arrow is at 3 and the hash at 13, so 8 characters
                // from position 5 are taken and trimmed to "b/c.h".
                e.to = std::string(Trim(line.substr(arrow + 2, hash - arrow - 2)));
                e.reason = std::string(Trim(line.substr(hash + 1)));
                if (e.from.empty() || e.to.empty() || e.reason.empty()) {
                    result.errors.push_back(where + "an exception needs a from, a to and a reason");
                    break;
                }
                result.rules.exceptions.push_back(std::move(e));
                break;
            }
            default:
                break;
        }
    }
    if (!sawLayers || result.rules.layers.empty()) result.errors.push_back("no ```layers block");
    // Names from every level go into one list, which catches a repeat on the same line or another.
    // The module check below then uses it as the set of known layers, and waits until here because
    // a modules block may come before the layers block.
    std::vector<std::string> seen;
    for (const auto& level : result.rules.layers) {
        for (const auto& name : level) {
            if (IndexOf(seen, name) >= 0) result.errors.push_back("layer " + name + " is listed twice");
            seen.push_back(name);
        }
    }
    for (const auto& [layer, modules] : result.rules.moduleOrders) {
        if (IndexOf(seen, layer) < 0) result.errors.push_back("modules of " + layer + ", which is no layer");
        if (modules.empty()) result.errors.push_back("the modules of " + layer + " are empty");
    }
    return result;
}

// Returns quoted includes with line numbers counted from 1; those in angle brackets are passed
// over. Conditional compilation is not evaluated, so an include under any #if is returned too.
std::vector<Include> IncludesOf(std::string_view text) {
    std::vector<Include> includes;
    bool inComment = false;
    int number = 0;
    for (std::string_view line : Lines(text)) {
        ++number;
        if (inComment) {
            const std::size_t end = line.find("*/");
            if (end == std::string_view::npos) continue;
            inComment = false;
            // What follows the end of the comment is still read, so an include after it on the
            // same line counts.
            line.remove_prefix(end + 2);
        }
        std::string_view rest = Trim(line);
        if (rest.starts_with("#")) {
            rest = Trim(rest.substr(1));
            if (rest.starts_with("include")) {
                rest = Trim(rest.substr(7));
                if (rest.starts_with("\"")) {
                    const std::size_t close = rest.find('"', 1);
                    if (close != std::string_view::npos) {
                        includes.push_back({number, std::string(rest.substr(1, close - 1))});
                        // The path is dropped so that the comment search below sees just what
                        // follows it.
                        rest.remove_prefix(close + 1);
                    }
                }
            }
        }
        // A block comment opened on this line and not closed on it hides the lines that follow.
        const std::size_t open = rest.rfind("/*");
        if (open != std::string_view::npos && rest.find("*/", open + 2) == std::string_view::npos &&
            rest.substr(0, open).find("//") == std::string_view::npos) {
            inComment = true;
        }
    }
    return includes;
}

CheckResult Check(const std::vector<SourceFile>& files, const Rules& rules) {
    CheckResult result;
    std::vector<bool> used(rules.exceptions.size(), false);

    auto levelOf = [&](const std::string& layer) {
        for (std::size_t i = 0; i < rules.layers.size(); ++i) {
            if (IndexOf(rules.layers[i], layer) >= 0) return static_cast<int>(i);
        }
        return -1;
    };
    auto excepted = [&](const std::string& from, const std::string& to) {
        bool any = false;
        // The loop goes on after a match, so that overlapping exceptions are all marked as used.
        for (std::size_t i = 0; i < rules.exceptions.size(); ++i) {
            if (Matches(rules.exceptions[i].from, from) && Matches(rules.exceptions[i].to, to)) {
                used[i] = true;
                any = true;
            }
        }
        return any;
    };

    for (const SourceFile& file : files) {
        const std::optional<Place> from = PlaceOf(file.path);
        const int fromLevel = from ? levelOf(from->layer) : -1;
        if (fromLevel < 0) {
            result.violations.push_back({file.path, 0, "", "the file is in no layer"});
            continue;
        }
        const auto order = rules.moduleOrders.find(from->layer);
        // Null means the layer has no modules block, and its modules may then include each other
        // in any direction.
        const std::vector<std::string>* modules =
            order == rules.moduleOrders.end() ? nullptr : &order->second;
        if (modules != nullptr && !from->top() && IndexOf(*modules, from->module) < 0) {
            result.violations.push_back(
                {file.path, 0, "",
                 from->layer + "/" + from->module + " is not in the module order of " + from->layer});
            continue;
        }
        for (const Include& include : IncludesOf(file.text)) {
            const std::optional<Place> to = PlaceOf(include.path);
            if (!to) continue;
            const int toLevel = levelOf(to->layer);
            if (toLevel < 0) continue;  // not a file of the tree (a system or test header)
            std::string why;
            if (to->layer != from->layer) {
                // With core, game and ui on successive lines the levels are 0, 1 and 2: game
                // including ui is refused as 2 > 1, while game including core passes. The target's
                // module plays no part across layers.
                if (toLevel > fromLevel) why = to->layer + " is above " + from->layer;
            } else if (to->module == from->module || from->top()) {
                // Inside one module, or the layer's top, which sees all of its layer.
            } else if (to->top()) {
                why = "the top of " + from->layer + " is seen by no module of " + from->layer;
            } else if (modules != nullptr) {
                // This rank is never -1, because files at the top took an earlier branch and
                // unlisted modules ended at the continue above.
                const int fromRank = IndexOf(*modules, from->module);
                const int toRank = IndexOf(*modules, to->module);
                if (toRank < 0) {
                    why = from->layer + "/" + to->module + " is not in the module order of " + from->layer;
                } else if (toRank > fromRank) {
                    why = from->layer + "/" + to->module + " is above " + from->layer + "/" + from->module;
                }
            }
            // The order matters: excepted also marks exceptions as used, so it must run only for
            // includes that break a rule. Otherwise an exception for an allowed include would
            // never show up as unused.
            if (why.empty() || excepted(file.path, include.path)) continue;
            result.violations.push_back({file.path, include.line, include.path, why});
        }
    }
    for (std::size_t i = 0; i < rules.exceptions.size(); ++i) {
        if (!used[i]) result.unusedExceptions.push_back(rules.exceptions[i]);
    }
    return result;
}

std::string Describe(const std::vector<Violation>& violations) {
    std::string out;
    for (const Violation& v : violations) {
        out += v.file;
        if (v.line > 0) out += ":" + std::to_string(v.line) + " includes \"" + v.include + "\"";
        out += ": " + v.why + "\n";
    }
    return out;
}

}  // namespace layering
