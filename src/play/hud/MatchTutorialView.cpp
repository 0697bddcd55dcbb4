/*
 * Sets up and fills the match rules page. Set-up gives both buttons the same close action and
 * stores the seen flag that Level_MatchView reads on its next show. Each show then writes the two
 * texts again, so they follow the language current at that time.
 */
#include "play/hud/MatchTutorialView.h"

#include <utility>

#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldVisitor.h"
#include "framework/localization/ILUtil.h"
#include "framework/views/ViewMgr.h"
#include "framework/views/ViewRegistry.h"
#include "game/state/GameGlobalData.h"

namespace ph {

ViewAttribute MatchTutorialView::GetViewAttribute() {
    return ViewAttributeOf("MatchTutorialView");
}

void MatchTutorialView::OnInitView() {
    // One closure serves both buttons; it tests its reference before closing the page.
    auto close = [self = engine::Ref<MatchTutorialView>(this)] {
        if (self) self->CloseSelf();
    };
    if (_btnStart) _btnStart->onClick.AddListener(close);
    if (_btnMask) _btnMask->onClick.AddListener(close);
    GameGlobalData::LocalData().SetHaveShowMatchDescriptionPageView(true);
}

void MatchTutorialView::OnShow(const ViewArgs& /*datas*/) {
    // Pairs each label with its translation key. A label missing from the template is skipped and
    // the other is still filled; the direction flag is set along with the text it describes.
    for (auto [label, key] : {std::pair{_txtRule.get(), "match_tutorial_rule"}, std::pair{_txtStart.get(), "match_tutorial_start"}}) {
        if (label == nullptr) continue;
        label->rightToLeftPrepared = ILUtil::CurrentIsRTLLanguage();
        label->text = ILUtil::PrepareForDisplay(ILUtil::TranslateLogical(key));
    }
}

void MatchTutorialView::BindFields(MatchTutorialView& view, engine::FieldVisitor& fields) {
    fields.Ref("RectAnimPanel", view.RectAnimPanel);
    fields.Ref("_btnStart", view._btnStart);
    fields.Ref("_btnMask", view._btnMask);
    fields.Ref("_txtRule", view._txtRule);
    fields.Ref("_txtStart", view._txtStart);
}

void MatchTutorialView::Register() {
    engine::ComponentRegistry::Instance().Register<MatchTutorialView>("MatchTutorialView",
                                                                      &MatchTutorialView::BindFields);
    ViewMgr::RegisterViewClass<MatchTutorialView>();
}

}  // namespace ph
