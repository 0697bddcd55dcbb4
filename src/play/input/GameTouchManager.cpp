/*
 * Turns each frame's touches, or the mouse wheel, into camera pans, camera zooms and taps on the
 * picture. While isTouch is set, one pass of TouchUpdate settles the gesture state (time, isMove,
 * isDowUI, thisf), then moves the camera, and tests a release for a hit last, so a drag or pinch
 * seen earlier in the touch rules out both tap tests. StartTouch with corners has to run first,
 * because it computes the drag threshold and screen size that the later steps read. Pan and zoom
 * convert screen corners to world points and hold them against the rectangle stored by SetArea.
 */
#include "play/input/GameTouchManager.h"

#include <cmath>
#include <exception>
#include <optional>
#include <string>

#include "engine/core/Time.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldVisitor.h"
#include "engine/input/Input.h"
#include "engine/objects/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "framework/audio/MusicManager.h"
#include "framework/config/GameConfig.h"
#include "framework/core/EventMgr.h"
#include "framework/core/events/EventTouchScale.h"
#include "framework/core/events/ResetLevelBottomItemTip.h"
#include "framework/core/events/ResetSuccessLabelEvent.h"
#include "framework/ui/RectTransformTool.h"
#include "game/startup/GameManager.h"
#include "game/state/GameDefine.h"
#include "game/state/GameQuality.h"
#include "play/feedback/ClickedMiss.h"
#include "play/feedback/StarTableScreen.h"
#include "play/hud/LevelViewBase.h"
#include "play/level/LevelManager.h"
#include "play/level/LevelStatisticsData.h"
#include "services/analytics/Analytics.h"
#include "services/cloud/FirebaseUtil.h"

