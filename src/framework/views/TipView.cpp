/*
 * Shows a short message that rises and then closes on a timer. TipUtil::ShowTip hands the text to
 * the view manager, OnShow sets the text and restarts both timer and rise, and Update counts the
 * time until CloseSelf. With kRiseTime 0.5 and _counterTime 1.5, the panel rises for half a second
 * and rests for about one more.
 */
#include "framework/views/TipView.h"

#include <any>

#include "engine/core/Time.h"
#include "engine/data/FieldVisitor.h"
#include "engine/tween/Tweens.h"
#include "framework/core/GameLog.h"
#include "framework/views/ViewMgr.h"
#include "framework/views/ViewRegistry.h"

namespace ph {

void TipUtil::ShowTip(const std::string& content) {
    ViewMgr* mgr = ViewMgr::Instance();
    if (mgr == nullptr) {
        GameLog::LogError("ShowTip: there is no view manager");
        return;
    }
    mgr->ShowView<TipView>(ViewArgs{content});
}

ViewAttribute TipView::GetViewAttribute() {
    return ViewAttributeOf("TipView");
}

void TipView::OnShow(const ViewArgs& datas) {
    _counter = 0;
    std::string content;
    if (!datas.empty()) {
        if (const auto* s = std::any_cast<std::string>(&datas[0])) content = *s;
        // A string literal passed directly is stored as const char*, which the std::string cast
        // does not match. A null pointer gives an empty text.
        if (const auto* c = std::any_cast<const char*>(&datas[0])) content = *c ? *c : "";
    }
    if (_txtContent) _txtContent->text = content;
    if (!_rectPanel) return;
    _rectPanel->SetAnchoredPosition({0, 0});
    // A rise left from an earlier showing would write the same y as the new one. It is found
    // through the target set at the end of the chain below.
    engine::TweenManager::Kill(_rectPanel.get());
    engine::Ref<engine::RectTransform> panel = _rectPanel;
    engine::tween::To([panel] { return panel ? panel->anchoredPosition().y : 0.0f; },
                      [panel](float y) {
                          if (panel) panel->SetAnchoredPosition({panel->anchoredPosition().x, y});
                      },
                      kRiseHeight, kRiseTime)
        .SetEase(engine::Ease::InSine)
        .SetTarget(_rectPanel.get());
}

void TipView::Update() {
    // A closed toast can stay alive for reuse, so time is counted only while it is shown.
    if (!IsActived()) return;
    _counter += engine::Time::deltaTime();
    if (_counter > _counterTime) {
        _counter = 0;
        CloseSelf();
    }
}

void TipView::BindFields(TipView& view, engine::FieldVisitor& fields) {
    fields.Ref("_txtContent", view._txtContent);
    fields.Ref("_rectPanel", view._rectPanel);
    fields.Field("_counterTime", view._counterTime);
}

}  // namespace ph
