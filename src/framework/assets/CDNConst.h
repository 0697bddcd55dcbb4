#pragma once
// Fixed path words of the content store. Only Android is read: the catalogue URL builders put it in
// place of "{platform}" in a catalogue's folder fields.

#include <string_view>

namespace ph {

struct CDNConst {
    static constexpr std::string_view _2F = "%2F";
    static constexpr std::string_view Http = "https://";
    // A debug find-it catalogue on the content store.
    static constexpr std::string_view LevelConfig = "level_config/Find_It.debug.json";
    static constexpr std::string_view Android = "android";
    static constexpr std::string_view IOS = "ios";
    // A debug asset folder on the content store.
    static constexpr std::string_view url_base = "debug/";
    static constexpr std::string_view base_map_dir = "/base/map/";
    static constexpr std::string_view base_scene_dir = "/base/scene/";
    static constexpr std::string_view adapter_dir = "/find_it/";
    static constexpr std::string_view treasure_pos_dir = "/find_it/";
    static constexpr std::string_view _localJson = "Config/config";
};

}  // namespace ph
