#pragma once
// The compact level progress a HUD shows while its item bar is slid down: a fill bar, the
// found-of-total text and, in timed levels, a time row. The HUD drives it; it decides nothing
// itself. Hiding it (SetActive(false)) makes it transparent and lets taps through to what lies
// under it; its object stays active.
//
// A component of a HUD template; the template owns the referenced parts. Main thread only.

#include <string>

#include "engine/core/Color.h"
#include "engine/objects/Component.h"
#include "engine/objects/Object.h"
#include "engine/objects/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
class FieldVisitor;
}

namespace ph {

class LevelProgressItem : public engine::Component {
public:
    // Set in the template (the first two found by InitItem when not set).
    // Shows and hides the whole widget.
    engine::Ref<engine::CanvasGroup> _cgItem;
    // The time row.
    engine::Ref<engine::Transform> _transChallenge;
    // The fill (0..1).
    engine::Ref<engine::ui::Image> _imgProgressFill;
    // Found of total.
    engine::Ref<engine::Text> _txtProgress;
    // The time text.
    engine::Ref<engine::Text> _txtChallengeTime;

    // Finds the missing parts (the widget's own group, the time text's parent), makes the time
    // text black and shows the time row exactly when isChallenge.
    void InitItem(bool isChallenge);
    // Opacity 1 and blocking taps, or opacity 0 and letting them through.
    void SetActive(bool active);
    void UpdateProgress(const std::string& progress);
    void UpdateTime(const std::string& time);
    void UpdateTimeColor(engine::Color color);
    void UpdateFillAmount(float fillAmount);

    // The field list of object trees: the references above.
    static void BindFields(LevelProgressItem& item, engine::FieldVisitor& fields);
};

}  // namespace ph
