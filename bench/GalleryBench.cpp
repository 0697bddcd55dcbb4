// Cost of the level gallery's frames, with a catalogue of 100 find-it pictures whose thumbnails
// are on the device (a 450 x 550 PNG each, written once in a temporary folder); no drawing.
//   BM_GalleryAtRest        a frame of the gallery page at rest (update, layout): ms per frame.
//   BM_GalleryDragging      a frame while a finger drags the list down and up across the rows:
//                           the recycling of rows and the binding of cards included.
//   BM_GalleryDragOverRest  both in turn; counter drag_over_rest = dragging / at rest.
//   BM_GalleryThumbnailsLoading  frames right after the page opened while its thumbnails decode
//                           on the worker pool, beside idle frames of the same page once they
//                           are in; counter loading_over_idle (near 1: the decoding stays off the
//                           frame).
// Release build; figures are for comparison, not a frame rate.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineComponents.h"
#include "engine/async/WorkerPool.h"
#include "engine/core/Application.h"
#include "engine/data/ObjectTree.h"
#include "engine/data/Resources.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/loop/Player.h"
#include "engine/objects/Runtime.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ViewLayers.h"
#include "framework/FrameworkComponents.h"
#include "framework/assets/NetworkTools.h"
#include "framework/localization/ILUtil.h"
#include "game/content/MapAssetMgr.h"
#include "game/state/GameGlobalData.h"
#include "game/state/PlayerDataMgr.h"
#include "screens/levels/LevelGalleryViewFragmentChild.h"
#include "screens/levels/LevelItem.h"
#include "screens/levels/LevelRowView.h"

namespace {

constexpr int kLevels = 100;

std::string Id(int i) {
    return "bench_" + std::to_string(i);
}

// The data folder with every thumbnail stored, made once.
const std::filesystem::path& DataFolder() {
    static const std::filesystem::path dir = [] {
        auto folder = std::filesystem::temp_directory_path() / "ph-bench-gallery";
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        return folder;
    }();
    return dir;
}

std::shared_ptr<ph::OneTypesLevelConfig> Catalogue() {
    auto catalogue = std::make_shared<ph::OneTypesLevelConfig>();
    catalogue->levelsType = ph::ELevelType::Find_It;
    catalogue->url_base = "http://127.0.0.1:9";  // nothing is fetched: every thumbnail is stored
    catalogue->base_map_dir = "map";
    catalogue->base_scene_dir = "scene";
    catalogue->adapter_dir = "adapter";
    catalogue->treasure_pos_dir = "pos";
    catalogue->thumbnail_dir = "thumb";
    for (int i = 0; i < kLevels; ++i) {
        ph::LevelData entry;
        entry.map_id = Id(i);
        entry.base_map.name = Id(i) + "_map.ab";
        entry.base_scene.name = Id(i) + "_scene.ab";
        entry.adapter.name = Id(i) + "_adapter.ab";
        entry.treasure_pos.name = Id(i) + "_pos.json";
        entry.thumbnail = Id(i);
        catalogue->level_datas.push_back(entry);
    }
    return catalogue;
}

// A runtime with the gallery page on a view canvas, its catalogue and a player at level 0 (so the
// cards stay locked and queue no level files).
struct Gallery {
    Gallery() : player(runtime) {
        engine::Application::SetPersistentDataPath(DataFolder());
        engine::Screen::SetSize(1080, 1920);
        engine::RegisterEngineComponents();
        ph::RegisterFrameworkComponents();
        ph::LevelGalleryViewFragmentChild::Register();
        input.Install(player, false);
        engine::EventSystem::Install(player);
        ph::ILUtil::LoadTranslationSource();
        ph::GameGlobalData::Instance().ResetForTests();
        ph::PlayerDataMgr::Instance().ResetForTests();
        ph::NetworkTools::ResetForTests();
        catalogue = Catalogue();
        ph::GameGlobalData::Instance().LoadAllTypesLevelConfigsDict()[ph::ELevelType::Find_It] = catalogue;
        StoreThumbnails();
        layers = engine::ViewLayers::Build();
    }
    ~Gallery() {
        ph::NetworkTools::ResetForTests();
        ph::GameGlobalData::Instance().ResetForTests();
        ph::PlayerDataMgr::Instance().ResetForTests();
    }

    void StoreThumbnails() {
        const engine::Image picture(450, 550, {90, 160, 210, 255});
        for (int i = 0; i < kLevels; ++i) {
            auto files = ph::MapAssetMgr::Instance()->GetOrCreateMapAsset(catalogue, catalogue->GetLevelData(i));
            const auto& thumb = files->currentThumbnailAsset();
            if (!std::filesystem::exists(thumb->LocalPath())) {
                std::filesystem::create_directories(std::filesystem::path(thumb->LocalPath()).parent_path());
                picture.SavePng(thumb->LocalPath());
            }
            thumb->RefreshState();
        }
        // The first picture is unlocked and would fetch its level files: they are stored too.
        auto first = ph::MapAssetMgr::Instance()->GetOrCreateMapAsset(catalogue, catalogue->GetLevelData(0));
        for (const auto* file : {&first->currentMapAsset(), &first->currentSceneAsset(), &first->currentAdapterAsset(),
                                 &first->currentTreasurePosAsset()}) {
            std::filesystem::create_directories(std::filesystem::path((*file)->LocalPath()).parent_path());
            std::ofstream((*file)->LocalPath()) << "bytes";
            (*file)->RefreshState();
        }
    }

