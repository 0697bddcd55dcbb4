#include "screens/home/BackgroundView.h"

#include <algorithm>
#include <cmath>

#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldVisitor.h"
#include "framework/core/EventMgr.h"
#include "framework/core/events/EventChangeLanguage.h"
#include "framework/localization/ILUtil.h"
#include "framework/views/ViewMgr.h"
#include "framework/views/ViewRegistry.h"

namespace ph {

ViewAttribute BackgroundView::GetViewAttribute() {
    return ViewAttributeOf("BackgroundView");
}

void BackgroundView::OnInitView() {
    if (_txtTitle) _titleFontSize = _txtTitle->fontSize;
    // The view lives for the whole run, shown or hidden: its title follows the language all along.
    EventMgr::Instance().AddListener<EventChangeLanguage>({this, &BackgroundView::OnLanguageChange});
}

void BackgroundView::OnShow(const ViewArgs& /*datas*/) {
    RefreshTitle();
}

void BackgroundView::RefreshTitle() {
    if (!_txtTitle) return;
    _txtTitle->text = ILUtil::Translate(kTitleKey);
    // Right-to-left translations come prepared for display; the label is told so.
    _txtTitle->rightToLeftPrepared = ILUtil::CurrentIsRTLLanguage();
    FitTitle();
}

void BackgroundView::FitTitle() {
    engine::Text& title = *_txtTitle;
    title.fontSize = _titleFontSize;
    const float width = title.rectTransform()->rect().width;
    // A text's width grows about in step with its size; a few steps settle rounding.
    for (int step = 0; step < 4 && title.fontSize > 1 && title.preferredWidth() > width; ++step) {
        const int scaled = static_cast<int>(std::floor(static_cast<float>(title.fontSize) * width / title.preferredWidth()));
        title.fontSize = std::max(1, std::min(scaled, title.fontSize - 1));
    }
}

void BackgroundView::OnLanguageChange(const EventChangeLanguage& /*e*/) {
    RefreshTitle();
}

void BackgroundView::OnDestroy() {
    EventMgr::Instance().RemoveListener<EventChangeLanguage>({this, &BackgroundView::OnLanguageChange});
    ViewBase::OnDestroy();
}

void BackgroundView::BindFields(BackgroundView& view, engine::FieldVisitor& fields) {
    fields.Ref("_imgBackground", view._imgBackground);
    fields.Ref("_txtTitle", view._txtTitle);
}

void BackgroundView::Register() {
    engine::ComponentRegistry::Instance().Register<BackgroundView>("BackgroundView", &BackgroundView::BindFields);
    ViewMgr::RegisterViewClass<BackgroundView>();
}

}  // namespace ph
