// The four tab pages of the home shell: main, challenge, daily events and store.

#include <memory>
#include <string>

#include "engine/data/FieldVisitor.h"
#include "framework/core/EventMgr.h"
#include "framework/core/events/EventChangeLanguage.h"
#include "framework/localization/ILUtil.h"
#include "game/config/MainStoreShowConfig.h"
#include "game/content/OneTypesLevelConfig.h"
#include "game/state/EventsRemoteConfig.h"
#include "game/state/GameGlobalData.h"
#include "game/state/PlayerDataMgr.h"
#include "game/state/SimpleRedData.h"
#include "screens/home/BackgroundView.h"
#include "screens/home/ChallengeFragmentView.h"
#include "screens/home/EventFragmentView.h"
#include "screens/home/EventsItem.h"
#include "screens/home/MainFragmentView.h"
#include "screens/home/StoreFragmentView.h"
#include "screens/store/ProductCategoryView.h"
#include "services/analytics/Analytics.h"

namespace ph {
namespace {

constexpr engine::Color kWhite{1, 1, 1, 1};

void SetGameObjectActive(engine::Component* c, bool active) {
    if (c != nullptr) c->gameObject()->SetActive(active);
}

// Yields null when the page has no parent view or the parent is another kind of view, so callers
// test the result before touching the shell's red dots.
BackgroundView* HomeOf(ViewFragment& page) { return dynamic_cast<BackgroundView*>(page.parentView()); }

}  // namespace

// --- MainFragmentView ---

void MainFragmentView::OnInitView(ViewBase* parentView) {
    ViewFragment::OnInitView(parentView);
    // Parsed before anything is painted: the match label below and both toggle handlers use this
    // colour for the unselected state.
    color = BackgroundView::ParseColor(BackgroundView::kColorNoSelect);
    // The handlers capture this reference and test it before use, so a toggle change that arrives
    // after the page is gone does nothing.
    engine::Ref<MainFragmentView> self(this);
    if (first) {
        first->onValueChanged.AddListener([self](bool on) {
            if (self) self->ShowFirstView_Findit(on);
        });
        // On in the template already, so this runs no handler.
        first->SetIsOn(true);
    }
    if (second) {
        second->onValueChanged.AddListener([self](bool on) {
            if (self) self->ShowSecondView_MatchMode(on);
        });
    }
    // Without a _rectFragment the size is 0 by 0, and the sub-pages and the content below are laid
    // out with that zero size.
    const engine::Vector2 size = _rectFragment ? engine::Vector2{_rectFragment->rect().width, _rectFragment->rect().height} : engine::Vector2{};
    if (firstView_FindIt) {
        firstView_FindIt->InitView(ELevelType::Find_It, size);
        // Set by hand because find-it is the starting sub-page: a toggle-on for it now stops at
        // the guard in ShowFirstView_Findit, and the first real ShowView is left to OnShow. The
        // match page starts with false so that its first selection gets past the same guard.
        firstView_FindIt->IsShowing = true;
    }
    if (secondView_MatchMode) {
        secondView_MatchMode->InitView(ELevelType::Match, size);
        secondView_MatchMode->IsShowing = false;
    }
    // The sub-pages side by side in the scroll view's content.
    if (scrollRect && scrollRect->content) {
        // The content is two pages wide. With a page width of 400 it becomes 800, find-it sits at
        // x 0 and match at x 400, which is why ShowThisView can name the pages by the scroll ends
        // 0 and 1.
        scrollRect->content->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, size.x * 2);
        int i = 0;
        for (ViewFragmentChild* child : {firstView_FindIt.get(), secondView_MatchMode.get()}) {
            if (auto* rect = child ? dynamic_cast<engine::RectTransform*>(child->transform()) : nullptr) {
                rect->SetAnchoredPosition({size.x * static_cast<float>(i), rect->anchoredPosition().y});
            }
            // Counted for a missing child too, so match keeps the second slot even when find-it is
            // null.
            ++i;
        }
        scrollRect->SetHorizontalNormalizedPosition(0);
    }
    if (firstText) firstText->color = kWhite;
    if (secondText) secondText->color = color;
    curViewFragmentChild = firstView_FindIt;
}

void MainFragmentView::OnShow() {
    SetCurrentScreen();
    // Runs on every show of the tab, for whichever sub-page was last selected; the scroll position
    // is not touched here.
    if (curViewFragmentChild) curViewFragmentChild->ShowView();
    SetMatchRedPointActive(SimpleRedData::IsShowMatchRed());
}

void MainFragmentView::SetCurrentScreen() {
    // The toggle decides, not curViewFragmentChild; a missing match toggle counts as the main
    // screen.
    if (second && second->isOn()) SetAnalyticsMatchView();
    else SetAnalyticsMainView();
}

