#pragma once
// The home popup queue: which announcement popup (subscription coins, a new picture, a new daily
// event) the home screen shows next. Each popup class has a place in a fixed order, a rule for how
// often it may appear (whenever ready, once a run, once a local calendar day across runs) and a
// readiness test; TryShowView shows the first class, in order, that may and wants to appear, at
// most one per request. The home screen asks at every show and tab change; each popup asks again
// once it has closed (PopupWindowsBaseView::ShowNextView), so ready popups follow one another.
//
// The classes come from one table (SetPopupTable: class name, attribute, readiness test) instead of
// a search of the program; the table is kept in a stable order of ShowOrder. A popup counts as
// shown (the day's list, the run's list) only once its view has opened: a view that fails to open
// is logged, not recorded, and the request goes on to the next ready class. A readiness test that
// throws is reported and that class passed over.
//
// A scene singleton that makes its own object when none is in the scene and lives for the whole
// run; it owns the run's list and the day's record "PopupWindowData". Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/objects/Object.h"
#include "framework/core/MonoSingleton.h"
#include "framework/storage/NativeDataBase.h"

namespace ph {

class ViewBase;

enum class EViewShowOrder { First = 0, Second = 1, Third = 2 };

// How often a popup may appear.
enum class ShowTypePopup {
    None = 0,       // whenever its readiness test passes
    EveryTime = 1,  // at most once per run of the app
    EveryDay = 2,   // at most once per local calendar day, across runs
};

// The declaration every home popup class carries.
struct PopupWindowsAttribute {
    EViewShowOrder ShowOrder = EViewShowOrder::First;
    ShowTypePopup TypePopup = ShowTypePopup::None;
};

// The local record "PopupWindowData": the day to which the list belongs and the EveryDay popups
// shown on it.
class PopupWindowData : public NativeDataBase<PopupWindowData> {
public:
    // The local day of the list; the earliest date for a new record.
    engine::DateTime SaveData{1, 1, 1, 0, 0, 0, 0, engine::DateTimeKind::Local};
    // Class names of the EveryDay popups shown on that day.
    std::vector<std::string> TheDataShowViewName;

    template <typename V>
    void Fields(V& v) {
        v("SaveData", SaveData);
        v("TheDataShowViewName", TheDataShowViewName);
    }
};

class PopupWindowsMgr : public MonoSingleton<PopupWindowsMgr> {
public:
    static MonoSingletonAttribute SingletonAttribute() {
        return {{EMonoSingletonType::ExitsInScene, EMonoSingletonType::CreateOnNewObject}, false};
    }

    // One popup class of the table.
    struct PopupClass {
        // The view class, as registered with the view manager.
        std::string className;
        PopupWindowsAttribute attribute;
        // Whether the popup wants to appear now; none: never offered.
        std::function<bool()> isReady;
    };

    // Replaces the table; kept in ascending ShowOrder, equal orders in the given order.
    static void SetPopupTable(std::vector<PopupClass> classes);
    static const std::vector<PopupClass>& PopupTable();

    // Shows the first popup, in order, that may and wants to appear now, if any.
    void TryShowView();
    // TryShowView on the instance (made when there is none).
    static void TryShowViewIfAny();
    // Asks for the next popup once `closing` has left the shown-view stack (at once when it is not
    // in it), so that readiness tests that look at the top view do not see it.
    void TryShowViewAfter(ViewBase* closing);
    // Records a popup class as shown without showing it: EveryDay in the day's list (saved at
    // once), EveryTime in the run's list, None nothing. An unknown class name is logged.
    void MarkView(const std::string& className);
    template <typename T>
    void MarkView() {
        MarkView(engine::TypeName<T>());
    }

    // The run's list and the day's record.
    const std::vector<std::string>& ShownThisRun() const { return showTypeName; }
    const PopupWindowData& Data();

protected:
    void Update() override;

private:
    // Loads the day's record on first use.
    PopupWindowData& Record();
    // Starts the day's list anew when the local date is not the record's.
    void CheckDay();
    // Tries the classes from `start` on, in order; shows the first that may and wants to appear.
    void TryFrom(std::size_t start);
    // Records a class as shown by its rule.
    void RecordShown(const PopupClass& c);
    static std::vector<PopupClass>& Table();

    // Class names of the EveryTime popups shown in this run.
    std::vector<std::string> showTypeName;
    // The day's record; null until first used.
    std::shared_ptr<PopupWindowData> popupWindowData;
    // A closing popup whose removal from the view stack the next request waits for.
    engine::Ref<ViewBase> _waitingFor;
    // Whether a request waits for _waitingFor.
    bool _requestWaiting = false;
};

}  // namespace ph
