/*
 * Shows a reward's icon and count and animates both: the number by a counting tween, the icon by a
 * burst of pooled trail icons. The two public flies only prepare a path; Fly does the spawning,
 * timing and clean-up for both. Delayed callbacks hold Refs, since this widget or a trail may be
 * gone when they run. The landing step uses nothing of this widget, so trails return to the pool
 * without it.
 */
#include "play/props/PropsItemWidget.h"

#include <array>
#include <memory>
#include <string>
#include <utility>

#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldVisitor.h"
#include "engine/objects/GameObject.h"
#include "engine/pool/ObjectPool.h"
#include "engine/tween/Tweens.h"
#include "framework/assets/GameAssetMgr.h"
#include "framework/audio/MusicManager.h"
#include "framework/views/CurveUtil.h"
#include "game/state/GameDefine.h"
#include "game/state/PooledTemplates.h"
#include "game/state/PropsType.h"

namespace ph {

// The number is written at once, but the two parts are activated only when a sprite arrives;
// without one they keep the active state they had.
void PropsItemWidget::InitPropsItem(int propsType, int num) {
    _propsType = propsType;
    _number = num;
    ShowNumber();
    engine::Ref<PropsItemWidget> self(this);
    GameAssetMgr::GetPropsSprite(static_cast<PropsType>(propsType), [self](engine::SpritePtr sprite) {
        if (!self || !sprite) return;
        if (engine::ui::Image* icon = self->_icon.get()) {
            icon->sprite = std::move(sprite);
            // Has to follow the assignment, because the native size is that of the sprite just
            // set. Fly later gives the icon's size to the trail icons.
            icon->SetNativeSize();
            icon->gameObject()->SetActive(true);
        }
        if (engine::Text* text = self->_num.get()) text->gameObject()->SetActive(true);
    });
}

void PropsItemWidget::NumChange(int targetValue, float duration, std::function<void()> callback) {
    engine::Ref<PropsItemWidget> self(this);
    // The getter supplies the start value, so a roll from 5 to 8 begins at the 5 on display. Each
    // step is stored in _number too, which keeps Num() in line with the text during the roll.
    engine::tween::Count(
        [self] { return self ? self->_number : 0; },
        [self](int value) {
            if (!self) return;
            self->_number = value;
            self->ShowNumber();
        },
        targetValue, duration, this)
        .OnComplete([callback = std::move(callback)] {
            if (callback) callback();
        });
}

void PropsItemWidget::LineFlyCollectProps(engine::Vector3 targetPos, int nums, float duration,
                                          std::function<void()> callback) {
    Fly(targetPos, {}, nums, duration, std::move(callback));
}

void PropsItemWidget::CurveFlyCollectProps(engine::Vector3 targetPos, engine::Vector3 controlPos, int nums,
                                           float duration, std::function<void()> callback) {
    if (MusicManager* music = MusicManager::Instance()) music->PlayEffectMusic("coin_collect", false, 0.6f);
    // Three points make a quadratic curve: it starts at this widget, ends at the target and bends
    // toward controlPos, which in general does not lie on the path.
    const std::array<engine::Vector3, 3> control{transform()->position(), controlPos, targetPos};
    std::vector<engine::Vector3> points;
    CurveUtil::GetBezierPoints(control, kPathPoints, points);
    // The path starts where the icon is: the first sample (that very point) would be a still segment.
    if (!points.empty()) points.erase(points.begin());
    Fly(targetPos, points, nums, duration, std::move(callback));
}

// Trail i waits i * gap and then flies for `duration`. With nums 5 and duration 1 the gap is 0.2,
// the starts are at 0, 0.2, 0.4, 0.6 and 0.8 s, and the last one lands at 1.8 s.
void PropsItemWidget::Fly(engine::Vector3 targetPos, const std::vector<engine::Vector3>& curve, int nums,
                          float duration, std::function<void()> callback) {
    // Tested first so that the division by nums below cannot meet zero, and so that the caller's
    // next step still runs when there is nothing to spawn.
    if (nums <= 0 || PooledTemplates::Original(PropsTrailWidget::kPoolName) == nullptr) {
        if (callback) callback();
        return;
    }
    if (engine::Text* text = _num.get()) text->gameObject()->SetActive(false);
    engine::ObjectPool& pool = GameDefine::CommonPool();
    const engine::SpritePtr sprite = _icon ? _icon->sprite : nullptr;
    const engine::Vector2 size = _icon ? _icon->rectTransform()->size() : engine::Vector2{};
    const float gap = duration / static_cast<float>(nums);
    const float despawnAfter = curve.empty() ? kLineDespawnSeconds : kCurveDespawnSeconds;
    // The landing lambdas share this one callback instead of copying it; the trail flagged as last
    // is the one that calls it.
    auto done = std::make_shared<std::function<void()>>(std::move(callback));
    for (int i = 0; i < nums; ++i) {
        auto* trail = PooledTemplates::Spawn<PropsTrailWidget>(pool, PropsTrailWidget::kPoolName, transform());
        if (trail == nullptr) {
            // A template without the component: nothing of this icon flies, the fly still ends.
            if (i == nums - 1 && *done) (*done)();
            continue;
        }
        // The particles must last through the wait and the flight: trail 3 with gap 0.2 and
        // duration 1 gets 1.6.
        trail->SetIcon(sprite, size, gap * static_cast<float>(i) + duration);
        const bool last = i == nums - 1;
        // All trails are spawned in this one pass, and those still waiting lie on the icon's
        // position, so the original can disappear once the last copy exists.
        if (last && _icon) _icon->gameObject()->SetActive(false);
        engine::Transform* t = trail->transform();
        // A reused trail may still be at its previous target and at half scale, so both are set
        // again before the new tweens start.
        t->SetPosition(transform()->position());
        t->SetLocalScale({1, 1, 1});
        engine::tween::Scale(t, 0.5f, duration);
        engine::Tween move = curve.empty()
                                 ? engine::tween::Move(t, targetPos, duration)
                                 : engine::tween::Path(t, curve, duration, engine::PathType::CatmullRom)
                                       .SetEase(engine::Ease::InSine);
        engine::Ref<PropsTrailWidget> landed(trail);
        move.SetDelay(gap * static_cast<float>(i)).OnComplete([landed, last, done, despawnAfter] {
            if (!landed) return;
            // Only the image goes at landing. The object stays for despawnAfter seconds, which
            // leaves the particle trail time to run out.
            if (landed->icon) landed->icon->SetEnabled(false);
            GameDefine::CommonPool().Despawn(landed->gameObject(), despawnAfter);
            if (last && *done) (*done)();
        });
    }
}

void PropsItemWidget::ShowNumber() {
    if (engine::Text* text = _num.get()) text->text = "x" + std::to_string(_number);
}

void PropsItemWidget::BindFields(PropsItemWidget& widget, engine::FieldVisitor& fields) {
    fields.Ref("_icon", widget._icon);
    fields.Ref("_num", widget._num);
}

void PropsItemWidget::Register() {
    engine::ComponentRegistry::Instance().Register<PropsItemWidget>("PropsItemWidget", &PropsItemWidget::BindFields);
}

}  // namespace ph
