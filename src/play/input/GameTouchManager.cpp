#include "play/input/GameTouchManager.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldVisitor.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Screen.h"
#include "framework/config/GameConfig.h"
#include "game/state/GameQuality.h"

namespace ph {
namespace {

// The dots per inch taken when the screen reports none.
constexpr float kFallbackDpi = 264;
constexpr float kCentimetresPerInch = 2.54f;

}  // namespace

void GameTouchManager::StartTouch(engine::Vector2 leftBottom, engine::Vector2 topRight) {
    const float dpi = engine::Screen::dpi();
    moveMinimumDistanceResult = (dpi == 0 ? kFallbackDpi : dpi) * moveMinimumDistance / kCentimetresPerInch;
    _qualityConfig = GameConfig::GetConfig<QualityConfig>();
    isTouch = true;
    screenWidth = static_cast<float>(engine::Screen::width());
    screenHeight = static_cast<float>(engine::Screen::height());
    screenSize = {screenWidth, screenHeight};
    SetArea(leftBottom, topRight);
}

void GameTouchManager::SetArea(engine::Vector2 leftBottom, engine::Vector2 topRight) {
    worldPointTopRight = topRight;
    worldPointLeftBottom = {leftBottom.x, leftBottom.y - bottomSpace};
    sceneWorldWidth = worldPointTopRight.x - worldPointLeftBottom.x;
    sceneWorldHeight = worldPointTopRight.y - worldPointLeftBottom.y;
    if (!bottomCloudInstance && bottomCloud) {
        if (engine::GameObject* cloud = bottomCloud.Instantiate(transform()))
            bottomCloudInstance = cloud->transform();
    }
    if (engine::Transform* cloud = bottomCloudInstance.get()) {
        cloud->SetPosition({worldPointLeftBottom.x, leftBottom.y - bottomSpace, 0});
    }
}

void GameTouchManager::SetArea(float left, float bottom, float right, float top) {
    SetArea(engine::Vector2{left, bottom}, engine::Vector2{right, top});
}

void GameTouchManager::EnableShield(engine::Rect area) {
    shieldArea = area;
    enableShield = true;
}

float GameTouchManager::GetMaxScale() const {
    std::shared_ptr<QualityConfig> config =
        _qualityConfig ? _qualityConfig : GameConfig::GetConfig<QualityConfig>();
    const QualityConfig defaults;
    const QualityConfig& limits = config ? *config : defaults;
    return GameQuality::Quality() == EGameQuality::LOW ? limits.low_view_max : limits.normal_view_max;
}

void GameTouchManager::BindFields(GameTouchManager& manager, engine::FieldVisitor& fields) {
    fields.Ref("mainCamera", manager.mainCamera);
    fields.Field("minScale", manager.minScale);
    fields.Field("HaveUIMask", manager.HaveUIMask);
    manager.bottomCloud.Bind("bottomCloud", fields);
    fields.Field("bottomSpace", manager.bottomSpace);
    fields.Field("moveMinimumDistance", manager.moveMinimumDistance);
}

void GameTouchManager::Register() {
    engine::ComponentRegistry::Instance().Register<GameTouchManager>("GameTouchManager",
                                                                     &GameTouchManager::BindFields);
}

}  // namespace ph
