#pragma once
// The home shell: the bottom-most screen, on which the four tab pages of the menu (main,
// challenge, daily events, store) lie side by side in one horizontal scroll view. It owns the tab
// bar (four toggles with icons, labels and red dots), the settings button, the coin counter with
// its plus button (which opens the store tab, and is hidden there), the banner decision, the
// back-key quit dialog and the game's title; and it asks the home popup queue for its next popup
// at every show (once, at its end) and every tab change, through AskHomePopups (HomePopups.h):
// only while it is the top of the shown-view stack, so never while it is being made.
//
// Opened with ViewMgr::ShowView<BackgroundView>() and no values (the splash), one (a flag: the
// main tab) or two (a flag and the tab index: 0 main, 1 challenge, 2 events, 3 store; any other
// index shows the main page and is kept as Page). A second value that is not a whole number is
// logged and read as absent. The shell lives on the background layer and reports no analytics
// screen of its own: the page shown does. The view manager owns the instance and keeps it for the
// whole run (closing it, when a level opens, only hides it); the template "Views/BackgroundView"
// owns its children, the pages included.

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/views/ViewBase.h"
#include "framework/views/ViewFragment.h"
#include "game/content/ELevelType.h"

namespace engine {
class FieldVisitor;
}

namespace ph {

class ChallengeFragmentView;
class CoinLabelView;
class EventChangeLanguage;
class EventFragmentView;
class LevelGalleryViewFragmentChild;
class MainFragmentView;
class StoreFragmentView;

class BackgroundView : public ViewBase {
public:
    static ViewAttribute GetViewAttribute();

    // The home screen reports no screen of its own: its pages do.
    std::string ClassName() const override { return {}; }
    std::string ViewName() const override { return {}; }
    EViewLayer ViewLayer() const override { return EViewLayer::BackgroundLayer; }
    EViewShow ViewShow() const override { return EViewShow::None; }
    EViewClose ViewClose() const override { return EViewClose::None; }
    // The back key asks whether to quit the game ("exit_level" / "game_quit"); yes quits.
    void Back() override;
    // Reports the analytics screen of the page now shown.
    void SetCurrentScreen() override;
    std::optional<float> ScreenViewWidth() const override { return screenViewWidth; }

    // The tab indexes, in tab order.
    static constexpr int kMainTab = 0;
    static constexpr int kChallengeTab = 1;
    static constexpr int kEventTab = 2;
    static constexpr int kStoreTab = 3;
    // The scroll to a page, in seconds.
    static constexpr float kScrollTime = 0.5f;
    // The translation key of the title; the back key's dialog.
    static constexpr const char* kTitleKey = "home/title";
    static constexpr const char* kQuitTitleKey = "exit_level";
    static constexpr const char* kQuitContentKey = "game_quit";

    // Switches to a page: `page` = index always; when `active`, the current page closes, `fragment`
    // becomes current and the view scrolls to it and shows it. Then the plus button, the labels,
    // the icons (those of the page's tab: an index of no tab keeps the main page's scroll, label
    // and icon), and, when `active`, AskHomePopups.
    void ShowFragmentView(ViewFragment* fragment, int index, bool active);
    // Scrolls to `value` (0..1) over kScrollTime, a running scroll killed first; shows `fragment`
    // when `invokeShow`.
    void ShowThisFragmentView(ViewFragment* fragment, float value, bool invokeShow);
    // Tweens a scroll view's horizontal position to `value` over `seconds`, a running tween of it
    // killed first (the shell's pages and the main tab's sub-pages).
    static void ScrollTo(engine::ScrollRect* scroll, float value, float seconds);
    // The four toggles' handlers.
    void OnToggleShowHome(bool isOn);
    void OnToggleShowChallenge(bool isOn);
    void OnToggleShowEvent(bool isOn);
    void OnToggleShowStore(bool isOn);
    // The page of a tab index: 1, 2 and 3 their pages, anything else the main page.
    ViewFragment* GetFragment(int index) const;
    // The plus button shows and takes taps exactly when `current` is not the store page.
    void RefreshCoinBtn(ViewFragment* current);
    // Label i selected (colorSelect) exactly when i == index.
    void SetTextColor(int index);
    // Icon i interactable exactly when i == index.
    void SetSelectable(int index);
    void SetChallengeRedPointActive(bool active);
    void SetEventRedPointActive(bool active);
    // The opening of the settings screen (the gear).
    void OnClickSetting();

