#pragma once
// The name tip that rises above a tapped cell of the item bar. ShowCollectTip moves the tip under
// the cell, writes the item's display name and puts it at tipStartPos; one frame later (once the
// text is laid out) its background takes the text's width + 50, the tip shows and rises to
// tipEndPos in 0.25 s, and it hides at the next touch (ResetLevelBottomItemTip). A second cell
// tapped meanwhile takes the tip over and restarts its rise.
//
// A component of the HUD template (one tip per HUD, re-parented, never destroyed by the feedback);
// the template owns the referenced parts. Main thread only.

#include <string>

#include "engine/core/Math.h"
#include "engine/objects/Component.h"
#include "engine/objects/Object.h"
#include "engine/objects/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/events/ResetLevelBottomItemTip.h"

namespace engine {
class FieldVisitor;
}

namespace ph {

class CollectTip : public engine::Component {
public:
    // Seconds of the rise; extra background width beside the text.
    static constexpr float kRiseSeconds = 0.25f;
    static constexpr float kBackgroundMargin = 50;

    // Set in the template.
    // The item's display name.
    engine::Ref<engine::Text> tipText;
    // The rectangle that rises.
    engine::Ref<engine::RectTransform> tipRect;
    // The tip's opacity.
    engine::Ref<engine::CanvasGroup> tip;
    // The background, as wide as the text + 50.
    engine::Ref<engine::RectTransform> _tipBg;
    // Where the rise starts and ends (anchored positions).
    engine::Vector2 tipStartPos{0, -20};
    engine::Vector2 tipEndPos{0, 75};

    // Shows the tip for item `id` above the cell `collectItem`.
    void ShowCollectTip(const std::string& id, engine::Transform* collectItem);
    // One frame later: background width, opacity 1, the rise, the reset listener.
    static engine::Routine SetTipBgRect(engine::Ref<CollectTip> self);
    // Hides the tip and stops listening.
    void ResetTip(const ResetLevelBottomItemTip& e);

    // The field list of object trees: the references above, tipStartPos, tipEndPos.
    static void BindFields(CollectTip& tip, engine::FieldVisitor& fields);

protected:
    void OnDestroy() override;

private:
    // Raised at every ShowCollectTip, so an older layout step that has not run yet does nothing.
    unsigned shows_ = 0;
};

}  // namespace ph
