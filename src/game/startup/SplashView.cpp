/*
 * Fills the splash's progress bar while the start-up finishes, then opens the home screen or, for
 * a new player, the first level. Update moves the bar towards a target each frame, and the
 * WaitGameInit routine raises that target once IsReady holds. The routine then waits for the bar
 * to fill, destroys the splash and picks the next screen. Failures while opening the first level
 * lead to the home screen.
 */
#include "game/startup/SplashView.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "engine/content/AssetBundle.h"
#include "engine/core/Guard.h"
#include "engine/core/Time.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/Resources.h"
#include "engine/objects/Runtime.h"
#include "framework/assets/GameAssetMgr.h"
#include "framework/audio/MusicManager.h"
#include "framework/core/GameLog.h"
#include "framework/views/ViewMgr.h"
#include "game/content/LevelAssetState.h"
#include "game/content/MapAssetMgr.h"
#include "game/content/OneTypesLevelConfig.h"
#include "game/startup/GameManager.h"
#include "game/state/GameGlobalData.h"
#include "game/state/PlayerDataMgr.h"
#include "play/hud/FindItLevelOpener.h"
#include "screens/home/BackgroundView.h"
#include "services/cloud/FirebaseUtil.h"

namespace ph {

void SplashView::BindFields(SplashView& view, engine::FieldVisitor& fields) {
    fields.Ref("_slider", view._slider);
    fields.Ref("_fill", view._fill);
    fields.Field("_addSliderValue", view._addSliderValue);
}

void SplashView::Register() {
    engine::ComponentRegistry::Instance().Register<SplashView>("SplashView", &SplashView::BindFields);
}

void SplashView::Start() {
    _targetValue = kWaitingTarget;
    StartCoroutine(WaitGameInit());
}

void SplashView::Update() {
    if (!_slider) return;
    // The cap lands the bar exactly on the target: 0.98 plus a step of 0.05 becomes 1, which ends
    // the wait for a full bar in WaitGameInit.
    _slider->SetValue(std::min(_slider->value() + _addSliderValue, _targetValue));
    if (_fill) _fill->fillAmount = _slider->normalizedValue();
}

bool SplashView::IsReady() {
    bool cloud = FirebaseUtil::HasFirebaseInit();
    // The timeout replaces the cloud condition alone; the view and asset caches are still waited
    // for without a limit. Unscaled time keeps the count independent of the time scale, and
    // wentOffline_ latches so that the warning is logged once.
    if (!cloud && !wentOffline_ && engine::Time::unscaledTime() - waitStart_ >= kCloudTimeout) {
        wentOffline_ = true;
        GAME_LOG_WARNING("SplashView", "the cloud backend is not up after 10 s; starting without it");
    }
    cloud = cloud || wentOffline_;
    ViewMgr* views = ViewMgr::Instance();
    return cloud && views != nullptr && views->IsCacheFinish() && GameAssetMgr::IsCacheFinish();
}

engine::Routine SplashView::WaitGameInit() {
    // Must be set before the first IsReady call, which measures the cloud timeout from it.
    waitStart_ = engine::Time::unscaledTime();
    engine::Ref<SplashView> self(this);
    ready_ = [self] { return self && self->IsReady(); };
    co_await engine::WaitUntil(ready_);
    _targetValue = 1;
    engine::Ref<engine::Slider> slider = _slider;
    // An unset or destroyed slider ends this wait at once, so a splash without a bar still moves
    // on.
    co_await engine::WaitWhile([slider] { return slider && slider->value() < 1; });

    // The splash goes at the end of this frame; what follows runs now, before it goes.
    engine::Destroy(gameObject());
    // Nothing from here on may wait for a later frame, since the object running this routine is
    // gone by then.
    engine::AssetBundle::UnloadUnusedAssets();
    engine::Resources::ClearCache();

    GameManager* root = GameManager::Instance();
    // The first level needs both the first-entry flag and a root that does not report an old
    // player; a missing root counts as a new player.
    if (!GameGlobalData::LocalData().IsFirstEnterTheGame() || (root != nullptr && root->IsOldPlayer)) {
        ShowHome();
    } else {
        OpenFirstLevel();
    }
    if (MusicManager* music = MusicManager::Instance())
        music->PlayBackgroundMusic(kMusicVolume, true, kMusicClip);
}

void SplashView::ShowHome() {
    if (ViewMgr* views = ViewMgr::Instance()) views->ShowView<BackgroundView>();
}

void SplashView::OpenFirstLevel() {
    try {
        // Shown inside the try, so that a failure in any later step reaches the handler that
        // closes it again. The null checks below throw for the same reason.
        FindItLevelOpener::ShowLoading();
        auto findIt = GameGlobalData::Instance().GetLevelConfig<OneTypesLevelConfig>(ELevelType::Find_It);
        if (!findIt) throw std::runtime_error("no find-it catalogue");
        PlayerDataMgr::Instance().InitThisType(*findIt, true);

        const LevelData* entry = findIt->GetLevelData(kFirstLevelId);
        if (entry == nullptr)
            throw std::runtime_error(std::string("the find-it catalogue has no ") + kFirstLevelId);
        std::shared_ptr<MapAsset> files = MapAssetMgr::Instance()->GetOrCreateMapAsset(findIt, entry);
        if (!files) throw std::runtime_error(std::string("no picture files for ") + kFirstLevelId);

        if (FindItLevelOpener::CanOpen(*files)) {
            FindItLevelOpener::Load(*entry, *files);
        } else {
            // The four states show which part kept the level from opening.
            GameLog::LogError("AdapterAsset " + ToString(files->currentAdapterAsset()->AssetState()));
            GameLog::LogError("MapAsset " + ToString(files->currentMapAsset()->AssetState()));
            GameLog::LogError("SceneAsset " + ToString(files->currentSceneAsset()->AssetState()));
            GameLog::LogError("ThumbnailAsset " + ToString(files->currentThumbnailAsset()->AssetState()));
            GameLog::LogError("首次进入游戏直接打开第一关失败，资源可能不齐全");
            FindItLevelOpener::CloseLoading();
            ShowHome();
        }
        // Reached after the fallback to home as well, so that launch also counts as the first
        // entry. An exception skips it and leaves the flag set.
        GameGlobalData::LocalData().SetIsFirstEnterTheGame(false);
    } catch (...) {
        const std::string error = engine::ExceptionText(std::current_exception());
        FindItLevelOpener::CloseLoading();
        ShowHome();
        // The game log as an error and the crash reporter's log.
        FirebaseUtil::LogMessage("第一次进入游戏打开关卡出错" + error);
    }
}

}  // namespace ph
