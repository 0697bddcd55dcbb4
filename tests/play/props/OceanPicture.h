#pragma once
// The packaged "ocean" picture as a find-it level shows it, for the headless pictures of the props
// and the guide: its three archives opened, its scene loaded additively and its find-it items laid
// out from the positions file. Needs the scene's components registered (InteractionItem,
// AripartLine) and engine::ArchiveSprites installed.

#include <memory>

#include "engine/content/AssetBundle.h"
#include "engine/data/ObjectTree.h"
#include "engine/data/Prefab.h"
#include "engine/objects/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scenes/SceneManager.h"
#include "framework/storage/SerializeTools.h"
#include "game/content/PictureContent.h"
#include "game/content/map/LevelData.h"

namespace props_test {

struct OceanPicture {
    // The archives, kept open while the picture shows.
    std::shared_ptr<engine::AssetBundle> map, scene, adapter;
    // The first find-it item placed (null until Load succeeded).
    engine::Transform* firstItem = nullptr;

    // False when a file is missing or does not load.
    bool Load() {
        using namespace picture_content;
        const PictureFiles files = PackagedFiles("ocean", ph::ELevelType::Find_It);
        map = Open(files.map);
        scene = Open(files.scene);
        adapter = Open(files.adapter);
        if (!map || !scene || !adapter) return false;
        if (!engine::SceneManager::LoadScene("ocean_scene", engine::LoadSceneMode::Additive)) return false;
        const auto data = ph::SerializeTools::JsonConvertStringToObj<ph::Map::LevelData>(ReadFile(files.positions));
        engine::Transform* fixed = engine::GameObject::Find("Treasures")->transform();
        for (const auto& item : data.findItem) {
            auto prefab = adapter->LoadAsset<engine::Prefab>(item.prefabName);
            if (!prefab) return false;
            engine::GameObject* placed = engine::Instantiate(*prefab, fixed);
            placed->transform()->SetLocalPosition({item.pos.x, item.pos.y, 0});
            for (auto* r : placed->GetComponentsInChildren<engine::SpriteRenderer>()) r->sortingOrder += item.sortingOrder;
            if (firstItem == nullptr) firstItem = placed->transform();
        }
        return firstItem != nullptr;
    }
};

}  // namespace props_test