namespace ph {
namespace {

// The dots per inch taken when the screen reports none.
constexpr float kFallbackDpi = 264;
constexpr float kCentimetresPerInch = 2.54f;
// A view edge this close to the rectangle's edge, or beyond it, touches it (zoom-out anchor).
constexpr float kEdgeTouch = 0.2f;
// Round-off allowed when a zoom-out is checked against the rectangle: keeping a screen corner
// fixed on the rectangle's edge recomputes that edge, which may land a few ulps outside.
constexpr float kOutsideTolerance = 1e-4f;
// Colliders with this tag cover closed areas: a tap on one neither selects nor misses.
constexpr const char* kCloudMaskTag = "CloudMask";

// With an orthographic camera that is not tilted, depth does not change the x and y of a converted
// point, so 0 serves here.
engine::Vector3 ToScreen(engine::Vector2 p) { return {p.x, p.y, 0}; }

// The primary pointer's touch on this frame, when there is one.
std::optional<engine::Touch> FirstTouch() {
    // front() on an empty list is undefined, so the count is tested first.
    if (engine::Input::touchCount() == 0) return std::nullopt;
    return engine::Input::touches().front();
}

}  // namespace

void GameTouchManager::StartTouch(engine::Vector2 leftBottom, engine::Vector2 topRight) {
    const float dpi = engine::Screen::dpi();
    // With a reported dpi of 0 and the default 0.05 cm this gives 264 * 0.05 / 2.54, about 5.2
    // pixels per frame.
    moveMinimumDistanceResult = (dpi == 0 ? kFallbackDpi : dpi) * moveMinimumDistance / kCentimetresPerInch;
    _qualityConfig = GameConfig::GetConfig<QualityConfig>();
    isTouch = true;
    // ScreenUpperRight and the zoom-out anchors read these stored sizes, not the live screen, so a
    // changed resolution takes effect at the next call with corners.
    screenWidth = static_cast<float>(engine::Screen::width());
    screenHeight = static_cast<float>(engine::Screen::height());
    screenSize = {screenWidth, screenHeight};
    SetArea(leftBottom, topRight);
}

void GameTouchManager::SetArea(engine::Vector2 leftBottom, engine::Vector2 topRight) {
    worldPointTopRight = topRight;
    // Only the bottom edge is extended. Corners (0, 0) and (21, 34.8) with a bottomSpace of 6
    // store a lower-left of (0, -6), which makes sceneWorldHeight 40.8.
    worldPointLeftBottom = {leftBottom.x, leftBottom.y - bottomSpace};
    sceneWorldWidth = worldPointTopRight.x - worldPointLeftBottom.x;
    sceneWorldHeight = worldPointTopRight.y - worldPointLeftBottom.y;
    // A copy is made only while there is none, so later calls just move it. If Instantiate gives
    // null the reference stays empty and the next call tries again.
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
    // Before StartTouch has stored a section, the current one is fetched for this call and not
    // kept. The local shared pointer and defaults both outlive limits, which refers to one of
    // them.
    std::shared_ptr<QualityConfig> config =
        _qualityConfig ? _qualityConfig : GameConfig::GetConfig<QualityConfig>();
    const QualityConfig defaults;
    const QualityConfig& limits = config ? *config : defaults;
    return GameQuality::Quality() == EGameQuality::LOW ? limits.low_view_max : limits.normal_view_max;
}

void GameTouchManager::Update() {
    if (isTouch) TouchUpdate();
}

void GameTouchManager::TouchUpdate() {
    // 1. A touch begins: the item bar's tip and the found-item label hide.
    touchCount = engine::Input::touchCount();
    // Holds a value whenever touchCount is not 0, which is why the single-touch branches below
    // dereference it without a test.
    const std::optional<engine::Touch> first = FirstTouch();
    if (first && first->phase == engine::TouchPhase::Began) {
        EventMgr::Instance().Raise(ResetLevelBottomItemTip{});
        EventMgr::Instance().Raise(ResetSuccessLabelEvent{});
        if (IsScaleOPRaiseEvent && IsTouchScaleOPRaiseEvent) EventMgr::Instance().Raise(EventTouchScale{});
    }

    // 2. The deferred actions, in order; actions they defer wait for the next update.
    std::vector<std::function<void()>> deferred;
    // The swap leaves the member empty before the loop runs, so an action that calls NextFunction
    // appends to the member and cannot invalidate the iterators of the list being walked.
    deferred.swap(actions);
    for (auto& action : deferred) action();

    // The pointer's place over the user interface does not change within the frame.
    const bool overUI = IsOverUIObject();

    // 3. Tap timing. With no finger down the pointer over the interface (the mouse resting on a
    // bar) still ends the last gesture, so the next touch starts fresh.
    if (overUI && touchCount > 0) {
        // Frames over the interface do not count toward a tap. isMove keeps its value here, since
        // only the last branch clears it.
        time = 0;
    } else if (touchCount == 1) {
        // MinTime is this frame's own duration, so time exceeds it only if an earlier frame was
        // counted too. At 0.016 s per frame, a release on the first counted frame has time equal
        // to MinTime and fails, one on the third has 0.048 and passes, and one on the 22nd has
        // 0.352, over MaxTime.
        MinTime = engine::Time::deltaTime();
        time += MinTime;
        EventMgr::Instance().Raise(ResetSuccessLabelEvent{});
        if (IsScaleOPRaiseEvent && IsTouchScaleOPRaiseEvent) EventMgr::Instance().Raise(EventTouchScale{});
        // isMove comes from earlier frames, because Pan and Pinch run further down.
        if (first->phase == engine::TouchPhase::Ended && time < MaxTime && time > MinTime && !isMove && !HaveUIMask) {
            JudgeIsClicked(first->position);
        }
    } else {
        // With two fingers Pinch sets isMove again later in the same frame. After one of them
        // lifts, the single-touch branch leaves it true, so the end of a pinch is not taken for a
        // tap.
        isMove = false;
        time = 0;
    }

    // 4-5. Too many fingers, or a touch that has been over the user interface: nothing more.
    if (touchCount > 2) return;
    if (touchCount == 0) {
        isDowUI = false;
        thisf = false;
    }
    // isDowUI latches: once a single touch has been over the interface, its later frames stop here
    // even if it slides off, until a frame with no finger clears the flag.
    if (touchCount == 1) {
        if (isDowUI) return;
        if (overUI) {
            isDowUI = true;
            return;
        }
    }
    // This stops the wheel as well: with no finger down IsOverUIObject tests the mouse position,
    // so rolling over a panel does not zoom the picture.
    if (overUI) return;

    // 6. One finger that moved drags the picture.
    if (touchCount == 1 && first->phase == engine::TouchPhase::Moved) Pan(first->deltaPosition);

    // 7. Two fingers pinch; with none, the wheel stands in for them.
    if (touchCount == 2) {
        Pinch(engine::Input::GetTouch(0).position, engine::Input::GetTouch(1).position);
    } else {
        // Without this, the next two-finger gesture would zoom from the positions where the
        // previous one ended.
        thisf = false;
        if (touchCount == 0 && engine::Input::mouseScrollDelta().y != 0) WheelPinch();
    }

    // 8. The hit test of a release.
    Raycast();
}

void GameTouchManager::Pan(engine::Vector2 screenDelta) {
    engine::Camera* camera = mainCamera.get();
    if (camera == nullptr) return;
    ReportFirstDrag();
    // Subtracting the world point of pixel (0, 0) removes the camera's own position and leaves the
    // displacement. At orthographicSize 10 on a screen 1000 pixels high, one pixel is 0.02 units,
    // so a delta of 50 pixels is 1 unit.
    const engine::Vector3 moved = camera->ScreenToWorldPoint(ToScreen(screenDelta)) - camera->ScreenToWorldPoint({0, 0, 0});
    // The threshold only decides whether the touch can still be a tap; the camera follows smaller
    // deltas too. It is compared with one frame's delta, not with the whole path of the touch.
    if (screenDelta.magnitude() > moveMinimumDistanceResult) {
        time = 0;
        isMove = true;
    }
    const engine::Vector3 c = ScreenLowerLeft();
    const engine::Vector3 d = ScreenUpperRight();
    const engine::Vector2 lb = worldPointLeftBottom;
    const engine::Vector2 tr = worldPointTopRight;
    // The left and bottom edges stop at the rectangle first, then the right and top edges, so
    // the latter win when the view is larger than the rectangle.
    float mx = c.x - moved.x > lb.x ? moved.x : c.x - lb.x;
    // Example for the left edge: c.x = 2, lb.x = 0 and moved.x = 5 would put the view at -3, so mx
    // becomes 2 and it stops flush. For the right edge: d.x = 18, tr.x = 20 and moved.x = -5 would
    // reach 23, so mx becomes -2.
    if (!(d.x - mx < tr.x)) mx = d.x - tr.x;
    float my = c.y - moved.y > lb.y ? moved.y : c.y - lb.y;
    if (!(d.y - my < tr.y)) my = d.y - tr.y;
    engine::Transform* t = camera->transform();
    const engine::Vector3 at = t->localPosition();
    // The camera moves against the finger so that the picture moves with it. The step is in world
    // units, which matches local units as long as the camera's parents neither rotate nor scale.
    t->SetLocalPosition({at.x - mx, at.y - my, at.z});
}

void GameTouchManager::Pinch(engine::Vector2 p1, engine::Vector2 p2) {
    // The first two-finger frame has no earlier pair to compare with, so it only records positions
    // and zooming starts on the second.
    if (thisf) {
        ReportFirstZoom();
        if (IsScaleOPRaiseEvent) EventMgr::Instance().Raise(EventTouchScale{});
        ScaleTouch(p1, p2, lateOne, lateTwo);
    }
    lateOne = p1;
    lateTwo = p2;
    time = 0;
    thisf = true;
    // Set on the first two-finger frame as well, so putting down a second finger is enough to rule
    // out a tap.
    isMove = true;
}

void GameTouchManager::WheelPinch() {
    // Two fingers on a horizontal line through the pointer, whose distance grows by pinchDelta.
    const float delta = engine::Input::pinchDelta();
    if (delta == 0) return;
    const engine::Vector2 centre = engine::Input::pinchCenter();
    // Taking the absolute value keeps both distances positive for either direction. A delta of 10
    // gives half 10 and grown 15, so the distance goes from 20 to 30; a delta of -10 gives grown
    // 5, so it goes from 20 to 10.
    const float half = std::fabs(delta);
    const float grown = half + delta / 2;
    ReportFirstZoom();
    if (IsScaleOPRaiseEvent) EventMgr::Instance().Raise(EventTouchScale{});
    ScaleTouch(centre - engine::Vector2{grown, 0}, centre + engine::Vector2{grown, 0}, centre - engine::Vector2{half, 0},
               centre + engine::Vector2{half, 0});
}

void GameTouchManager::ScaleTouch(engine::Vector2 thisOne, engine::Vector2 thisTwo, engine::Vector2 lastOne,
                                  engine::Vector2 lastTwo) {
    engine::Camera* camera = mainCamera.get();
    if (camera == nullptr) return;
    // Positive when the fingers part. With a sensitivity of 20, a distance that grows by 50 pixels
    // gives k = 1, so a size of 10 becomes 9, and a smaller size is a closer view.
    const float k = ((thisOne - thisTwo).magnitude() - (lastOne - lastTwo).magnitude()) * scaleSensitivity / 1000;
    const float s = camera->orthographicSize - k;
    const engine::Vector2 m = (thisOne + thisTwo) / 2;
    // Both bounds are exclusive, and a step that would reach or pass one is dropped, not clamped.
    const bool inRange = minScale < s && s < GetMaxScale();
    if (k >= 0) {
        // Closer: the picture point between the fingers stays between them.
        if (inRange) ScaleAbout(m, s);
        return;
    }

    // Farther: keep the screen point fixed on the edges the view touches.
    const engine::Vector3 c = ScreenLowerLeft();
    const engine::Vector3 d = ScreenUpperRight();
    const engine::Vector2 lb = worldPointLeftBottom;
    const engine::Vector2 tr = worldPointTopRight;
    // With lb.y = 0, a view bottom at 0.15 counts as touching (0 >= -0.05), while one at 0.3 does
    // not (0 >= 0.1 fails).
    const bool bottom = lb.y >= c.y - kEdgeTouch;
    const bool left = lb.x >= c.x - kEdgeTouch;
    const bool top = tr.y <= d.y + kEdgeTouch;
    const bool right = tr.x <= d.x + kEdgeTouch;
    const float w = screenWidth;
    const float h = screenHeight;
    // Later assignments override earlier ones, so the order matters: single edges come first and
    // corners last. Anchoring on a touched edge makes the view grow away from it, where there may
    // still be room. With no edge touched, the midpoint of the fingers stays.
    engine::Vector2 anchor = m;
    if (bottom) anchor = {w / 2, 0};
    if (left) anchor = {0, h / 2};
    if (top) anchor = {w / 2, h};
    if (right) anchor = {w, h / 2};
    if (left && top) anchor = {0, h};
    if (top && right) anchor = {w, h};
    if (bottom && left) anchor = {0, 0};
    if (right && bottom) anchor = {w, 0};
    if (!inRange) return;

    // ScaleAbout changes both size and position, so both are saved; restoring the size alone would
    // leave the view shifted.
    const float oldSize = camera->orthographicSize;
    const engine::Vector3 oldPosition = camera->transform()->position();
    ScaleAbout(anchor, s);
    const engine::Vector3 c2 = ScreenLowerLeft();
    const engine::Vector3 d2 = ScreenUpperRight();
    // The new view is measured only after the change, since its extent depends on the anchor as
    // well as the size. With tr.x = 21, a right edge at 21.00005 is accepted and one at 21.01 is
    // undone.
    const bool outside = d2.x > tr.x + kOutsideTolerance || d2.y > tr.y + kOutsideTolerance ||
                         c2.x < lb.x - kOutsideTolerance || c2.y < lb.y - kOutsideTolerance;
    if (outside) {
        camera->orthographicSize = oldSize;
        camera->transform()->SetPosition(oldPosition);
    }
}

// The camera is used without a null test, so a caller must check mainCamera first, as ScaleTouch
// does.
void GameTouchManager::ScaleAbout(engine::Vector2 screenPoint, float size) {
    engine::Camera* camera = mainCamera.get();
    const engine::Vector3 before = camera->ScreenToWorldPoint(ToScreen(screenPoint));
    camera->orthographicSize = size;
    // The same pixel has to be converted once before and once after the size change. If it showed
    // world x 4 and now shows 2, the camera moves by +2 and the pixel shows 4 again.
    const engine::Vector3 after = camera->ScreenToWorldPoint(ToScreen(screenPoint));
    engine::Transform* t = camera->transform();
    t->SetPosition(t->position() + (before - after));
}

void GameTouchManager::JudgeIsClicked(engine::Vector2 pos) {
    // This runs in the middle of TouchUpdate, so an exception that escaped would also skip the
    // pan, the pinch and the hit test of this frame.
    try {
        engine::Camera* camera = mainCamera.get();
        if (camera == nullptr) return;
        // Uses the same ray and radius as Raycast, so that a release is not taken for a miss here
        // and for a hit there.
        const engine::RaycastHit hit = engine::Physics::SphereCast(camera->ScreenPointToRay(ToScreen(pos)), radius);
        if (hit) return;  // an item is the hit test's; a cloud is neither
        ShowMiss(pos);
    } catch (const std::exception& e) {
        FirebaseUtil::LogMessage(std::string("点击判断出错") + e.what());
    } catch (...) {
        FirebaseUtil::LogMessage("点击判断出错");
    }
}

void GameTouchManager::Raycast() {
    // There is no time limit here: a long still press can select an item, although only a release
    // under MaxTime can count as a miss.
    if (HaveUIMask || isMove) return;
    const std::optional<engine::Touch> first = FirstTouch();
    if (!first || first->phase != engine::TouchPhase::Ended) return;
    engine::Camera* camera = mainCamera.get();
    if (camera == nullptr) return;
    const engine::RaycastHit hit = engine::Physics::SphereCast(camera->ScreenPointToRay(ToScreen(first->position)), radius);
    if (hit && !hit.collider->CompareTag(kCloudMaskTag)) OnClickCollider.Invoke(hit.collider);
}

engine::Vector3 GameTouchManager::JudgeWhetherCameraIsOut(engine::Vector3 endPos) {
    engine::Camera* camera = mainCamera.get();
    if (camera == nullptr) return endPos;
    const engine::Vector3 p = camera->transform()->position();
    const float size = camera->orthographicSize;
    // The closest zoom is set only while the corners are measured, and the real size is put back
    // before anything else happens. A return added in between would leave the camera zoomed in.
    camera->orthographicSize = minScale;
    const engine::Vector3 c = ScreenLowerLeft();
    const engine::Vector3 d = ScreenUpperRight();
    camera->orthographicSize = size;
    const engine::Vector2 lb = worldPointLeftBottom;
    const engine::Vector2 tr = worldPointTopRight;
    // ox is the shift from the present position, and the measured corners move by the same amount.
    // With p.x = 10, corners at 8 and 12, lb.x = 0 and endPos.x = 1, the shift of -9 would put the
    // left corner at -1, so it becomes -8 and the result is 2.
    float ox = endPos.x - p.x;
    if (lb.x >= c.x + ox) ox = lb.x - c.x;
    if (tr.x <= d.x + ox) ox = tr.x - d.x;
    float oy = endPos.y - p.y;
    if (lb.y >= c.y + oy) oy = lb.y - c.y;
    if (tr.y <= d.y + oy) oy = tr.y - d.y;
    return {p.x + ox, p.y + oy, endPos.z};
}

bool GameTouchManager::IsOverUIObject() const {
    const std::optional<engine::Touch> first = FirstTouch();
    const engine::Vector2 pointer = first ? first->position : engine::Input::mousePosition();
    return !engine::EventSystem::Current().RaycastAll(pointer).empty();
}

// Both corner helpers dereference mainCamera unchecked; Pan, ScaleTouch and
// JudgeWhetherCameraIsOut return early without a camera before calling them.
engine::Vector3 GameTouchManager::ScreenLowerLeft() const { return mainCamera->ScreenToWorldPoint({0, 0, 0}); }

engine::Vector3 GameTouchManager::ScreenUpperRight() const {
    return mainCamera->ScreenToWorldPoint(ToScreen(screenSize));
}

void GameTouchManager::ReportFirstDrag() {
    if (!Analytics::IS_FIRST_DRAG()) return;
    const Map::LevelManager* levels = Map::LevelManager::Instance();
    // Without a level manager nothing is reported, and a later drag can try again.
    if (levels == nullptr) return;
    Analytics::FirstDrag(levels->currentGameType, levels->currentMapID, Map::LevelStatisticsData::mapTime);
}

void GameTouchManager::ReportFirstZoom() {
    if (!Analytics::IS_FIRST_ZOOM()) return;
    const Map::LevelManager* levels = Map::LevelManager::Instance();
    if (levels == nullptr) return;
    Analytics::FirstZoom(levels->currentGameType, levels->currentMapID, Map::LevelStatisticsData::mapTime);
}

void GameTouchManager::ShowMiss(engine::Vector2 pos) {
    GameManager* root = GameManager::InstanceExists() ? GameManager::Instance() : nullptr;
    LevelViewBase* hud = root != nullptr ? root->LevelViewBase.get() : nullptr;
    // Without a HUD the whole feedback is dropped, including the sound and the star. A missing
    // marker or music manager skips only its own part.
    if (hud == nullptr) return;
    if (ClickedMiss* marker = hud->ClickedMiss()) {
        marker->ShowMiss(RectTransformTool::GetScreenPointToLocalPoint(hud->rectTransform(), pos));
    }
    if (MusicManager* music = MusicManager::Instance()) {
        music->PlayEffectMusic(GameDefine::Sound_Treasure_Click_Error, false, 0.6f);
    }
    const Map::LevelManager* levels = Map::LevelManager::Instance();
    if (levels != nullptr && levels->currentGameType == GameType::FindIt) {
        if (StarTableScreen* stars = StarTableScreen::Instance()) stars->SubtractStar(1);
    }
}

// Only configured values are listed. Running state such as isTouch, time and the rectangle is left
// out, because StartTouch, SetArea and the touch frames fill it.
void GameTouchManager::BindFields(GameTouchManager& manager, engine::FieldVisitor& fields) {
    fields.Ref("mainCamera", manager.mainCamera);
    fields.Field("minScale", manager.minScale);
    fields.Field("HaveUIMask", manager.HaveUIMask);
    fields.Field("scaleSensitivity", manager.scaleSensitivity);
    manager.bottomCloud.Bind("bottomCloud", fields);
    fields.Field("bottomSpace", manager.bottomSpace);
    fields.Field("radius", manager.radius);
    fields.Field("moveMinimumDistance", manager.moveMinimumDistance);
}

void GameTouchManager::Register() {
    engine::ComponentRegistry::Instance().Register<GameTouchManager>("GameTouchManager",
                                                                     &GameTouchManager::BindFields);
}

}  // namespace ph
