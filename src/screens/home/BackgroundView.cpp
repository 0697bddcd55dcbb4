/*
 * Runs the home shell: it wires the widgets once in OnInitView, and from then on page changes go
 * through SwitchPage, whether they start in OnShow or in a tab toggle's handler. SwitchPage keeps
 * `page`, curViewFragment, the scroll position, the plus button and the tab colours in step, while
 * ShowFragmentView and OnShow add the request to the popup queue. The callbacks given to widgets
 * hold the view through an engine::Ref and do nothing once it is gone. The language listener holds
 * a plain pointer instead, so OnDestroy has to remove it.
 */
#include "screens/home/BackgroundView.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/Application.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldVisitor.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "framework/audio/MusicManager.h"
#include "framework/core/EventMgr.h"
#include "framework/core/GameLog.h"
#include "framework/core/events/EventChangeLanguage.h"
#include "framework/localization/ILUtil.h"
#include "framework/views/DialogView.h"
#include "framework/views/PopupWindowsMgr.h"
#include "framework/views/ViewMgr.h"
#include "framework/views/ViewRegistry.h"
#include "game/config/InterstitialConfig.h"
#include "game/state/GameDefine.h"
#include "game/state/GameGlobalData.h"
#include "game/state/SimpleRedData.h"
#include "screens/home/ChallengeFragmentView.h"
#include "screens/home/EventFragmentView.h"
#include "screens/home/EventsItem.h"
#include "screens/home/HomePopups.h"
#include "screens/home/MainFragmentView.h"
#include "screens/home/StoreFragmentView.h"
#include "screens/home/TranslatedText.h"
#include "screens/levels/LevelGalleryViewFragmentChild.h"
#include "screens/settings/SettingView.h"
#include "screens/store/CoinLabelView.h"
#include "screens/store/CoinProductItem.h"
#include "screens/store/MulSliderWidget.h"
#include "screens/store/ProductCategoryView.h"
#include "services/ads/ADService.h"

