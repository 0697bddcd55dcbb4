#pragma once
// One versioned file of a level catalogue entry (map, scene, adapter, treasure positions).

#include <string>

namespace ph {

struct AssetConfig {
    // The file's URL (or URL tail) as the catalogue gives it.
    std::string name;
    // The file's storage generation for Android; may be empty.
    std::string a_g;
    // The file's storage generation for iOS; carried, never read.
    std::string i_g;

    // name, with "?generation=" + a_g when a_g is set.
    std::string GetAssetUrl() const { return a_g.empty() ? name : name + "?generation=" + a_g; }
    const std::string& GetGeneration() const { return a_g; }
    const std::string& ToString() const { return name; }

    template <typename V>
    void Fields(V& v) {
        v("name", name);
        v("a_g", a_g);
        v("i_g", i_g);
    }
};

}  // namespace ph
