#include "game/startup/GameManager.h"

#include <filesystem>
#include <string>

#include "engine/core/Application.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldVisitor.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Runtime.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Screen.h"
#include "framework/assets/GameAssetMgr.h"
#include "framework/core/CommonPool.h"
#include "framework/core/CoroutineTools.h"
#include "framework/core/GameForegroundCheck.h"
#include "framework/core/GameLog.h"
#include "framework/localization/ILUtil.h"
#include "framework/views/ViewMgr.h"
#include "game/content/ResourceSubstitutionManager.h"
#include "game/state/GameGlobalData.h"
#include "game/state/GameQuality.h"
#include "game/state/PlayerDataMgr.h"
#include "play/hud/LevelViewBase.h"
#include "play/input/GameTouchManager.h"
#include "play/input/InteractionItem.h"
#include "play/level/LevelManager.h"
#include "screens/home/BackgroundView.h"
#include "services/ads/ADService.h"
#include "services/analytics/AttributionLink.h"
#include "services/backend/DeviceUtil.h"
#include "services/cloud/FirebaseUtil.h"
#include "services/consent/OrloConsent.h"
#include "services/debug/DebugOptions.h"
#include "services/social/SocialService.h"

namespace ph {

void GameManager::BindFields(GameManager& root, engine::FieldVisitor& fields) {
    fields.Ref("mainCamera", root.mainCamera);
    root.balloonEffect.Bind("balloonEffect", fields);
}

void GameManager::Register() {
    engine::ComponentRegistry::Instance().Register<GameManager>("GameManager", &GameManager::BindFields);
}

void GameManager::Awake() {
    MonoSingleton<GameManager>::Awake();
    if (gameObject()->isDestroying()) return;
    if (!mainCamera) mainCamera = engine::Camera::main();

    // 1. The root and the main camera outlive scene loads.
    engine::DontDestroyOnLoad(transform()->root()->gameObject());
    if (mainCamera) engine::DontDestroyOnLoad(mainCamera->transform()->root()->gameObject());
    // The level loader's fall-back after a failed load reaches the last HUD and the home screen here.
    if (Map::LevelManager* levels = Map::LevelManager::Instance()) {
        engine::Ref<GameManager> self(this);
        levels->failCloseHooks.shownLevelView = [self]() -> ViewBase* {
            return self ? self->LevelViewBase.get() : nullptr;
        };
        levels->failCloseHooks.showHome = [] { ShowHomeOnce(); };
    }
    // 2. The asset cache, in the background.
    GameAssetMgr::Instance()->InitCache();
    // 3. The debug panel, when the stored flag asks for it (only builds that have one).
    if (DebugOptions::IsOpenCheat()) DebugOptions::StartDebugPanel();
    // 4. Before the player record is written for a new player.
    IsOldPlayer =
        std::filesystem::is_regular_file(engine::Application::persistentDataPath() + kPlayerRecordFile);
    // 5. The view manager (it reads the quality tier, which is computed then).
    if (ViewMgr* views = ViewMgr::Instance()) views->InitViewMgr();
    // 6. The player record; a new player's default record is written now.
    PlayerDataMgr::Instance().InitData();
    GameLaunchInitPreCloud();
}

void GameManager::GameLaunchInitPreCloud() {
    GameLog::InitGameLog();
    GameQuality::Init();
    DeviceUtil::GetDeviceInfo();
    ILUtil::LoadTranslationSource();
    ILUtil::InitGameLanguage();
    GameGlobalData::RemoveOldConfigCache();
    if (GameTouchManager* touch = GameTouchManager::Instance()) {
        touch->OnClickCollider.Add({this, &GameManager::OnClickCollider});
    }
    SocialService::Instance().StartService();
    ADService::Instance().StartService();
    if (IsOldPlayer) RequestConsent();
}

void GameManager::Start() {
    // 1. The instance is the one found in the scene.
    Instance()->Touch();
    // 2. The screen stays on.
    engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
    // 3. The pool holder and the foreground check exist from now on.
    CommonPool::Instance()->Touch();
    GameForegroundCheck::Instance()->Touch();
    // 4. The cloud backend; its completion arrives on the main thread, only when it comes up.
    engine::Ref<GameManager> self(this);
    FirebaseUtil::InitFirebase([self] {
        if (self) self->GameLaunchInitAfterCloud();
    });
}

void GameManager::OnClickCollider(engine::Collider2D* collider) {
    if (collider == nullptr) return;
    if (auto* item = collider->gameObject()->GetComponent<Map::InteractionItem>()) item->ShowEffect();
}

void GameManager::GameLaunchInitAfterCloud() {
    if (afterCloudRan_) return;
    afterCloudRan_ = true;
    LinkCloudIDToAttribution();
    ResourceSubstitutionManager::Instance().UpdateResource();
}

void GameManager::LinkCloudIDToAttribution() {
    AttributionLink::LinkCloudIDToAttribution();
}

void GameManager::RequestConsent() {
    if (consentRequests_ > 0) {
        GAME_LOG_WARNING("GameManager", "consent was asked for already in this run; the request is ignored");
        return;
    }
    ++consentRequests_;
    OrloConsent::StartConsent([](int status) { OnGetConsentStatus(status); }, "", -1);
}

void GameManager::OnGetConsentStatus([[maybe_unused]] int status) {
    GAME_LOG_FORMAT("consent status: {0}", status);
}

void GameManager::ShowHomeOnce() {
    ViewMgr* views = ViewMgr::Instance();
    if (views != nullptr && !views->IsViewShow<BackgroundView>()) views->ShowView<BackgroundView>();
}

bool GameManager::GetIsOpenNewInsertScreen() {
    if (!isInitGetIsOpenNewInsertScreenData) {
        isOpenThisFunction = FirebaseUtil::GetMaxLives() != 0;
        isInitGetIsOpenNewInsertScreenData = true;
    }
    return isOpenThisFunction;
}

}  // namespace ph
