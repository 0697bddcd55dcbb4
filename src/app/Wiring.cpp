#include "app/Wiring.h"

#include "engine/content/ArchiveSprites.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/loop/Player.h"
#include "engine/objects/Runtime.h"
#include "engine/scenes/SceneManager.h"
#include "framework/FrameworkComponents.h"
#include "framework/config/GameConfig.h"
#include "framework/core/GameLaunch.h"
#include "game/startup/GameManager.h"
#include "game/startup/SplashScene.h"
#include "game/startup/SplashView.h"
#include "play/effects/BeginBone.h"
#include "play/effects/SpineSequence.h"
#include "play/feedback/AripartLine.h"
#include "play/feedback/BalloonEffect.h"
#include "play/feedback/EffecrManager.h"
#include "play/feedback/EliminateManager.h"
#include "play/feedback/OutLivesView.h"
#include "play/feedback/StarTableScreen.h"
#include "play/hud/LevelView.h"
#include "play/hud/NewAreaUnlockView.h"
#include "play/hud/LevelExitView.h"
#include "play/hud/LevelView.h"
#include "play/hud/Level_MatchView.h"
#include "play/hud/MatchTutorialView.h"
#include "play/modes/TreasureWhiteBackground.h"
#include "play/props/PropButtons.h"
#include "play/props/PropsItemWidget.h"
#include "play/props/PropsTrailWidget.h"
#include "play/props/RewardControl.h"
#include "play/props/TipShaderController.h"
#include "play/props/UseMagnifier.h"
#include "play/input/GameTouchManager.h"
#include "play/input/InteractionItem.h"
#include "play/level/LevelEndBackView.h"
#include "play/level/LevelManager.h"
#include "play/modes/NewPictureView.h"
#include "play/modes/UnlockAreaManager.h"
#include "screens/home/BackgroundView.h"
#include "services/ads/ADLoadingView.h"
#include "screens/home/NewUserGuideView.h"
#include "screens/settings/RateView.h"
#include "screens/settings/SettingView.h"
#include "screens/store/ItemStoreView.h"
#include "screens/store/LevelStoreView.h"
#include "screens/home/HomePopups.h"
#include "screens/home/NewEventsPopupWindows.h"
#include "screens/home/NewMapPopupWindows.h"
#include "screens/store/CoinLabelView.h"
#include "screens/store/CoinProductItem.h"
#include "screens/store/MulSliderWidget.h"
#include "screens/store/ProductCategoryView.h"
#include "screens/levels/LevelGalleryViewFragmentChild.h"
#include "screens/levels/NoWifiPopupView.h"
#include "services/ads/ADLoadingView.h"
#include "screens/home/NewUserGuideView.h"
#include "screens/settings/RateView.h"
#include "screens/settings/SettingView.h"
#include "screens/store/ItemStoreView.h"
#include "screens/store/LevelStoreView.h"
#include "screens/store/CoinLabelView.h"
#include "screens/store/CoinProductItem.h"
#include "screens/store/MulSliderWidget.h"
#include "screens/store/ProductCategoryView.h"
#include "services/ads/ADLoadingView.h"

namespace ph::app {

void Wire(engine::Runtime& /*runtime*/, engine::Player& /*player*/) {
    RegisterFrameworkComponents();
    Map::InteractionItem::Register();
    Map::LevelManager::Register();
    GameTouchManager::Register();
    EffecrManager::Register();
    // The picture and interface effects: path walkers, the balloon burst, the bone follower and
    // skeleton sequences.
    AripartLine::Register();
    BalloonEffect::Register();
    BeginBone::Register();
    SpineSequence::Register();
    Map::UnlockAreaManager::Register();
    MagnifiersProp::Register();
    HourglassesProp::Register();
    UseMagnifier::Register();
    TreasureWhiteBackground::Register();
    RewardControl::Register();
    PropsItemWidget::Register();
    PropsTrailWidget::Register();
    GamePlay::TipShaderController::Register();
    // The home shell, its galleries and the no-network popup.
    BackgroundView::Register();
    LevelGalleryViewFragmentChild::Register();
    NoWifiPopupView::Register();
    // The level screens' popups: the rate prompt, the prop and level stores, the settings panel
    // (a placeholder) and the first-level guide.
    RateView::Register();
    ItemStoreView::Register();
    LevelStoreView::Register();
    SettingView::Register();
    NewUserGuideView::Register();
    // The level-end backdrop and the rewarded-ad loading view (both stand-ins).
    LevelEndBackView::Register();
    ADLoadingView::Register();
    // The level-complete popup.
    NewPictureView::Register();
    // The lives: the HUD's star row and the out-of-lives popup.
    StarTableScreen::Register();
    OutLivesView::Register();
    // The home popups the queue offers.
    NewEventsPopupWindows::Register();
    NewMapPopupWindows::Register();
    RegisterHomePopups();
    // The coin counter, the multiplier slider and the coin-exchange widgets of the store screens.
    CoinLabelView::Register();
    MulSliderWidget::Register();
    ProductCategoryView::Register();
    CoinProductItem::Register();
    // Templates and scenes inside the pictures' archives name their sprites by archive.
    engine::ArchiveSprites::Install();
    // Remote-configuration sections exist with their defaults before any scene loads.
    GameConfig::InitGameConfig();
    GameLaunch::Launch();

    // The start-up: the splash scene, the game scene's root and splash, and the find-it HUD.
    SplashScene::Register();
    SplashView::Register();
    GameManager::Register();
    LevelView::Register();
    NewAreaUnlockView::Register();
    Level_MatchView::Register();
    MatchTutorialView::Register();
    LevelExitView::Register();
    // The culling driver of the game scene (no fields of its own).
    engine::ComponentRegistry::Instance().Register<EliminateManager>("EliminateManager");
    // The first scene; it loads the game scene.
    engine::SceneManager::LoadScene(kFirstScene);
}

}  // namespace ph::app
