#pragma once
// The touch layer of a level picture: the playable rectangle the camera may pan over, the zoom
// limits, the cloud under the picture, the switch that turns touch handling on and off, and the
// per-frame handling of fingers. One finger pans the camera, two fingers (or the mouse wheel)
// zoom it, both kept inside the rectangle; a released still touch is tested against the scene
// items' colliders with a sphere cast: a hit goes to the OnClickCollider handlers (the game root's
// find), a short tap on nothing shows the HUD's miss marker, plays "click_error" and, in find-it
// levels, costs a life star. The level loading starts it with the whole picture once the map is
// in place; modes narrow the rectangle as areas of the picture open; the level unload stops it.
//
//     auto* touch = GameTouchManager::Instance();
//     touch->StartTouch({0, 0}, fullSize);   // the picture's whole rectangle
//     touch->SetArea(0, 0, 21, 34.8f);       // a mode opens part of it
//     touch->OnClickCollider.Add({this, &GameManager::OnClickCollider});
//     touch->StopTouch();
//
// One frame of touch handling, while isTouch is set (TouchUpdate):
//   1. a touch begins: ResetLevelBottomItemTip and ResetSuccessLabelEvent are raised;
//   2. the deferred actions (NextFunction) run;
//   3. tap timing: a single touch counts its time; its release after more than one frame and
//      under MaxTime, without a drag or pinch, is judged for a miss (JudgeIsClicked);
//   4-5. more than two touches, a touch that has been over the user interface, or the pointer
//      over it now: the frame ends here;
//   6. one moved touch pans (Pan);
//   7. two touches pinch (ScaleTouch); with no touch, a wheel roll is a pinch about the pointer;
//   8. the release of the primary pointer is hit-tested (Raycast).
//
// A scene singleton placed in the game scene and kept across scene loads. The camera and the
// cloud template are the scene's; the one cloud copy is made as a child of this object, so it
// stays with it. The handlers in OnClickCollider belong to their subscribers. Main thread only.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/objects/Object.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Rect.h"
#include "framework/core/Event.h"
#include "framework/core/MonoSingleton.h"
#include "game/config/QualityConfig.h"
#include "game/content/LevelConfiguration.h"
#include "play/level/TemplateRef.h"

namespace engine {
class Collider2D;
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
    // Pinch sensitivity: the size changes by the change of the fingers' distance (pixels) times
    // this, divided by 1000 (set in the game scene).
    float scaleSensitivity = 20;
    // Deferred actions, run at the start of the next touch update (NextFunction).
    std::vector<std::function<void()>> actions;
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
    // Raise EventTouchScale on pinch frames (the user guide sets it while it waits for a zoom).
    static inline bool IsScaleOPRaiseEvent = false;
    // Together with IsScaleOPRaiseEvent, also raise it on single-touch frames.
    static inline bool IsTouchScaleOPRaiseEvent = false;
    // The receivers of hit items; the game root adds its handler at start.
    Event<engine::Collider2D*> OnClickCollider;
    // Radius of the tap's sphere cast, world units.
    float radius = 0.5f;
    // Finger travel per frame that makes a touch a drag, centimetres.
    float moveMinimumDistance = 0.05f;
    // moveMinimumDistance in pixels of this screen, computed at StartTouch.
    float moveMinimumDistanceResult = 0;
    // The current single touch has been over the user interface (cleared when no finger is down).
    bool isDowUI = false;
    // The longest tap, seconds.
    static constexpr float MaxTime = 0.35f;
    // The current frame's duration, seconds (a tap must last longer).
    float MinTime = 0;
    // Duration of the current single touch, seconds.
    float time = 0.005f;
    // Touches this frame.
    int touchCount = 0;
    // The current touch has dragged or pinched (no tap, no hit test).
    bool isMove = false;
    // The two finger positions of the previous pinch frame, pixels.
    engine::Vector2 lateOne;
    engine::Vector2 lateTwo;
    // The previous frame had exactly two touches.
    bool thisf = false;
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

    // Appends an action that calls action(obj) at the start of the next touch update.
    template <typename T>
    void NextFunction(std::function<void(T)> action, T obj) {
        actions.push_back([action = std::move(action), obj = std::move(obj)] { action(obj); });
    }
    // The camera position that centres endPos at the closest zoom (minScale) while keeping the
    // view inside the rectangle; z is endPos's. The magnifier hint tweens the camera there.
    engine::Vector3 JudgeWhetherCameraIsOut(engine::Vector3 endPos);
    // Whether a user-interface raycast at the pointer (the first touch, else the mouse) hits
    // any element.
    bool IsOverUIObject() const;

    // One frame of touch handling (steps 1 to 8 above); Update runs it while isTouch is set.
    void TouchUpdate();
    // The pinch step from the fingers' previous positions to their current ones (pixels): fingers
    // apart zoom in about their midpoint; fingers closing zoom out about a screen point chosen by
    // the edges of the rectangle the view touches, and a zoom-out that would show anything
    // outside the rectangle is undone. Sizes outside (minScale, GetMaxScale()) change nothing.
    void ScaleTouch(engine::Vector2 thisOne, engine::Vector2 thisTwo, engine::Vector2 lateOne,
                    engine::Vector2 lateTwo);
    // The miss test of a tap at a screen point: nothing when the sphere cast hits any collider;
    // otherwise, with a level HUD, its miss marker at the tap, "click_error" and, in find-it
    // levels, one life star. A failure is logged ("点击判断出错") and the frame goes on.
    void JudgeIsClicked(engine::Vector2 pos);
    // The hit test of the primary pointer's release: a hit collider not tagged "CloudMask" goes to
    // OnClickCollider. Nothing under the tutorial overlay or after a drag or pinch.
    void Raycast();

    // The field list of object trees: mainCamera (a camera reference), minScale, HaveUIMask,
    // scaleSensitivity, bottomCloud (a resources path), bottomSpace, radius, moveMinimumDistance.
    static void BindFields(GameTouchManager& manager, engine::FieldVisitor& fields);
    // Registers the type with its field list; safe to call more than once.
    static void Register();

protected:
    void Update() override;

private:
    // The drag of one moved touch by its screen delta: the camera follows the finger, stopped
    // by the rectangle's edges.
    void Pan(engine::Vector2 screenDelta);
    // Two touches: the pinch step from the previous two-touch frame.
    void Pinch(engine::Vector2 p1, engine::Vector2 p2);
    // A wheel roll with no finger down: a pinch of the engine's pinchDelta about the pointer.
    void WheelPinch();
    // Sets the orthographic size to `size` keeping the picture point under `screenPoint` there.
    void ScaleAbout(engine::Vector2 screenPoint, float size);
    // The HUD's miss feedback of a tap on nothing at `pos`.
    void ShowMiss(engine::Vector2 pos);
    // First-drag and first-zoom reports while their stored flags are set.
    static void ReportFirstDrag();
    static void ReportFirstZoom();
    // World points of the screen's lower-left corner and of screenSize, through mainCamera.
    engine::Vector3 ScreenLowerLeft() const;
    engine::Vector3 ScreenUpperRight() const;
};

}  // namespace ph
