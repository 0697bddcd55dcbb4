/*
 * Picks the next home popup by walking a sorted table and skipping classes that are already
 * recorded or not ready. A request enters through TryShowView, which first renews the day's list
 * and then calls TryFrom; the view manager's callbacks either record the class or resume the walk
 * behind it. A popup that closes goes through TryShowViewAfter, and Update holds that request
 * until the view has left the stack. The PopupWindowsBaseView methods at the end connect the
 * popups to this queue.
 */
#include "framework/views/PopupWindowsMgr.h"

#include <algorithm>
#include <exception>

#include "engine/core/Clock.h"
#include "framework/core/GameLog.h"
#include "framework/storage/NativeDataManager.h"
#include "framework/views/PopupWindowsBaseView.h"
#include "framework/views/ViewMgr.h"
#include "services/cloud/FirebaseUtil.h"

namespace ph {
namespace {

bool Contains(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

bool SameDay(const engine::DateTime& a, const engine::DateTime& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day;
}

}  // namespace

// A function-local static is built on first call, so the table can be set before a manager
// instance exists.
std::vector<PopupWindowsMgr::PopupClass>& PopupWindowsMgr::Table() {
    static std::vector<PopupClass> table;
    return table;
}

void PopupWindowsMgr::SetPopupTable(std::vector<PopupClass> classes) {
    // Stability matters for equal orders: A(Third), B(First), C(Third) becomes B, A, C.
    std::stable_sort(classes.begin(), classes.end(), [](const PopupClass& a, const PopupClass& b) {
        return static_cast<int>(a.attribute.ShowOrder) < static_cast<int>(b.attribute.ShowOrder);
    });
    Table() = std::move(classes);
}

const std::vector<PopupWindowsMgr::PopupClass>& PopupWindowsMgr::PopupTable() { return Table(); }

PopupWindowData& PopupWindowsMgr::Record() {
    if (!popupWindowData) popupWindowData = NativeDataManager::GetNativeData<PopupWindowData>("PopupWindowData");
    return *popupWindowData;
}

const PopupWindowData& PopupWindowsMgr::Data() { return Record(); }

// Compares for equality, not for later, so a clock set back to an earlier date also empties the
// list. A new record carries year 1 and is therefore stamped with today on its first check.
void PopupWindowsMgr::CheckDay() {
    PopupWindowData& data = Record();
    const engine::DateTime today = engine::Clock::Current().LocalNow();
    if (SameDay(today, data.SaveData)) return;
    data.TheDataShowViewName.clear();
    data.SaveData = today;
    data.Save(true);
}

void PopupWindowsMgr::TryShowViewIfAny() {
    if (PopupWindowsMgr* mgr = Instance()) mgr->TryShowView();
}

void PopupWindowsMgr::TryShowView() {
    CheckDay();
    TryFrom(0);
}

void PopupWindowsMgr::TryFrom(std::size_t start) {
    // A copy: a readiness test or a show may change the table.
    const std::vector<PopupClass> table = Table();
    for (std::size_t i = start; i < table.size(); ++i) {
        const PopupClass& c = table[i];
        // A class with rule None skips both lists and is limited by its readiness test alone.
        if (c.attribute.TypePopup != ShowTypePopup::None &&
            (Contains(showTypeName, c.className) || Contains(Record().TheDataShowViewName, c.className)))
            continue;
        // Calling an empty std::function would throw and be reported as a failure; a class without
        // a test is passed over quietly instead.
        if (!c.isReady) continue;
        bool ready = false;
        try {
            ready = c.isReady();
        } catch (const std::exception& e) {
            // The game log and the crash reporter.
            FirebaseUtil::LogException(e, "PopupWindowsMgr: " + c.className + ".IsReady failed");
            continue;
        }
        if (!ready) continue;
        ViewMgr* views = ViewMgr::Instance();
        // Nothing has been recorded yet, so a later request can offer the same class again.
        if (views == nullptr) return;
        // Recorded once the view has opened; a view that cannot open hands on to the next class.
        engine::Ref<PopupWindowsMgr> self(this);
        // With classes at 0, 1 and 2, if class 1 is ready but fails to open, the failure callback
        // resumes at 2. Classes 0 and 1 are not tested again in this request.
        const std::size_t next = i + 1;
        views->ShowViewByName(
            c.className, [self, c](ViewBase*) {
                if (self) self->RecordShown(c);
            },
            nullptr, {},
            [self, next, name = c.className](const ViewShowFailure& failure) {
                if (!self) return;
                GameLog::LogError("PopupWindowsMgr: " + name + " did not open (" + failure.Describe() +
                                  "); the next popup is tried");
                self->TryFrom(next);
            });
        // The walk stops as soon as one view is requested; only the failure callback continues it.
        return;
    }
}

void PopupWindowsMgr::RecordShown(const PopupClass& c) {
    switch (c.attribute.TypePopup) {
        case ShowTypePopup::EveryDay:
            // MarkView may have recorded the class already; the test avoids a duplicate entry and
            // a needless save.
            if (!Contains(Record().TheDataShowViewName, c.className)) {
                Record().TheDataShowViewName.push_back(c.className);
                Record().Save(true);
            }
            break;
        case ShowTypePopup::EveryTime:
            if (!Contains(showTypeName, c.className)) showTypeName.push_back(c.className);
            break;
        case ShowTypePopup::None:
            break;
    }
}

void PopupWindowsMgr::MarkView(const std::string& className) {
    // The mark is today's: a list of an earlier day goes first.
    CheckDay();
    // Marking goes through RecordShown, so it follows the same rule as a real showing.
    for (const PopupClass& c : Table()) {
        if (c.className == className) {
            RecordShown(c);
            return;
        }
    }
    GameLog::LogError("PopupWindowsMgr: no home popup is named " + className);
}

void PopupWindowsMgr::TryShowViewAfter(ViewBase* closing) {
    // One request can wait at a time: a second call replaces the view waited for.
    _waitingFor = engine::Ref<ViewBase>(closing);
    _requestWaiting = true;
    // Checking right away lets a view that is already off the stack lead to the next popup without
    // waiting for a frame.
    Update();
}

void PopupWindowsMgr::Update() {
    if (!_requestWaiting) return;
    // A null here means the view is gone or none was given, and the request goes ahead. That is
    // why _requestWaiting is kept apart from the reference.
    if (ViewBase* closing = _waitingFor.get()) {
        ViewMgr* views = ViewMgr::Instance();
        if (views != nullptr) {
            const auto stack = views->ShownViewStack();
            if (std::find(stack.begin(), stack.end(), closing) != stack.end()) return;
        }
    }
    // Cleared before TryShowView, so that a new request made during that call is not wiped out
    // afterwards.
    _requestWaiting = false;
    _waitingFor.reset();
    TryShowView();
}

// --- PopupWindowsBaseView ---

void PopupWindowsBaseView::OnShow(const ViewArgs& datas) {
    if (datas.size() != 3) return;
    // The cast needs an exact bool: an int 1 gives null and takes the logging branch.
    if (const bool* flag = std::any_cast<bool>(&datas[0])) {
        IsPopupShow = *flag;
    } else {
        GameLog::LogError(std::string("PopupWindowsBaseView: the first value is not a bool (") + datas[0].type().name() +
                          "); IsPopupShow stays as it was");
    }
}

void PopupWindowsBaseView::ShowNextView() {
    if (PopupWindowsMgr* mgr = PopupWindowsMgr::Instance()) mgr->TryShowViewAfter(this);
}

}  // namespace ph