    void Open() {
        page = engine::Instantiate(*engine::Resources::LoadPrefab("Views/LevelGallery"),
                                   layers->Root(engine::EViewLayer::BackgroundLayer));
        gallery = page->GetComponent<ph::LevelGalleryViewFragmentChild>();
        gallery->InitView(ph::ELevelType::Find_It, {0, 0});
        gallery->ShowView();
    }
    void Frame() { player.Step(1.0 / 60.0); }
    // Waits (frames on) until every thumbnail of the shown cards is in.
    void SettleThumbnails() {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < end) {
            engine::WorkerPool::WaitIdle();
            Frame();
            bool all = true;
            for (auto* view : gallery->levelsScroller->ActiveCellViews())
                for (const auto& item : static_cast<ph::LevelRowView*>(view)->levelItems)
                    if (item && item->isInit && !item->IsThumbnailShown()) all = false;
            if (all) return;
        }
    }

    engine::Runtime runtime;
    engine::Player player;
    engine::InputSystem input;
    std::shared_ptr<ph::OneTypesLevelConfig> catalogue;
    engine::ViewLayers* layers = nullptr;
    engine::GameObject* page = nullptr;
    ph::LevelGalleryViewFragmentChild* gallery = nullptr;
};

// One stroke of the drag: a finger moving 60 pixels a frame across 20 frames, down the list then
// back up.
struct Drag {
    int frame = 0;
    void Step(Gallery& g) {
        const int phase = frame % 42;
        float y = 0;
        if (phase == 0) {
            engine::Input::InjectTouch(0, engine::TouchPhase::Began, {540, 300});
        } else if (phase <= 20) {
            y = 300 + 60.0f * static_cast<float>(phase);
            engine::Input::InjectTouch(0, engine::TouchPhase::Moved, {540, y});
        } else if (phase == 21) {
            engine::Input::InjectTouch(0, engine::TouchPhase::Ended, {540, 1500});
        } else if (phase == 22) {
            engine::Input::InjectTouch(0, engine::TouchPhase::Began, {540, 1500});
        } else if (phase <= 41) {
            y = 1500 - 60.0f * static_cast<float>(phase - 22);
            engine::Input::InjectTouch(0, engine::TouchPhase::Moved, {540, y});
            if (phase == 41) engine::Input::InjectTouch(0, engine::TouchPhase::Ended, {540, y});
        }
        g.Frame();
        ++frame;
    }
};

double Seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

void BM_GalleryAtRest(benchmark::State& state) {
    Gallery g;
    g.Open();
    g.SettleThumbnails();
    for (auto _ : state) g.Frame();
}
BENCHMARK(BM_GalleryAtRest)->Unit(benchmark::kMillisecond);

void BM_GalleryDragging(benchmark::State& state) {
    Gallery g;
    g.Open();
    g.SettleThumbnails();
    Drag drag;
    for (auto _ : state) drag.Step(g);
}
BENCHMARK(BM_GalleryDragging)->Unit(benchmark::kMillisecond);

void BM_GalleryDragOverRest(benchmark::State& state) {
    Gallery g;
    g.Open();
    g.SettleThumbnails();
    Drag drag;
    double rest = 0;
    double dragging = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < 42; ++i) g.Frame();
        auto t1 = std::chrono::steady_clock::now();
        for (int i = 0; i < 42; ++i) drag.Step(g);
        auto t2 = std::chrono::steady_clock::now();
        rest += Seconds(t1 - t0);
        dragging += Seconds(t2 - t1);
    }
    state.counters["drag_over_rest"] = rest > 0 ? dragging / rest : 0;
}
BENCHMARK(BM_GalleryDragOverRest)->Unit(benchmark::kMillisecond);

void BM_GalleryThumbnailsLoading(benchmark::State& state) {
    double loading = 0;
    double idle = 0;
    for (auto _ : state) {
        // A fresh runtime: its asset registry holds no thumbnail yet, so the open decodes them all.
        Gallery g;
        g.Open();
        auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < 10; ++i) g.Frame();
        auto t1 = std::chrono::steady_clock::now();
        g.SettleThumbnails();
        auto t2 = std::chrono::steady_clock::now();
        for (int i = 0; i < 10; ++i) g.Frame();
        auto t3 = std::chrono::steady_clock::now();
        loading += Seconds(t1 - t0);
        idle += Seconds(t3 - t2);
    }
    state.counters["loading_over_idle"] = idle > 0 ? loading / idle : 0;
}
BENCHMARK(BM_GalleryThumbnailsLoading)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
