#pragma once
// The white backdrop behind the selected object of a match level: shown by SetParentTranform(item)
// one sorting order below the item's lowest renderer and scaled to the item's size (1.15 times its
// larger side, within 0.9 to 1.15), it follows the item on every (UpdateFrequency + 1)-th frame
// through a per-frame function of CoroutineTools, and ResetPos hides it. Renderers named
// "Magnifier_Circle" (the hint circle) and those under an object of that name count for neither
// the bounds nor the lowest order.
//
//     levels->TreasureWhiteBackground->SetParentTranform(selected);
//     ...
//     levels->TreasureWhiteBackground->ResetPos();   // matched, or the level unloads
//
// A scene component of the "Game" scene, held by LevelManager as its TreasureWhiteBackground
// field; the sprite renderer is on the same object. The followed item is held weakly. Main thread
// only.

#include <optional>

#include "engine/core/Math.h"
#include "engine/objects/Component.h"
#include "engine/objects/Object.h"
#include "engine/objects/Transform.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
class FieldVisitor;
}

namespace ph {

class TreasureWhiteBackground : public engine::Component {
public:
    // The backdrop's image (the renderer on this object when not set).
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    // Frames skipped between two repositionings.
    int UpdateFrequency = 3;
    // The bounds of the backdrop's uniform scale.
    float minScale = 0.9f;
    float maxScale = 1.15f;
    // The object followed; empty when none.
    engine::Ref<engine::Transform> followTransform;
    // Frames since the last repositioning.
    int updateCount = 0;

    // Shows the backdrop behind `item` and follows it (see above).
    void SetParentTranform(engine::Transform* item);
    // The per-frame step: every (UpdateFrequency + 1)-th frame, to the item's centre at z 0.
    void ThisUpdate();
    // Stops following and hides the backdrop.
    void ResetPos();
    // The middle of the bounds of the renderers under `item` but "Magnifier_Circle"; the item's
    // position without renderers.
    static engine::Vector3 GetCenterPoint(engine::Transform* item);
    // Scales the backdrop to `item` (see above); unchanged when the item has no renderers.
    void GetScale(engine::Transform* item);
    // The lowest order under `item` of renderers neither named "Magnifier_Circle" nor under an
    // object of that name, starting from the first renderer's; none without renderers.
    static std::optional<int> GetMinSortingOrder(engine::Transform* item);

    // The field list of object trees: spriteRenderer, UpdateFrequency, minScale, maxScale.
    static void BindFields(TreasureWhiteBackground& backdrop, engine::FieldVisitor& fields);
    // Registers "TreasureWhiteBackground" for object trees; safe to call again.
    static void Register();

protected:
    void OnDestroy() override;

private:
    // The renderer drawing the backdrop: spriteRenderer, else the one on this object.
    engine::SpriteRenderer* Renderer() const;
};

}  // namespace ph
