/*
 * Holds a pulsing circle over a scene object until the object goes away or ResetPos is called.
 * ShowCircle starts two independent loops: a pair of scale tweens that restart each other, and an
 * update function that follows the target. ResetPos stops both and enables the HUD's ad button,
 * which ShowCircle had disabled.
 */
#include "play/props/UseMagnifier.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldVisitor.h"
#include "engine/objects/GameObject.h"
#include "engine/render/RendererBounds.h"
#include "engine/tween/Tweens.h"
#include "framework/core/CoroutineTools.h"
#include "game/startup/GameManager.h"
#include "play/hud/LevelViewBase.h"

namespace ph {
namespace {

// The HUD shown last, when it is still there.
LevelViewBase* CurrentHud() {
    GameManager* root = GameManager::Instance();
    return root != nullptr ? root->LevelViewBase.get() : nullptr;
}

}  // namespace

void UseMagnifier::ShowCircle(engine::Transform* item) {
    followTransform = item;
    // followTransform reads as null once the target is destroyed. This flag tells that case from a
    // show that was given no target.
    hasTarget_ = item != nullptr;
    transform()->SetLocalScale({1, 1, 1});
    gameObject()->SetActive(true);
    // Ends a pulse left from an earlier show; otherwise two chains would scale the same transform.
    engine::TweenManager::Kill(transform());
    DoNarrow();
    IsShowing = true;
    // Starts above the threshold so that the first update places the circle at once. Later moves
    // come every UpdateFrequency + 1 calls: with 5, on each sixth.
    updateCount = UpdateFrequency + 1;
    CoroutineTools::Instance()->AddUpdateFunction({this, &UseMagnifier::ThisUpdate});
    if (LevelViewBase* hud = CurrentHud()) hud->SetDisableADButton(false);
}

void UseMagnifier::ThisUpdate() {
    if (hasTarget_ && !followTransform) {
        ResetPos();
        return;
    }
    ++updateCount;
    if (updateCount > UpdateFrequency && followTransform) {
        const engine::Vector2 centre = GetCenterPoint(*followTransform);
        transform()->SetPosition({centre.x, centre.y, 0});
        updateCount = 0;
    }
}

engine::Vector2 UseMagnifier::GetCenterPoint(const engine::Transform& target) {
    // The middle of the rendered bounds is preferred, because an object's origin need not be the
    // middle of its picture; the origin serves when there are no bounds.
    if (const auto box = engine::RendererBoundsUnder(target)) {
        return {box->center.x, box->center.y};
    }
    return target.position().xy();
}

// Narrowing and enlarging start each other on completion, so the pulse has no end of its own.
// ResetPos breaks the chain by killing the transform's tweens.
void UseMagnifier::DoNarrow() {
    engine::tween::Scale(transform(), narrow, kPulseSeconds).OnComplete([self = engine::Ref<UseMagnifier>(this)] {
        if (self) self->DoEnlarge();
    });
}

void UseMagnifier::DoEnlarge() {
    engine::tween::Scale(transform(), engine::Vector3{1, 1, 1}, kPulseSeconds)
        .OnComplete([self = engine::Ref<UseMagnifier>(this)] {
            if (self) self->DoNarrow();
        });
}

void UseMagnifier::ResetPos() {
    if (CoroutineTools* tools = CoroutineTools::Instance()) tools->RemoveUpdateFunction({this, &UseMagnifier::ThisUpdate});
    engine::TweenManager::Kill(transform());
    IsShowing = false;
    followTransform = nullptr;
    hasTarget_ = false;
    gameObject()->SetActive(false);
    if (LevelViewBase* hud = CurrentHud()) hud->SetDisableADButton(true);
}

bool UseMagnifier::isOnePicture(const engine::Transform& target) {
    return target.childCount() == 1;
}

void UseMagnifier::OnDestroy() {
    // The update function is registered with this object's pointer, so it must be removed before
    // the object is gone, even when ResetPos has not run.
    if (CoroutineTools* tools = CoroutineTools::Instance()) tools->RemoveUpdateFunction({this, &UseMagnifier::ThisUpdate});
}

void UseMagnifier::BindFields(UseMagnifier& magnifier, engine::FieldVisitor& fields) {
    fields.Field("narrow", magnifier.narrow);
    fields.Field("UpdateFrequency", magnifier.UpdateFrequency);
}

void UseMagnifier::Register() {
    engine::ComponentRegistry::Instance().Register<UseMagnifier>("UseMagnifier", &UseMagnifier::BindFields);
}

}  // namespace ph
