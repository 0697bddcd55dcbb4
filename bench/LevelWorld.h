#pragma once
// For benchmarks of level play: the packaged "ocean" as a find-it level object, the game scene's
// managers of level play on one root of a world whose only scene is "Game", and a load through
// the level manager stepped frame by frame. The world (Runtime, Player) belongs to the caller.

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/EngineComponents.h"
#include "engine/async/WorkerPool.h"
#include "engine/content/ArchiveSprites.h"
#include "engine/loop/Player.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteResolver.h"
#include "framework/assets/AssetBundleMgr.h"
#include "engine/scenes/SceneManager.h"
#include "engine/data/Resources.h"
#include "engine/ui/ViewLayers.h"
#include "framework/audio/MusicManager.h"
#include "framework/core/CommonPool.h"
#include "framework/localization/ILUtil.h"
#include "framework/views/ViewMgr.h"
#include "game/startup/GameManager.h"
#include "framework/FrameworkComponents.h"
#include "game/content/MapAsset.h"
#include "game/content/PackagePictureConfig.h"
#include "play/feedback/AripartLine.h"
#include "play/feedback/EffecrManager.h"
#include "play/feedback/EliminateManager.h"
#include "play/input/GameTouchManager.h"
#include "play/input/InteractionItem.h"
#include "play/level/LevelManager.h"
#include "play/modes/MapLevelFindIt.h"

namespace bench_support {

constexpr const char* kOceanID = "ocean";

inline std::string PackagedOceanPath(std::string_view kind) {
    return ph::PackagePictureConfig::GetPackageAssetPath(kOceanID, std::string(kind));
}

// Throws naming the first of ocean's packaged archives that is missing.
inline void RequireOceanArchives() {
    for (std::string_view kind : {ph::MapAsset::_mapAsset, ph::MapAsset::_adapterAsset, ph::MapAsset::_sceneAsset}) {
        if (!std::filesystem::exists(PackagedOceanPath(kind))) throw std::runtime_error("missing " + PackagedOceanPath(kind));
    }
}

// The level object a screen builds for the packaged picture.
inline std::shared_ptr<ph::Map::MapLevelFindIt> PackagedOcean() {
    return std::make_shared<ph::Map::MapLevelFindIt>(
        kOceanID, PackagedOceanPath(ph::MapAsset::_mapAsset), PackagedOceanPath(ph::MapAsset::_adapterAsset),
        PackagedOceanPath(ph::MapAsset::_sceneAsset), PackagedOceanPath(ph::MapAsset::_treasurePosAsset), true,
        true, true, true);
}

// The managers of level play on the game scene's root, and its main camera.
struct LevelRoot {
    ph::Map::LevelManager* levels = nullptr;
    ph::GameTouchManager* touch = nullptr;
    engine::Camera* camera = nullptr;
};

// Registers the component types the picture needs, makes "Game" the only scene (one frame of `delta`) and puts the
// level manager, the touch manager, the culling and the cloud effect on its root, with a main
// camera the touch manager looks through.
inline LevelRoot MakeGameScene(engine::Player& player, double delta) {
    engine::RegisterEngineComponents();
    ph::RegisterFrameworkComponents();
    ph::Map::InteractionItem::Register();
    // The picture's scene holds path walkers (ocean's fish).
    ph::AripartLine::Register();
    engine::ArchiveSprites::Install();
    engine::Scene* first = engine::SceneManager::GetActiveScene();
    engine::SceneManager::SetActiveScene(engine::SceneManager::CreateScene("Game"));
    if (first != nullptr) engine::SceneManager::UnloadSceneAsync(first->name());
    player.Step(delta);
    LevelRoot root;
    engine::GameObject* object = engine::GameObject::Create("GameRoot");
    root.levels = object->AddComponent<ph::Map::LevelManager>();
    root.touch = object->AddComponent<ph::GameTouchManager>();
    object->AddComponent<ph::EliminateManager>();
    object->AddComponent<ph::EffecrManager>();
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    root.camera = cameraObject->AddComponent<engine::Camera>();
    root.touch->mainCamera = root.camera;
    return root;
}

// The view manager on a new set of view layers (templates from the resources folder, the texts
// loaded) and a "Game" object with the pool, the music and the game manager, as the game scene
// holds them under a HUD. The objects belong to the caller's world.
inline ph::ViewMgr* MakeViewsAndGameRoot() {
    ph::ViewMgr::SetTemplateLoader(
        [](const std::string& key, auto done) { done(engine::Resources::LoadPrefab(key)); });
    ph::ILUtil::LoadTranslationSource();
    engine::ViewLayers* layers = engine::ViewLayers::Build();
    ph::ViewMgr* views = engine::GameObject::Create("ViewRoot")->AddComponent<ph::ViewMgr>();
    views->AttachLayers(*layers);
    views->InitViewMgr();
    engine::GameObject* game = engine::GameObject::Create("Game");
    game->AddComponent<ph::CommonPool>();
    game->AddComponent<ph::MusicManager>();
    game->AddComponent<ph::GameManager>();
    return views;
}

// Loads `level` through the manager, stepping frames of `delta` back to back until its completion
// or failure action runs or `limit` has passed; counts the frames in `frames`. True when it ended.
inline bool LoadToEnd(engine::Player& player, ph::Map::LevelManager& levels,
                      const std::shared_ptr<ph::Map::MapLevelBase>& level, double delta,
                      std::chrono::steady_clock::duration limit, int* frames = nullptr) {
    bool done = false;
    const auto start = std::chrono::steady_clock::now();
    levels.LoadLevel(level, [&done] { done = true; }, [&done] { done = true; });
    while (!done && std::chrono::steady_clock::now() - start < limit) {
        player.Step(delta);
        if (frames != nullptr) ++*frames;
    }
    return done;
}

// What a world of level play leaves behind when it goes: the workers' jobs finished, every
// archive unloaded, the sprite lookup back to the resources folder.
inline void TearDownLevelWorld() {
    engine::WorkerPool::WaitIdle();
    ph::AssetBundleMgr::UnloadAllAssetBundles();
    engine::SpriteResolver::Set({});
}

inline double Ms(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The middle value (the mean of the two middle ones for an even count); 0 for none.
inline double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 == 1 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

}  // namespace bench_support
