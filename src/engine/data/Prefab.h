#pragma once
// A template (prefab): an object tree in its JSON form, instantiated into live objects.

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

struct Prefab {
    std::string name;     // the root object's name
    std::string path;     // where it was loaded from, for messages
    nlohmann::json tree;  // the root object (see docs/object-trees.md)

    // Whether the root object has a component of the registered type `typeName`.
    bool RootHasComponent(std::string_view typeName) const;
};

}  // namespace engine
