#pragma once
// The label shown above a found item: its icon, its display name and its progress (found of
// total, or a tick once complete). ShowLabel places it at the item and moves it 0.5 down over
// 0.4 s while it fades in; 2 s after the fade it hides again (Reset), or earlier on
// ResetSuccessLabelEvent (raised when a touch begins) once it has finished moving in. Hidden means
// opacity 0 and parked at resetPos.
//
//     label->AddListener();                                  // when the HUD shows
//     label->ShowLabel(sprite, itemPos + Vector3{0, 1.2f, 0}, total, found, itemId);
//     label->RemoveListener(); label->Reset();               // when it closes
//
// In challenge levels the name comes from the challenge HUD's theme texts; until that HUD exists
// the name text is left as it is there. Positions are world positions.
//
// A component of the HUD template (one label per HUD, parked, never destroyed by the feedback);
// the template owns the referenced parts. Main thread only.

#include <string>

#include "engine/core/Math.h"
#include "engine/objects/Component.h"
#include "engine/objects/Object.h"
#include "engine/objects/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/events/ResetSuccessLabelEvent.h"

namespace engine {
class FieldVisitor;
}

namespace ph {

class ClickedSuccessLabel : public engine::Component {
public:
    // Seconds of the move-in and of the wait before hiding.
    static constexpr float kMoveSeconds = 0.4f;
    static constexpr float kShowSeconds = 2.0f;

    // Set in the template.
    // Keeps the icon's proportions.
    engine::Ref<engine::AspectRatioFitter> _fitter;
    // The item's icon.
    engine::Ref<engine::ui::Image> _itemImage;
    // Found of total.
    engine::Ref<engine::Text> _progress;
    // The item's display name.
    engine::Ref<engine::Text> _itemName;
    // The tick shown when the item is complete.
    engine::Ref<engine::GameObject> _checkImage;
    // The label's opacity.
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    // Parking position.
    engine::Vector2 resetPos{100, 100};
    // Where the label moves to (0.5 below where it is shown).
    engine::Vector2 endPos{};
    // True while the label moves in.
    bool isShowing = false;

    // Shows the label at `pos`; without an image logs "空的" and leaves the label as it was.
    void ShowLabel(const engine::SpritePtr& image, engine::Vector3 pos, int allcount, int passcount,
                   const std::string& name);
    // The tick when passcount >= allcount, else the counter "passcount/allcount".
    void IsShowCompleteImage(int passcount, int allcount);
    // Moves to endPos and fades in over 0.4 s; then waits 2 s and hides.
    void ShowLabelMove();
    // After 2 s: hides the label when it still exists.
    static engine::Routine WaitReset(engine::Ref<ClickedSuccessLabel> label);
    // Hides the label (opacity 0, parked) unless it already is.
    void Reset();
    // The handler of ResetSuccessLabelEvent: hides the label unless hidden or still moving in.
    void ResetPos(const ResetSuccessLabelEvent& e);
    // Adds and removes ResetPos on the event bus.
    void AddListener();
    void RemoveListener();

    // The field list of object trees: the references above, resetPos.
    static void BindFields(ClickedSuccessLabel& label, engine::FieldVisitor& fields);

protected:
    void OnDestroy() override;

private:
    // Opacity 0 and parked.
    void Hide();
};

}  // namespace ph
