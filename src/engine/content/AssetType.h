#pragma once
// The kinds of loadable content, shared by the addressable catalogue and asset archives, and the
// pointer type a load of each kind gives.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

class Texture;
struct Sprite;
class SpriteAtlas;
struct Prefab;
struct SceneAsset;
struct TextAsset;
class DataObject;

enum class AssetType {
    Texture,      // a PNG
    Sprite,       // a PNG as one whole-texture sprite, or one sprite of an atlas
    SpriteAtlas,  // an atlas description (JSON) and the PNG it names
    Prefab,       // a template: an object tree in JSON
    Scene,        // a scene: {"roots": [object trees]}
    TextAsset,    // any file, as text and bytes
    DataObject,   // a config object: authored JSON, typed when its class is registered
};

// "Texture", "Sprite", ... as written in catalogues and manifests.
std::string_view ToString(AssetType type);
// The type of a name (exact spelling; "Json" is accepted for DataObject); none when unknown.
std::optional<AssetType> ParseAssetType(std::string_view name);

// The kind of asset a C++ type is loaded from. Every class derived from DataObject is a DataObject.
template <typename T>
constexpr AssetType AssetTypeOf() {
    if constexpr (std::is_same_v<T, Texture>) {
        return AssetType::Texture;
    } else if constexpr (std::is_same_v<T, Sprite>) {
        return AssetType::Sprite;
    } else if constexpr (std::is_same_v<T, SpriteAtlas>) {
        return AssetType::SpriteAtlas;
    } else if constexpr (std::is_same_v<T, Prefab>) {
        return AssetType::Prefab;
    } else if constexpr (std::is_same_v<T, SceneAsset>) {
        return AssetType::Scene;
    } else if constexpr (std::is_same_v<T, TextAsset>) {
        return AssetType::TextAsset;
    } else {
        static_assert(std::is_base_of_v<DataObject, T>, "not a loadable asset type");
        return AssetType::DataObject;
    }
}

// What a load of T gives. Loaded assets are shared and read-only; textures are handed out as
// std::shared_ptr<Texture> because sprites and atlases hold them so (their pixels are read-only
// once shared all the same).
template <typename T>
using AssetPtr = std::shared_ptr<std::conditional_t<std::is_same_v<T, Texture>, Texture, const T>>;

}  // namespace engine