namespace ph {
namespace {

// Null is accepted, so a template without one of the red dots needs no check at the callers.
void SetActive(engine::Component* c, bool active) {
    if (c != nullptr) c->gameObject()->SetActive(active);
}

}  // namespace

ViewAttribute BackgroundView::GetViewAttribute() {
    return ViewAttributeOf("BackgroundView");
}

// The length test picks the form, and the trailing %c catches leftovers: "#12345G" has seven
// characters, but G lands in `rest`, the count becomes 4 and the text is refused. "#333333" gives
// 51 / 255 = 0.2 per channel, with alpha left at 255 and so 1.
engine::Color BackgroundView::ParseColor(const std::string& text) {
    unsigned r = 0, g = 0, b = 0, a = 255;
    char rest = 0;
    const bool six = text.size() == 7 && std::sscanf(text.c_str(), "#%2x%2x%2x%c", &r, &g, &b, &rest) == 3;
    const bool eight = text.size() == 9 && std::sscanf(text.c_str(), "#%2x%2x%2x%2x%c", &r, &g, &b, &a, &rest) == 4;
    if (!six && !eight) return {0, 0, 0, 1};
    return {static_cast<float>(r) / 255, static_cast<float>(g) / 255, static_cast<float>(b) / 255,
            static_cast<float>(a) / 255};
}

// The order matters: the width is measured before LayOutPages uses it, and the colours, the title
// size and the current page are set before the closing SwitchPage and any later RefreshTitle read
// them.
void BackgroundView::OnInitView() {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform())) screenViewWidth = rect->rect().width;
    // With four tabs this is 1/3, so the pages rest at 0, 1/3, 2/3 and 1 of the scroll range. The
    // division needs a toggleCount of at least 2.
    toggleValue = 1.0f / static_cast<float>(toggleCount - 1);
    for (ViewFragment* fragment : {static_cast<ViewFragment*>(fragMain.get()), static_cast<ViewFragment*>(fragChallenge.get()),
                                   static_cast<ViewFragment*>(fragEvent.get()), static_cast<ViewFragment*>(fragStore.get())}) {
        if (fragment != nullptr) fragment->OnInitView(this);
    }
    LayOutPages();
    engine::Ref<BackgroundView> self(this);
    if (topBtnSetting) {
        topBtnSetting->onClick.AddListener([self] {
            if (self) self->OnClickSetting();
        });
    }
    if (coinLabel) {
        coinLabel->InitCoinLabel(
            [self] {
                // Turning the toggle on takes the same path as a tap on the tab, so the tab bar
                // and the page cannot drift apart.
                if (self && self->toggleStore) self->toggleStore->SetIsOn(true);
            },
            true);
    }
    // Binds one toggle to one member handler, skipping a toggle the template lacks. Capturing the
    // Ref by value lets the listener outlive the view harmlessly.
    auto hook = [self](engine::Toggle* toggle, void (BackgroundView::*handler)(bool)) {
        if (toggle == nullptr) return;
        toggle->onValueChanged.AddListener([self, handler](bool on) {
            if (self) (self.get()->*handler)(on);
        });
    };
    hook(toggleHome.get(), &BackgroundView::OnToggleShowHome);
    hook(toggleChallenge.get(), &BackgroundView::OnToggleShowChallenge);
    hook(toggleEvent.get(), &BackgroundView::OnToggleShowEvent);
    hook(toggleStore.get(), &BackgroundView::OnToggleShowStore);
    // On in the template already, so this runs no handler before the current page is set.
    if (toggleHome) toggleHome->SetIsOn(true);
    // Because the main page is already current here, the SwitchPage below calls its OnClose before
    // its OnShow.
    curViewFragment = engine::Ref<ViewFragment>(fragMain.get());
    if (centerScrollRect) centerScrollRect->SetHorizontalNormalizedPosition(0);
    colorSelect = ParseColor(kColorSelect);
    colorNoSelect = ParseColor(kColorNoSelect);
    if (InterstitialConfig::IsRemoveBanner()) ADService::Instance().HideBanner();
    else ADService::Instance().DisplayBanner();
    // Taken before FitTitle first runs, since that overwrites the label's fontSize and the
    // template's size could not be recovered afterwards.
    if (_txtTitle) _titleFontSize = _txtTitle->fontSize;
    // The view lives for the whole run, shown or hidden: its title follows the language all along.
    EventMgr::Instance().AddListener<EventChangeLanguage>({this, &BackgroundView::OnLanguageChange});
    // Not on the shown-view stack yet: the show asks the popup queue.
    SwitchPage(fragMain.get(), kMainTab, true);
}

// For a width of 1080 the content becomes 4320 wide and the pages sit at x = 0, 1080, 2160 and
// 3240; their y stays as the template has it.
void BackgroundView::LayOutPages() {
    if (!centerScrollRect || !centerScrollRect->content) return;
    engine::RectTransform* content = centerScrollRect->content.get();
    content->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal,
                                       screenViewWidth * static_cast<float>(toggleCount));
    int i = 0;
    for (ViewFragment* fragment : {static_cast<ViewFragment*>(fragMain.get()), static_cast<ViewFragment*>(fragChallenge.get()),
                                   static_cast<ViewFragment*>(fragEvent.get()), static_cast<ViewFragment*>(fragStore.get())}) {
        if (auto* rect = fragment ? dynamic_cast<engine::RectTransform*>(fragment->transform()) : nullptr)
            rect->SetAnchoredPosition({screenViewWidth * static_cast<float>(i), rect->anchoredPosition().y});
        // Counts a missing page too, so the pages after it keep the slot that their tab index
        // scrolls to.
        ++i;
    }
}