    // The tab index last handled (the home popups read it).
    int Page() const { return page; }
    ViewFragment* CurrentFragment() const { return curViewFragment.get(); }
    // The main tab's gallery of a level type (find-it or match sub-page); null when the template
    // has none.
    LevelGalleryViewFragmentChild* Gallery(ELevelType type) const;
    float ToggleValue() const { return toggleValue; }

    // Set in the template.
    // Opens the settings screen.
    engine::Ref<engine::Button> topBtnSetting;
    // The coin counter with its plus button.
    engine::Ref<CoinLabelView> coinLabel;
    // The four tabs.
    engine::Ref<engine::Toggle> toggleHome, toggleChallenge, toggleEvent, toggleStore;
    // The tab icons, in tab order; only the selected one is interactable.
    std::vector<engine::Ref<engine::Selectable>> selectable;
    // The tab labels, in tab order.
    std::vector<engine::Ref<engine::Text>> Bottom_Text;
    // Holds the four pages left to right.
    engine::Ref<engine::ScrollRect> centerScrollRect;
    // The layout root.
    engine::Ref<engine::RectTransform> panel;
    // The pages.
    engine::Ref<MainFragmentView> fragMain;
    engine::Ref<ChallengeFragmentView> fragChallenge;
    engine::Ref<EventFragmentView> fragEvent;
    engine::Ref<StoreFragmentView> fragStore;
    // The red dots of the challenge and events tabs.
    engine::Ref<engine::RectTransform> redChallenge, redEvent;
    // The game's title in the top bar.
    engine::Ref<engine::Text> _txtTitle;

    // The field list of object trees: the references above (selectable and Bottom_Text as lists).
    static void BindFields(BackgroundView& view, engine::FieldVisitor& fields);
    // Registers the component type "BackgroundView", its pages and widgets, and the view class;
    // safe to call again.
    static void Register();

    // The label colours of a selected and an unselected tab.
    static constexpr const char* kColorSelect = "#333333";
    static constexpr const char* kColorNoSelect = "#999999";
    // A colour of "#RRGGBB" (or "#RRGGBBAA"); black when the text does not parse.
    static engine::Color ParseColor(const std::string& text);

protected:
    void OnInitView() override;
    void OnShow(const ViewArgs& datas) override;
    void OnDestroy() override;

private:
    // ShowFragmentView without the popup queue's request (the making and the show of the shell).
    void SwitchPage(ViewFragment* fragment, int index, bool active);
    // AskHomePopups when this shell is the top of the shown-view stack.
    void AskPopupQueue();
    // The tab of a page; `index` when the page is none of the four.
    int TabOf(ViewFragment* fragment, int index) const;
    // Lays the pages side by side in the scroll view's content, each screenViewWidth wide.
    void LayOutPages();
    void RefreshTitle();
    // Sets the title's font to the template's size, or smaller where it would not fit on one line.
    void FitTitle();
    void OnLanguageChange(const EventChangeLanguage& e);

    // The shell's width, measured once when it is made; every page is made this wide.
    float screenViewWidth = 0;
    // The number of tabs.
    int toggleCount = 4;
    // The scroll step per tab: 1 / (toggleCount - 1).
    float toggleValue = 0;
    // The page now shown.
    engine::Ref<ViewFragment> curViewFragment;
    // The label colours.
    engine::Color colorSelect{0, 0, 0, 1};
    engine::Color colorNoSelect{0, 0, 0, 1};
    // The tab index last handled.
    int page = 0;
    // The title's font size in the template: the largest it is drawn at.
    int _titleFontSize = 0;
};

}  // namespace ph
