/*
 * Converts asset types to and from their names, and words an asset's kind for messages.
 */
#include "engine/content/Asset.h"

namespace engine {

std::string_view ToString(AssetType type) {
    switch (type) {
        case AssetType::Texture:
            return "Texture";
        case AssetType::Sprite:
            return "Sprite";
        case AssetType::SpriteAtlas:
            return "SpriteAtlas";
        case AssetType::Prefab:
            return "Prefab";
        case AssetType::Scene:
            return "Scene";
        case AssetType::TextAsset:
            return "TextAsset";
        case AssetType::DataObject:
            return "DataObject";
    }
    return "Unknown";
}

std::optional<AssetType> ParseAssetType(std::string_view name) {
    // An extra name accepted on input only: ToString gives "DataObject" for this type, never
    // "Json".
    if (name == "Json") return AssetType::DataObject;
    // A type missing from this list cannot be parsed, even if ToString names it.
    for (AssetType t : {AssetType::Texture, AssetType::Sprite, AssetType::SpriteAtlas, AssetType::Prefab,
                        AssetType::Scene, AssetType::TextAsset, AssetType::DataObject}) {
        if (ToString(t) == name) return t;
    }
    return std::nullopt;
}

std::string Asset::Describe() const {
    if (object_ == nullptr) return "nothing";
    std::string text(ToString(type_));
    if (type_ == AssetType::DataObject) {
        // Casting back from void is valid because Asset::Of converts config objects to DataObject
        // before storing them, whatever their derived class.
        const auto& object = *std::static_pointer_cast<const DataObject>(object_);
        if (!object.className.empty()) text += " " + object.className;
    }
    return text;
}

}  // namespace engine
