// One find on the packaged "ocean" under the find-it HUD: a tapped item's ShowEffect through the
// level manager to the find-it level, the record changed and queued for its batched write, and
// the HUD's flight started (an icon out of its pool). Side by side: queuing the "ocean" record for
// the batched write, the batch's write of it, and its immediate atomic save. All in microseconds.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "LevelWorld.h"
#include "engine/core/Application.h"
#include "engine/data/Resources.h"
#include "engine/objects/Runtime.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/Screen.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ViewLayers.h"
#include "framework/assets/NetworkTools.h"
#include "framework/audio/MusicManager.h"
#include "framework/core/CommonPool.h"
#include "framework/localization/ILUtil.h"
#include "framework/storage/NativeDataManager.h"
#include "framework/views/ViewMgr.h"
#include "game/startup/GameManager.h"
#include "game/state/GameGlobalData.h"
#include "game/state/LocalData.h"
#include "play/hud/LevelView.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// The game scene with ocean open and the HUD shown over it, its bar filled.
struct FindWorld {
    FindWorld() : player(runtime) {
        dir = std::filesystem::temp_directory_path() / "ph-bench-find";
        std::filesystem::remove_all(dir);
        engine::Application::SetPersistentDataPath(dir);
        engine::Screen::SetSize(1080, 1920);
        engine::TweenManager::Install(player);
        engine::EventSystem::Install(player);
        bench_support::RequireOceanArchives();
        root = bench_support::MakeGameScene(player, kFrame);
        ph::NativeDataManager::ResetForTests();
        ph::LevelView::Register();
        views = bench_support::MakeViewsAndGameRoot();
        ph::GameGlobalData::LocalData().SetHavePassedNoviceGuidance(true);
        root.levels->currentMapID = bench_support::kOceanID;
        root.levels->currentGameType = ph::GameType::FindIt;
        if (!bench_support::LoadToEnd(player, *root.levels, bench_support::PackagedOcean(), kFrame,
                                      std::chrono::seconds(60)))
            throw std::runtime_error("ocean did not load");
        // No content store: the next picture's files are not fetched.
        ph::NetworkTools::ResetForTests();
        // The popups the finds queue (a new area) wait: only the finds are measured.
        root.levels->_currentPopupView = std::make_shared<const ph::Map::LevelPopupView>("Busy", nullptr);
        level = root.levels->MapLevelFindIt();
        views->ShowView<ph::LevelView>();
        for (int i = 0; i < 90 && !views->IsViewShow<ph::LevelView>(); ++i) player.Step(kFrame);
        for (int i = 0; i < 60; ++i) player.Step(kFrame);  // the up-slide and the first flights
        if (!views->IsViewShow<ph::LevelView>() || level == nullptr) throw std::runtime_error("no HUD over ocean");
    }
    ~FindWorld() {
        ph::NativeDataManager::ResetForTests();
        std::filesystem::remove_all(dir);
    }
    // A placed item's tap component, or null when none is left.
    ph::Map::InteractionItem* NextItem() const {
        for (const auto& [item, data] : level->FindItems()) {
            if (item->gameObject()->isDestroying()) continue;
            if (auto* tap = item->gameObject()->GetComponent<ph::Map::InteractionItem>()) return tap;
        }
        return nullptr;
    }

    engine::Runtime runtime;
    engine::Player player;
    std::filesystem::path dir;
    bench_support::LevelRoot root;
    ph::ViewMgr* views = nullptr;
    ph::Map::MapLevelFindIt* level = nullptr;
};

void BM_OneFind(benchmark::State& state) {
    FindWorld world;
    engine::ObjectPool& icons = engine::ObjectPool::Get(ph::LevelView::kIconPool);
    for (auto _ : state) {
        state.PauseTiming();
        ph::Map::InteractionItem* tap = world.NextItem();
        if (tap == nullptr) {
            state.SkipWithError("ocean ran out of items");
            break;
        }
        const int before = world.level->PassCount();
        const int flying = icons.SpawnedCount();
        state.ResumeTiming();
        tap->ShowEffect();
        state.PauseTiming();
        if (world.level->PassCount() != before + 1 || icons.SpawnedCount() != flying + 1) {
            state.SkipWithError("the find was not recorded or its flight did not start");
            break;
        }
        // The flight lands and the item goes before the next find.
        for (int i = 0; i < 70; ++i) world.player.Step(kFrame);
        state.ResumeTiming();
    }
}
// Ocean holds 136 placed items; the last find passes the picture, so fewer are timed.
BENCHMARK(BM_OneFind)->Unit(benchmark::kMicrosecond)->Iterations(100);

// The record of ocean queued for the batch: what a find pays.
void BM_OceanRecordQueued(benchmark::State& state) {
    FindWorld world;
    auto record = world.level->CurrentRecord();
    for (auto _ : state) {
        ++record->findItemAndCount["shell"];
        record->Save(false);
    }
    ph::NativeDataManager::FlushPendingSaves();
}
BENCHMARK(BM_OceanRecordQueued)->Unit(benchmark::kMicrosecond);

// The batch's write of the queued record (once a second of frame time, however many finds).
void BM_OceanRecordBatchWrite(benchmark::State& state) {
    FindWorld world;
    auto record = world.level->CurrentRecord();
    for (auto _ : state) {
        ++record->findItemAndCount["shell"];
        record->Save(false);
        ph::NativeDataManager::FlushPendingSaves();
    }
}
BENCHMARK(BM_OceanRecordBatchWrite)->Unit(benchmark::kMicrosecond);

// The record of ocean written at once, atomically.
void BM_OceanRecordAtOnce(benchmark::State& state) {
    FindWorld world;
    auto record = world.level->CurrentRecord();
    for (auto _ : state) {
        ++record->findItemAndCount["shell"];
        record->Save(true);
    }
}
BENCHMARK(BM_OceanRecordAtOnce)->Unit(benchmark::kMicrosecond);

}  // namespace
