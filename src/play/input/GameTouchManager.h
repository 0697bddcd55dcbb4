#pragma once
// The touch layer of a level picture: the playable rectangle the camera may pan over, the zoom
// limits, the cloud under the picture, and the switch that turns touch handling on and off. The
// level loading starts it with the whole picture once the map is in place; modes narrow the
// rectangle as areas of the picture open; the level unload stops it. The per-frame handling of
// fingers (pan, pinch, tap testing) builds on these fields.
//
//     auto* touch = GameTouchManager::Instance();
//     touch->StartTouch({0, 0}, fullSize);   // the picture's whole rectangle
//     touch->SetArea(0, 0, 21, 34.8f);       // a mode opens part of it
//     touch->StopTouch();
//
// A scene singleton placed in the game scene and kept across scene loads. The camera and the
// cloud template are the scene's; the one cloud copy is made as a child of this object, so it
// stays with it. Main thread only.

#include <memory>

#include "engine/core/Math.h"
#include "engine/objects/Object.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Rect.h"
#include "framework/core/MonoSingleton.h"
#include "game/config/QualityConfig.h"
#include "game/content/LevelConfiguration.h"
#include "play/level/TemplateRef.h"

namespace engine {
class FieldVisitor;
}

namespace ph {

class GameTouchManager : public MonoSingleton<GameTouchManager> {
public:
    // Part of the game scene and kept across scene loads.
    static MonoSingletonAttribute SingletonAttribute() { return {EMonoSingletonType::ExitsInScene, false}; }

    // The orthographic camera that shows the picture (set in the game scene).
    engine::Ref<engine::Camera> mainCamera;
    // The smallest orthographic size (closest zoom); each mode sets it when its scene loads.
    float minScale = LevelConfiguration::minScale;
    // A tutorial overlay covers the picture: taps on it are not judged.
    bool HaveUIMask = false;
    // The cloud placed under the picture (set in the game scene).
    Map::TemplateRef bottomCloud;
    // The one copy of bottomCloud, made by the first SetArea.
    engine::Ref<engine::Transform> bottomCloudInstance;
    // Lower-left corner of the playable rectangle, world units.
    engine::Vector2 worldPointLeftBottom;
    // Upper-right corner of the playable rectangle, world units.
    engine::Vector2 worldPointTopRight;
    // The screen's pixel size, taken at StartTouch.
    engine::Vector2 screenSize;
    // Width and height of the playable rectangle, world units.
    float sceneWorldWidth = 0;
    float sceneWorldHeight = 0;
    // The screen's pixel width and height, taken at StartTouch.
    float screenWidth = 0;
    float screenHeight = 0;
    // Touch handling runs.
    bool isTouch = false;
    // The quality section (zoom limits), read at StartTouch; null before.
    std::shared_ptr<QualityConfig> _qualityConfig;
    // How far below the picture the playable rectangle reaches, world units.
    float bottomSpace = 6;
    // Finger travel per frame that makes a touch a drag, centimetres.
    float moveMinimumDistance = 0.05f;
    // moveMinimumDistance in pixels of this screen, computed at StartTouch.
    float moveMinimumDistanceResult = 0;
    // The shield rectangle and whether it is set (area unlocking sets it; the unload clears it).
    bool enableShield = false;
    engine::Rect shieldArea;

    // Starts touch handling for a level whose playable rectangle has these corners: the drag
    // threshold in pixels (from the screen's dpi, 264 when it reports 0), the quality section,
    // isTouch, the screen size, then SetArea.
    void StartTouch(engine::Vector2 worldPointLeftBottom, engine::Vector2 worldPointTopRight);
    // The playable rectangle: upper-right = the given corner, lower-left = (given x, given y -
    // bottomSpace). The first call makes the one cloud copy; every call moves it to (lower-left x,
    // given y - bottomSpace, 0).
    void SetArea(engine::Vector2 worldPointLeftBottom, engine::Vector2 worldPointTopRight);
    // The same with the given corners (left, bottom) and (right, top).
    void SetArea(float left, float bottom, float right, float top);
    // Switch touch handling on or off without changing the rectangle.
    void StartTouch() { isTouch = true; }
    void StopTouch() { isTouch = false; }
    // Store the shield rectangle and set or clear the flag.
    void EnableShield(engine::Rect area);
    void DisableShield() { enableShield = false; }

    engine::Vector2 WorldPointLeftBottom() const { return worldPointLeftBottom; }
    engine::Vector2 WorldPointTopRight() const { return worldPointTopRight; }
    // The largest orthographic size: the quality section's low_view_max on the LOW tier,
    // normal_view_max otherwise (the section read at StartTouch, else the current one, else the
    // defaults).
    float GetMaxScale() const;

    // The field list of object trees: mainCamera (a camera reference), minScale, HaveUIMask,
    // bottomCloud (a resources path), bottomSpace, moveMinimumDistance.
    static void BindFields(GameTouchManager& manager, engine::FieldVisitor& fields);
    // Registers the type with its field list; safe to call more than once.
    static void Register();
};

}  // namespace ph