void BackgroundView::OnShow(const ViewArgs& datas) {
    std::optional<int> index;
    if (datas.size() == 2) {
        // The pointer form of any_cast yields null on a type mismatch instead of throwing. The
        // match is exact: a long or an enum value is not taken for an int.
        if (const int* value = std::any_cast<int>(&datas[1])) {
            index = *value;
        } else {
            GameLog::LogError(std::string("BackgroundView: the tab index is not a whole number (") + datas[1].type().name() +
                              "); the main page is shown");
        }
    }
    // The index is passed on unchecked: 7 makes GetFragment return the main page, `page` becomes
    // 7, and TabOf turns it back into tab 0 for the scroll and the labels.
    if (index) SwitchPage(GetFragment(*index), *index, true);
    else SwitchPage(fragMain.get(), kMainTab, true);
    if (coinLabel) coinLabel->RefreshCountText();
    // The dots are read after SwitchPage because showing the challenge or events page clears its
    // stored dot; read earlier, a dot just cleared would be lit again.
    SetChallengeRedPointActive(SimpleRedData::IsShowChallengeRed());
    GameGlobalData::InitEvent();
    SetEventRedPointActive(SimpleRedData::IsShowEventRed());
    RefreshTitle();
    // Once per show, with the page, the counters and the events state in place.
    AskPopupQueue();
}

// Looks the page up by identity, so the page wins over a differing index. A null page matches
// nothing and returns `index`, which still scrolls to the slot of a page the template lacks.
int BackgroundView::TabOf(ViewFragment* fragment, int index) const {
    for (int tab = kMainTab; tab <= kStoreTab; ++tab) {
        if (fragment != nullptr && GetFragment(tab) == fragment) return tab;
    }
    return index;
}

void BackgroundView::ShowFragmentView(ViewFragment* fragment, int index, bool active) {
    SwitchPage(fragment, index, active);
    // Once per tab switch: the tab turned on asks, not the one turned off (whose index would pass
    // for the page shown while the store tab is coming).
    if (active) AskPopupQueue();
}

void BackgroundView::AskPopupQueue() {
    // Only once the show has put the shell on top of the shown-view stack: while it is being made
    // the popups' readiness tests would find no home screen there.
    if (ViewMgr::GetTopView() == this) AskHomePopups();
}

// Showing the page that is already current is not skipped: it gets OnClose and then OnShow again.
// With `active` false only the index, the button, the labels and the icons are touched, and no
// page is opened or closed.
void BackgroundView::SwitchPage(ViewFragment* fragment, int index, bool active) {
    page = index;
    // An index of no tab shows the main page: the scroll, the label and the icon are the main
    // page's, while Page keeps the index.
    const int tab = TabOf(fragment, index);
    if (active) {
        if (curViewFragment) curViewFragment->OnClose();
        curViewFragment = engine::Ref<ViewFragment>(fragment);
        ShowThisFragmentView(fragment, toggleValue * static_cast<float>(tab), true);
    }
    // Uses the current page rather than `fragment`, so a tab being turned off does not change the
    // button on behalf of a page that is not shown.
    RefreshCoinBtn(curViewFragment.get());
    SetTextColor(tab);
    SetSelectable(tab);
}

void BackgroundView::ScrollTo(engine::ScrollRect* scroll, float value, float seconds) {
    if (scroll == nullptr) return;
    // The tween below is registered with the scroll view as its target, which is how this call
    // finds it. Two tweens left running would both write the position.
    engine::TweenManager::Kill(scroll, false);
    engine::Ref<engine::ScrollRect> ref(scroll);
    engine::tween::To([ref] { return ref ? ref->horizontalNormalizedPosition() : 0.0f; },
                      [ref](float x) {
                          if (ref) ref->SetHorizontalNormalizedPosition(x);
                      },
                      value, seconds)
        .SetTarget(scroll);
}

void BackgroundView::ShowThisFragmentView(ViewFragment* fragment, float value, bool invokeShow) {
    ScrollTo(centerScrollRect.get(), value, kScrollTime);
    // The page's OnShow runs as the scroll starts, not when it arrives, so its content is ready
    // while it slides in.
    if (invokeShow && fragment != nullptr) fragment->OnShow();
}