// Handles both changes of the find-it toggle. Only the on branch moves curViewFragmentChild, so
// switching a toggle off never leaves the page without a current child.
void MainFragmentView::ShowFirstView_Findit(bool isOn) {
    if (isOn) {
        // Selecting the page already showing returns before the analytics report, the scroll and
        // the label change. A null sub-page passes this test, and ShowThisView then only scrolls.
        if (firstView_FindIt && firstView_FindIt->IsShowing) return;
        SetAnalyticsMainView();
        ShowThisView(firstView_FindIt.get(), 0, true);
        curViewFragmentChild = firstView_FindIt;
        if (firstText) firstText->color = kWhite;
    } else {
        if (firstText) firstText->color = color;
        if (firstView_FindIt) firstView_FindIt->CloseView();
    }
}

// The mirror of ShowFirstView_Findit at scroll position 1, with the red dot cleared as an extra
// step of the on branch.
void MainFragmentView::ShowSecondView_MatchMode(bool isOn) {
    if (isOn) {
        if (secondView_MatchMode && secondView_MatchMode->IsShowing) return;
        SetAnalyticsMatchView();
        ShowThisView(secondView_MatchMode.get(), 1, true);
        curViewFragmentChild = secondView_MatchMode;
        if (secondText) secondText->color = kWhite;
        // Flag and dot are cleared together: OnShow sets the dot from the stored flag, so hiding
        // the dot alone would bring it back at the next show of the tab.
        SimpleRedData::SetIsShowMatchRed(false);
        SetMatchRedPointActive(false);
    } else {
        if (secondText) secondText->color = color;
        if (secondView_MatchMode) secondView_MatchMode->CloseView();
    }
}

// The scroll starts whether or not there is a child to show, so the position follows the toggle
// even when the sub-page is missing.
void MainFragmentView::ShowThisView(ViewFragmentChild* child, float value, bool invokeShow) {
    BackgroundView::ScrollTo(scrollRect.get(), value, kScrollTime);
    if (invokeShow && child != nullptr) child->ShowView();
}

void MainFragmentView::SetMatchRedPointActive(bool active) { SetGameObjectActive(redMatch.get(), active); }

void MainFragmentView::SetAnalyticsMainView() { Analytics::SetCurrentScreen("main", "MainView"); }

void MainFragmentView::SetAnalyticsMatchView() { Analytics::SetCurrentScreen("match", "MatchView"); }

// The strings are the names the object tree is bound by, so they have to stay as they are when a
// C++ member is renamed.
void MainFragmentView::BindFields(MainFragmentView& view, engine::FieldVisitor& fields) {
    fields.Ref("first", view.first);
    fields.Ref("second", view.second);
    fields.Ref("firstText", view.firstText);
    fields.Ref("secondText", view.secondText);
    fields.Ref("scrollRect", view.scrollRect);
    fields.Ref("firstView_FindIt", view.firstView_FindIt);
    fields.Ref("secondView_MatchMode", view.secondView_MatchMode);
    fields.Ref("redMatch", view.redMatch);
}

// --- ChallengeFragmentView ---

void ChallengeFragmentView::OnInitView(ViewBase* parentView) { ViewFragment::OnInitView(parentView); }

void ChallengeFragmentView::OnShow() {
    SetCurrentScreen();
    // The stored flag is cleared even when there is no home shell to take the dot from.
    SimpleRedData::SetIsShowChallengeRed(false);
    if (BackgroundView* home = HomeOf(*this)) home->SetChallengeRedPointActive(false);
}

void ChallengeFragmentView::SetCurrentScreen() { Analytics::SetCurrentScreen(screenName, className); }

void ChallengeFragmentView::BindFields(ChallengeFragmentView& /*view*/, engine::FieldVisitor& /*fields*/) {}

// --- EventFragmentView ---

void EventFragmentView::Awake() {
    // Lets code outside the page reach it: the new-events popup finds the events card and calls
    // Show through Instance().
    instance_ = this;
    if (eventsItem) eventsItem->Init();
    // The panels only: the red dot raised at the start of the run stays until the page is shown.
    Refresh();
}

void EventFragmentView::OnDestroy() {
    // Only the page that is still registered clears the pointer. If a new shell's page wakes
    // before the old one is destroyed, the old one must not wipe out the new one's entry.
    if (instance_ == this) instance_ = nullptr;
}

void EventFragmentView::OnShow() {
    SetCurrentScreen();
    Show();
}

void EventFragmentView::SetCurrentScreen() { Analytics::SetCurrentScreen(screenName, className); }

// Unlocking is one-way. With 10 levels required, a player at MainLevel 10 gets the flag stored; if
// the remote number later rises to 20, the early return keeps the events open.
void EventFragmentView::InitData() {
    LocalData& local = GameGlobalData::LocalData();
    if (local.IsUnlockedEvents()) return;
    const int required = EventsRemoteConfig::Current().number_of_levels_required_to_unlock_the_events;
    if (PlayerDataMgr::Instance().playerData.MainLevel >= required) local.SetIsUnlockedEvents(true);
}

