/*
 * Shows the player's coin balance as text and rewrites it from PlayerDataMgr whenever a
 * CoinChangeEvent arrives. The event's own content is ignored, so the player record is the one
 * source of the number. InitCoinLabel wires the plus button, subscribes and writes the first
 * value; destruction unsubscribes and stops a running count. A caller that wants an animated gain
 * has to unsubscribe first, because a refresh would write the final number at once and leave
 * nothing to count.
 */
#include "screens/store/CoinLabelView.h"

#include <charconv>
#include <string>
#include <system_error>
#include <utility>

#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldVisitor.h"
#include "engine/objects/GameObject.h"
#include "engine/tween/Tweens.h"
#include "framework/core/EventMgr.h"
#include "framework/core/events/CoinChangeEvent.h"
#include "game/state/PlayerDataMgr.h"

namespace ph {

void CoinLabelView::InitCoinLabel(std::function<void()> clickCallback, bool btnActive) {
    if (engine::Button* button = btnAdd.get()) {
        button->onClick.RemoveAllListeners();
        if (clickCallback) button->onClick.AddListener(std::move(clickCallback));
    }
    AddListener();
    RefreshCountText();
    SetBtnActive(btnActive);
}

void CoinLabelView::AddListener() {
    // Removing first keeps a single subscription however often InitCoinLabel runs; a second one
    // would refresh the text twice for one event.
    EventMgr::Instance().RemoveListener<CoinChangeEvent>({this, &CoinLabelView::CoinChangeHandler});
    EventMgr::Instance().AddListener<CoinChangeEvent>({this, &CoinLabelView::CoinChangeHandler});
}

void CoinLabelView::RemoveListener() {
    EventMgr::Instance().RemoveListener<CoinChangeEvent>({this, &CoinLabelView::CoinChangeHandler});
}

void CoinLabelView::CoinChangeHandler(const CoinChangeEvent& /*e*/) { RefreshCountText(); }

void CoinLabelView::RefreshCountText() {
    if (engine::Text* text = txtItemNum.get()) text->text = std::to_string(PlayerDataMgr::Instance().Coin());
}

void CoinLabelView::SetBtnActive(bool active) {
    if (transAdd) transAdd->gameObject()->SetActive(active);
    if (engine::Button* button = btnAdd.get()) button->SetInteractable(active);
}

// The start value is parsed back from the label, so the count begins at what the player sees: with
// "120" shown and 150 coins in the record it runs from 120 to 150.
void CoinLabelView::UpdateToCurrentNum(float duration, float delay) {
    engine::Text* text = txtItemNum.get();
    if (text == nullptr) return;
    int shown = 0;
    const std::string& now = text->text;
    const auto [end, error] = std::from_chars(now.data(), now.data() + now.size(), shown);
    // The whole text has to parse: an empty label, "12a", "1,200" or a number too large for int
    // ends the call with the label unchanged.
    if (now.empty() || error != std::errc() || end != now.data() + now.size()) return;
    const int target = PlayerDataMgr::Instance().Coin();
    // An earlier count is stopped first, or two tweens would write different numbers to the same
    // label.
    _countTween.Kill();
    engine::Ref<engine::Text> label(text);
    // Both lambdas outlive this call, so they share the current number on the heap; the label is
    // tested at each step in case it is gone before the count ends.
    auto value = std::make_shared<int>(shown);
    _countTween = engine::tween::Count([value] { return *value; },
                                       [value, label](int v) {
                                           *value = v;
                                           if (label) label->text = std::to_string(v);
                                       },
                                       target, duration, text);
    _countTween.SetDelay(delay);
}

engine::Vector3 CoinLabelView::GetIconPos() const {
    return imgItemIcon ? imgItemIcon->transform()->position() : transform()->position();
}

void CoinLabelView::OnDestroy() {
    // The subscription holds a plain pointer to this component, so it has to end before the
    // component does.
    RemoveListener();
    _countTween.Kill();
}

void CoinLabelView::BindFields(CoinLabelView& view, engine::FieldVisitor& fields) {
    fields.Ref("imgItemIcon", view.imgItemIcon);
    fields.Ref("txtItemNum", view.txtItemNum);
    fields.Ref("btnAdd", view.btnAdd);
    fields.Ref("transAdd", view.transAdd);
}

void CoinLabelView::Register() {
    engine::ComponentRegistry::Instance().Register<CoinLabelView>("CoinLabelView", &CoinLabelView::BindFields);
}

}  // namespace ph