void BackgroundView::OnToggleShowHome(bool isOn) { ShowFragmentView(fragMain.get(), kMainTab, isOn); }
void BackgroundView::OnToggleShowChallenge(bool isOn) { ShowFragmentView(fragChallenge.get(), kChallengeTab, isOn); }
void BackgroundView::OnToggleShowEvent(bool isOn) { ShowFragmentView(fragEvent.get(), kEventTab, isOn); }
void BackgroundView::OnToggleShowStore(bool isOn) { ShowFragmentView(fragStore.get(), kStoreTab, isOn); }

ViewFragment* BackgroundView::GetFragment(int index) const {
    switch (index) {
        case kChallengeTab: return fragChallenge.get();
        case kEventTab: return fragEvent.get();
        case kStoreTab: return fragStore.get();
        default: return fragMain.get();
    }
}

// Both sides are compared as ViewFragment pointers. When there is neither a current page nor a
// store page, the two nulls are equal and the button is hidden.
void BackgroundView::RefreshCoinBtn(ViewFragment* current) {
    if (coinLabel) coinLabel->SetBtnActive(current != static_cast<ViewFragment*>(fragStore.get()));
}

// An index outside the list leaves every label in the unselected colour; SwitchPage avoids that
// for known pages by passing the result of TabOf.
void BackgroundView::SetTextColor(int index) {
    for (std::size_t i = 0; i < Bottom_Text.size(); ++i) {
        if (engine::Text* text = Bottom_Text[i].get()) text->color = static_cast<int>(i) == index ? colorSelect : colorNoSelect;
    }
}

void BackgroundView::SetSelectable(int index) {
    for (std::size_t i = 0; i < selectable.size(); ++i) {
        if (engine::Selectable* s = selectable[i].get()) s->SetInteractable(static_cast<int>(i) == index);
    }
}

void BackgroundView::SetChallengeRedPointActive(bool active) { SetActive(redChallenge.get(), active); }
void BackgroundView::SetEventRedPointActive(bool active) { SetActive(redEvent.get(), active); }

// Every type other than Match gets the find-it gallery. A missing child, or one of another class,
// comes back as null from the cast, so callers must check.
LevelGalleryViewFragmentChild* BackgroundView::Gallery(ELevelType type) const {
    if (!fragMain) return nullptr;
    ViewFragmentChild* child = type == ELevelType::Match ? fragMain->secondView_MatchMode.get() : fragMain->firstView_FindIt.get();
    return dynamic_cast<LevelGalleryViewFragmentChild*>(child);
}

void BackgroundView::SetCurrentScreen() {
    if (curViewFragment) curViewFragment->SetCurrentScreen();
}

void BackgroundView::OnClickSetting() {
    if (ViewMgr* views = ViewMgr::Instance()) {
        // The close action runs while the panel is still on the shown-view stack: the queue is
        // asked once it has left it, with the shell on top again.
        views->ShowView(typeid(SettingView), [] {
                            // Both managers are looked up again when the panel closes, since that
                            // happens long after the tap and either may be gone by then.
                            ViewMgr* shown = ViewMgr::Instance();
                            PopupWindowsMgr* queue = PopupWindowsMgr::Instance();
                            if (shown != nullptr && queue != nullptr) queue->TryShowViewAfter(shown->GetView<SettingView>());
                        },
                        ViewArgs{ESettingSource::settings}, [](const ViewShowFailure& failure) {
                            GameLog::LogError("BackgroundView: the settings screen did not open: " + failure.Describe());
                        });
    }
    if (MusicManager* music = MusicManager::Instance()) music->PlayEffectMusic(GameDefine::Sound_BtnClick, false, 0.6f);
}

void BackgroundView::Back() {
    DialogUtil::ShowDialog(kQuitTitleKey, kQuitContentKey, [] { engine::Application::Quit(); });
}

// The text has to be set before FitTitle, which measures it.
void BackgroundView::RefreshTitle() {
    if (!_txtTitle) return;
    _txtTitle->text = ILUtil::Translate(kTitleKey);
    // Right-to-left translations come prepared for display; the label is told so.
    _txtTitle->rightToLeftPrepared = ILUtil::CurrentIsRTLLanguage();
    FitTitle();
}