// Kept apart from OnShow because NewEventsPopupWindows::IsReady calls it too, when the tab itself
// may not be open: it clears the red dot and refreshes the panels but reports no analytics screen.
void EventFragmentView::Show() {
    SimpleRedData::SetIsShowEventRed(false);
    if (BackgroundView* home = HomeOf(*this)) home->SetEventRedPointActive(false);
    Refresh();
}

void EventFragmentView::Refresh() {
    // Must come before the flag is read, so that a player who has just reached the required level
    // sees the unlocked panel in this same pass.
    InitData();
    const bool unlocked = GameGlobalData::LocalData().IsUnlockedEvents();
    if (unlockedObj) unlockedObj->SetActive(unlocked);
    if (notUnlockedObj) notUnlockedObj->SetActive(!unlocked);
    if (unlocked) {
        if (eventsItem) {
            eventsItem->RefreshBoxState();
            eventsItem->CacheCurDayMapAsset();
        }
        return;
    }
    if (engine::Text* text = notUnlockCopywriting.get()) {
        // The level name is already in the text at this point, so the whole sentence is prepared
        // for display in one go. The flag below is written on every refresh, which also resets it
        // after a change back to a left-to-right language.
        text->text = ILUtil::PrepareForDisplay(LockedText());
        text->rightToLeftPrepared = ILUtil::CurrentIsRTLLanguage();
    }
}

std::string EventFragmentView::LockedText() const {
    // The required number counts from 1, the catalogue from 0. For 5 required levels the index is
    // 4 and the text names that entry, or says "5" when the catalogue has none there.
    const int index = EventsRemoteConfig::Current().number_of_levels_required_to_unlock_the_events - 1;
    std::string name;
    auto catalogue = GameGlobalData::Instance().GetLevelConfig<OneTypesLevelConfig>(ELevelType::Find_It);
    if (const LevelData* level = catalogue ? catalogue->GetLevelData(index) : nullptr) {
        name = catalogue->GetLevelNameText(*level);
    } else {
        // No such level in the catalogue: the level by its number.
        name = std::to_string(index + 1);
    }
    std::string text = ILUtil::TranslateLogical(kNotUnlockKey);
    static constexpr std::string_view kPlaceholder = "{map id}";
    // Replaces the first placeholder only; a translation without one is returned unchanged.
    if (const std::size_t at = text.find(kPlaceholder); at != std::string::npos) text.replace(at, kPlaceholder.size(), name);
    return text;
}

void EventFragmentView::BindFields(EventFragmentView& view, engine::FieldVisitor& fields) {
    fields.Ref("notUnlockedObj", view.notUnlockedObj);
    fields.Ref("unlockedObj", view.unlockedObj);
    fields.Ref("notUnlockCopywriting", view.notUnlockCopywriting);
    fields.Ref("eventsItem", view.eventsItem);
}

// --- StoreFragmentView ---

void StoreFragmentView::OnInitView(ViewBase* parentView) {
    ViewFragment::OnInitView(parentView);
    // The flag keeps a repeated OnInitView from adding a second listener, which would update the
    // rows twice for each language change.
    if (!_listening) {
        EventMgr::Instance().AddListener<EventChangeLanguage>({this, &StoreFragmentView::OnLanguageChange});
        _listening = true;
    }
    auto store = MainStoreShowConfig::Instance();
    // Without the store configuration the rows stay as the template has them, but the language
    // listener is already in place.
    if (!store) return;
    for (const StoreProductCategory& category : store->categorys) {
        // Magnifier goes to the hint row and every other props type to the hourglass row. Two
        // categories that land on the same row both initialise it, the later one last.
        ProductCategoryView* row = category.propsType == PropsType::Magnifier ? hintProds.get() : hourglassProds.get();
        if (row == nullptr) continue;
        row->InitView(category, true);
        // A row is switched on only when the configuration has a category for it; otherwise its
        // active state is left alone.
        row->gameObject()->SetActive(true);
    }
}

void StoreFragmentView::OnShow() {
    SetCurrentScreen();
    if (hintProds) hintProds->ShowRefresh();
    if (hourglassProds) hourglassProds->ShowRefresh();
}

void StoreFragmentView::SetCurrentScreen() { Analytics::SetCurrentScreen(screenName, className); }

// Initialised rows do not pick up a new language by themselves here; this passes the change on to
// both, whether or not the store tab is the one showing.
void StoreFragmentView::OnLanguageChange(const EventChangeLanguage& /*e*/) {
    if (hintProds) hintProds->OnLanguageUpdate();
    if (hourglassProds) hourglassProds->OnLanguageUpdate();
}

void StoreFragmentView::OnDestroy() {
    // The object and method must be the same pair that OnInitView registered. Left in place, the
    // listener would point at a destroyed page at the next language change.
    if (_listening) EventMgr::Instance().RemoveListener<EventChangeLanguage>({this, &StoreFragmentView::OnLanguageChange});
    _listening = false;
}

void StoreFragmentView::BindFields(StoreFragmentView& view, engine::FieldVisitor& fields) {
    fields.Ref("hintProds", view.hintProds);
    fields.Ref("hourglassProds", view.hourglassProds);
}

}  // namespace ph
