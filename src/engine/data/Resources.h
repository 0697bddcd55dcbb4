#pragma once
// The resources folder (content/resources): templates and texts loaded by path, without extension.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/data/Prefab.h"

namespace engine {

class Resources {
public:
    // The template at "<resources>/<path>.json"; null when missing or malformed (logged).
    // Loaded templates are kept, so a second load reads nothing.
    static std::shared_ptr<const Prefab> LoadPrefab(std::string_view path);
    // A text file: "<resources>/<path>" with the first of ".json", ".txt", ".bytes" that exists.
    static std::optional<std::string> LoadText(std::string_view path);
    // Forgets the kept templates.
    static void ClearCache();

    // Whether a resources path is acceptable: relative, no "..", no empty segments.
    static bool IsSafePath(std::string_view path);
};

}  // namespace engine