// Needs _txtTitle to be set, which RefreshTitle has checked. Each run starts again from the
// template's size, so a short title after a long one grows back.
void BackgroundView::FitTitle() {
    engine::Text& title = *_txtTitle;
    title.fontSize = _titleFontSize;
    const float width = title.rectTransform()->rect().width;
    // A text's width grows about in step with its size; a few steps settle rounding.
    for (int step = 0; step < 4 && title.fontSize > 1 && title.preferredWidth() > width; ++step) {
        // At size 60, with 300 available and 400 needed, this gives 60 * 300 / 400 = 45. The cap
        // of one less than the current size makes each step shrink the font even if float rounding
        // does not, and the floor of 1 covers a label of zero width.
        const int scaled = static_cast<int>(std::floor(static_cast<float>(title.fontSize) * width / title.preferredWidth()));
        title.fontSize = std::max(1, std::min(scaled, title.fontSize - 1));
    }
}

void BackgroundView::OnLanguageChange(const EventChangeLanguage& /*e*/) { RefreshTitle(); }

void BackgroundView::OnDestroy() {
    // Must name the same object and method as the AddListener in OnInitView, or the event manager
    // would go on calling a destroyed view.
    EventMgr::Instance().RemoveListener<EventChangeLanguage>({this, &BackgroundView::OnLanguageChange});
    ViewBase::OnDestroy();
}

// The strings are the names looked up in the template's data, so renaming a member is free but
// renaming its string breaks the link. State set at run time, such as curViewFragment, is not
// listed.
void BackgroundView::BindFields(BackgroundView& view, engine::FieldVisitor& fields) {
    fields.Ref("topBtnSetting", view.topBtnSetting);
    fields.Ref("coinLabel", view.coinLabel);
    fields.Ref("toggleHome", view.toggleHome);
    fields.Ref("toggleChallenge", view.toggleChallenge);
    fields.Ref("toggleEvent", view.toggleEvent);
    fields.Ref("toggleStore", view.toggleStore);
    fields.RefList("selectable", view.selectable);
    fields.RefList("Bottom_Text", view.Bottom_Text);
    fields.Ref("centerScrollRect", view.centerScrollRect);
    fields.Ref("panel", view.panel);
    fields.Ref("fragMain", view.fragMain);
    fields.Ref("fragChallenge", view.fragChallenge);
    fields.Ref("fragEvent", view.fragEvent);
    fields.Ref("fragStore", view.fragStore);
    fields.Ref("redChallenge", view.redChallenge);
    fields.Ref("redEvent", view.redEvent);
    fields.Ref("_txtTitle", view._txtTitle);
}

// The pages and widgets of the template are registered along with the view because the object tree
// names them by these strings. EventsItem is registered without a field list.
void BackgroundView::Register() {
    auto& registry = engine::ComponentRegistry::Instance();
    registry.Register<BackgroundView>("BackgroundView", &BackgroundView::BindFields);
    registry.Register<MainFragmentView>("MainFragmentView", &MainFragmentView::BindFields);
    registry.Register<ChallengeFragmentView>("ChallengeFragmentView", &ChallengeFragmentView::BindFields);
    registry.Register<EventFragmentView>("EventFragmentView", &EventFragmentView::BindFields);
    registry.Register<StoreFragmentView>("StoreFragmentView", &StoreFragmentView::BindFields);
    registry.Register<EventsItem>("EventsItem");
    registry.Register<TranslatedText>("TranslatedText", &TranslatedText::BindFields);
    // The main tab's two galleries, their rows and cards.
    LevelGalleryViewFragmentChild::Register();
    CoinLabelView::Register();
    MulSliderWidget::Register();
    ProductCategoryView::Register();
    CoinProductItem::Register();
    ViewMgr::RegisterViewClass<BackgroundView>();
}

}  // namespace ph
