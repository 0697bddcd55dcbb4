#pragma once
// One cell of the item bar: the item's icon, its counter (found of total) or a tick once complete,
// and its pulses. A find refreshes the count (RefreshText) and plays the find pulse (ScaleTip:
// down to minScale in 0.15 s, back to maxScale in 0.15 s); when that completes the item, the cell
// turns transparent and asks the current HUD to fly its icon to the completion point
// (ShowItemComplete), and on the HUD's callback it moves last in the bar and shows again. The
// hint pulse (StartScale) swells the icon to Dischargevalue and back, 0.618 s each way, until
// PauseScale. A tap on the cell shows the HUD's name tip above it (ShowTextTip).
//
// Given back to its pool mid-pulse (OnDespawned) the cell's tweens are already killed and a
// completion callback still pending at the HUD is dropped, so a reused cell never moves because of
// an earlier item.
//
// A component of the HUD's cell template, pooled by the HUD; the template owns the referenced parts.
// Main thread only.

#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "engine/objects/Component.h"
#include "engine/objects/Object.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/Sprite.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
class FieldVisitor;
}

namespace ph {

class CollectItem : public engine::Component, public engine::IPoolable {
public:
    // Seconds of each half of the find pulse and of the hint pulse.
    static constexpr float kPulseSeconds = 0.15f;
    static constexpr float kHintSeconds = 0.618f;

    // Set in the template.
    // The item's icon.
    engine::Ref<engine::ui::Image> itemImage;
    // The tick shown when all of this item are found.
    engine::Ref<engine::ui::Image> complete;
    // Found of total.
    engine::Ref<engine::Text> numbText;
    // The cell's button.
    engine::Ref<engine::Button> clickedBtn;
    // Keeps the icon's proportions.
    engine::Ref<engine::AspectRatioFitter> fitter;
    // The part that pulses on a find.
    engine::Ref<engine::Transform> scaleTransform;
    // Low and high point of the find pulse (z scale 0).
    engine::Vector2 minScale{0.618f, 0.618f};
    engine::Vector2 maxScale{1, 1};
    // How many of this item the level has, and how many are found.
    int Allcount = 0;
    int Passcount = 0;
    // The item id.
    std::string itemKey;
    // The cell's opacity (added on Init when missing).
    engine::Ref<engine::CanvasGroup> itemCanvasGroup;
    // The button's scene object.
    engine::Ref<engine::GameObject> circleObj;
    // High point of the hint pulse.
    engine::Vector3 Dischargevalue{1.28f, 1.28f, 1};

    // Sets the cell up for item `name`: icon (may be none), counts, opacity 1, the tap handler.
    void Init(const engine::SpritePtr& image, int allcount, int passcount, const std::string& name);
    // Sets the icon; none changes nothing.
    void SetSprite(const engine::SpritePtr& sprite);
    // A find: the new count, the counter or tick, then the find pulse.
    void RefreshText(int passcount);
    // The counter while passCount < Allcount, else the tick.
    void IsShowCompleteImage(int passCount);
    bool IsComplete() const { return Passcount >= Allcount; }
    // The find pulse, then the completion steps when the item is complete.
    void ScaleTip();
    // The find pulse alone (a first icon landed in the cell).
    void ApproachScale();
    // The endless hint pulse of the icon, and its two halves.
    void StartScale();
    void Discharge();
    void Shrink();
    // Ends the hint pulse: icon tweens killed, scale 1.
    void PauseScale();
    // The tap handler: the HUD's name tip above this cell, the bar scrolled to it.
    void ShowTextTip();
    engine::GameObject* CircleObj() const { return circleObj.get(); }
    // Does nothing.
    void DebugLog() {}

    // Back in the pool: a completion callback still pending is dropped.
    void OnDespawned() override { ++generation_; }

    // The field list of object trees: the references above, minScale, maxScale, Dischargevalue.
    static void BindFields(CollectItem& cell, engine::FieldVisitor& fields);

private:
    // The two halves of the find pulse, then the completion steps when asked and complete.
    void Pulse(bool thenComplete);
    // The completion steps: transparent, the HUD's completion flight, last and opaque on its callback.
    void CompleteSteps();
    // The transform of the icon (the hint pulse's target).
    engine::Transform* IconTransform() const;

    // Raised when the cell goes back to its pool; a callback made before is stale.
    std::uint64_t generation_ = 0;
};

}  // namespace ph
