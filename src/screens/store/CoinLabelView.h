#pragma once
// The coin counter: a coin icon, the player's balance as a plain decimal number and an optional
// plus button. Once set up (InitCoinLabel) it follows the balance through CoinChangeEvent; a
// screen that animates a gain stops the following (RemoveListener) and refreshes or counts the
// number up itself (RefreshCountText, UpdateToCurrentNum). The counter stops listening when it is
// destroyed.
//
// A component of a view template; the template owns the referenced parts. Main thread only.

#include <functional>

#include "engine/core/Math.h"
#include "engine/objects/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
class FieldVisitor;
}

namespace ph {

class CoinChangeEvent;

class CoinLabelView : public engine::Component {
public:
    // Set in the template.
    // The coin icon; flights of coins end at its position.
    engine::Ref<engine::ui::Image> imgItemIcon;
    // The balance, as a plain decimal number.
    engine::Ref<engine::Text> txtItemNum;
    // The plus button.
    engine::Ref<engine::Button> btnAdd;
    // The plus button's visible part.
    engine::Ref<engine::RectTransform> transAdd;

    // Removes every listener of the plus button, adds `clickCallback` when given, follows the
    // balance, writes it and shows the plus button exactly when `btnActive`.
    void InitCoinLabel(std::function<void()> clickCallback, bool btnActive);
    // Follows CoinChangeEvent (never twice).
    void AddListener();
    // Stops following it.
    void RemoveListener();
    void CoinChangeHandler(const CoinChangeEvent& e);
    // Writes PlayerDataMgr's coins.
    void RefreshCountText();
    // Shows or hides the plus button's visible part and makes the button take taps or not.
    void SetBtnActive(bool active);
    // Counts the shown number to the balance read now, over `duration` seconds starting `delay`
    // seconds from now; nothing when the shown text is not a whole number.
    void UpdateToCurrentNum(float duration, float delay);
    // The world position of the coin icon (of the counter when it has none).
    engine::Vector3 GetIconPos() const;

    // The field list of object trees: imgItemIcon, txtItemNum, btnAdd, transAdd.
    static void BindFields(CoinLabelView& view, engine::FieldVisitor& fields);
    // Registers "CoinLabelView" for object trees; safe to call again.
    static void Register();

protected:
    void OnDestroy() override;

private:
    // The running count-up, killed by the next one.
    engine::Tween _countTween;
};

}  // namespace ph
