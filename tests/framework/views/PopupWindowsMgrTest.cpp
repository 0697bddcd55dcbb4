#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/core/TypeName.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Prefab.h"
#include "framework/storage/NativeDataManager.h"
#include "framework/views/PopupWindowsBaseView.h"
#include "framework/views/PopupWindowsMgr.h"
#include "framework/views/ViewsFixture.h"

namespace ph::views_test {
namespace {

// Home popups for the queue: they open and close at once, note their shows, and ask for the next
// popup when they close.
class TestHomePopup : public PopupWindowsBaseView {
public:
    std::string ViewName() const override { return ClassName(); }
    EViewLayer ViewLayer() const override { return EViewLayer::PopLayer; }
    EViewShow ViewShow() const override { return EViewShow::None; }
    EViewClose ViewClose() const override { return EViewClose::None; }

    static inline std::vector<std::string> shows;

protected:
    void OnShow(const ViewArgs& datas) override {
        PopupWindowsBaseView::OnShow(datas);
        shows.push_back(ClassName());
    }
    void OnClose() override {
        PopupWindowsBaseView::OnClose();
        ShowNextView();
    }
};

#define PH_HOME_POPUP(Name)                                                           \
    class Name final : public TestHomePopup {                                         \
    public:                                                                           \
        static ViewAttribute GetViewAttribute() { return {"HomePopupTest/" #Name, false}; } \
        std::string ClassName() const override { return #Name; }                      \
    }
PH_HOME_POPUP(CoinsPopup);
PH_HOME_POPUP(PicturePopup);
PH_HOME_POPUP(EventPopup);
PH_HOME_POPUP(OncePopup);
#undef PH_HOME_POPUP

using Strings = std::vector<std::string>;

class PopupWindowsMgrTest : public ViewsFixture {
protected:
    PopupWindowsMgrTest() : foundClasses_(ViewMgr::Registry()), foundLoader_(ViewMgr::GetTemplateLoader()),
                            foundTable_(PopupWindowsMgr::PopupTable()) {
        TestHomePopup::shows.clear();
        Add<CoinsPopup>();
        Add<PicturePopup>();
        Add<EventPopup>();
        Add<OncePopup>();
        ViewMgr::SetTemplateLoader([this](const std::string& key, auto done) {
            const std::string prefix = "HomePopupTest/";
            if (key.rfind(prefix, 0) != 0) return foundLoader_(key, std::move(done));
            const std::string name = key.substr(prefix.size());
            if (missing.count(name) != 0) return done(nullptr);
            auto prefab = std::make_shared<engine::Prefab>();
            prefab->name = name;
            prefab->tree = {{"name", name}, {"transform", {{"type", "RectTransform"}}}};
            prefab->tree["components"] = nlohmann::json::array({{{"type", "HomePopupTest." + name}}});
            done(prefab);
        });
        // Listed out of order: the queue sorts by ShowOrder, equal orders kept as listed.
        PopupWindowsMgr::SetPopupTable({
            {"EventPopup", {EViewShowOrder::Third, ShowTypePopup::EveryDay}, Ready("EventPopup")},
            {"CoinsPopup", {EViewShowOrder::First, ShowTypePopup::None}, Ready("CoinsPopup")},
            {"OncePopup", {EViewShowOrder::First, ShowTypePopup::EveryTime}, Ready("OncePopup")},
            {"PicturePopup", {EViewShowOrder::Second, ShowTypePopup::None}, Ready("PicturePopup")},
        });
        clock->SetUtc({2026, 3, 10, 9, 0, 0, 0});
    }
    ~PopupWindowsMgrTest() override {
        PopupWindowsMgr::DestroyInstance();
        PopupWindowsMgr::SetPopupTable(foundTable_);
        ViewMgr::SetRegistryForTests(foundClasses_);
        ViewMgr::SetTemplateLoader(foundLoader_);
    }

    std::function<bool()> Ready(const std::string& name) {
        return [this, name] {
            asked.push_back(name);
            if (throwing.count(name) != 0) throw std::runtime_error("no data for " + name);
            return ready[name];
        };
    }
    template <typename T>
    static void Add() {
        engine::ComponentRegistry::Instance().Register<T>("HomePopupTest." + engine::TypeName<T>());
        ViewMgr::RegisterViewClass<T>();
    }
    static PopupWindowsMgr& Queue() { return *PopupWindowsMgr::Instance(); }
    // Asks for a popup; returns what showed.
    Strings Request() {
        TestHomePopup::shows.clear();
        asked.clear();
        Queue().TryShowView();
        Frames(1);
        return TestHomePopup::shows;
    }
    // Closes the shown popup of that class and lets the next one come.
    Strings CloseShown(const std::string& name) {
        TestHomePopup::shows.clear();
        for (ViewBase* view : mgr->LoadedViews())
            if (view->ClassName() == name && view->IsActived()) view->CloseSelf();
        Frames(2);
        return TestHomePopup::shows;
    }
    void CloseAll() {
        for (ViewBase* view : mgr->LoadedViews())
            if (dynamic_cast<TestHomePopup*>(view) && view->IsActived()) view->CloseSelf();
        PopupWindowsMgr::DestroyInstance();  // its request after the closes goes with it
        Frames(1);
    }
    // A new run: a new queue and the records read again from their files.
    void Restart() {
        CloseAll();
        NativeDataManager::ResetForTests();
    }

    std::map<std::string, bool> ready;
    std::map<std::string, bool> throwing;
    std::map<std::string, bool> missing;
    Strings asked;
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>(0, 0, "UTC");
    engine::ScopedClock clockGuard{clock};

private:
    std::vector<ViewMgr::ViewClass> foundClasses_;
    ViewMgr::TemplateLoader foundLoader_;
    std::vector<PopupWindowsMgr::PopupClass> foundTable_;
};

// The table in ShowOrder, equal orders as listed; one popup per request, the first ready one; with
// none ready nothing shows and nothing is recorded; a None popup is offered again and again.
TEST_F(PopupWindowsMgrTest, OnePopupPerRequestInAStableOrderAndNoneIsOfferedAgain) {
    Strings order;
    for (const auto& c : PopupWindowsMgr::PopupTable()) order.push_back(c.className);
    EXPECT_EQ(order, (Strings{"CoinsPopup", "OncePopup", "PicturePopup", "EventPopup"}));

    EXPECT_EQ(Request(), Strings{});
    EXPECT_EQ(asked, order) << "every class asked, in order";
    EXPECT_TRUE(Queue().ShownThisRun().empty());
    EXPECT_TRUE(Queue().Data().TheDataShowViewName.empty());

    ready = {{"CoinsPopup", true}, {"PicturePopup", true}};
    EXPECT_EQ(Request(), Strings{"CoinsPopup"});
    EXPECT_EQ(asked, Strings{"CoinsPopup"}) << "one popup per request";
    EXPECT_EQ(CloseShown("CoinsPopup"), Strings{"CoinsPopup"}) << "None: offered again";
    ready["CoinsPopup"] = false;
    EXPECT_EQ(CloseShown("CoinsPopup"), Strings{"PicturePopup"});
    EXPECT_TRUE(Queue().ShownThisRun().empty());
}

// An EveryTime popup shows once a run even while it stays ready, and again after a restart the
// same day; MarkView counts as a show.
TEST_F(PopupWindowsMgrTest, EveryTimeShowsOnceARun) {
    ready = {{"OncePopup", true}};
    EXPECT_EQ(Request(), Strings{"OncePopup"});
    EXPECT_EQ(Queue().ShownThisRun(), Strings{"OncePopup"});
    EXPECT_EQ(CloseShown("OncePopup"), Strings{});
    EXPECT_EQ(Request(), Strings{});
    Restart();
    EXPECT_EQ(Request(), Strings{"OncePopup"});
    Restart();
    Queue().MarkView<OncePopup>();
    EXPECT_EQ(Request(), Strings{});
    console.ExpectError("PopupWindowsMgr: no home popup is named Unknown");
    Queue().MarkView("Unknown");
}

// An EveryDay popup shows once a local calendar day, across restarts (the record "PopupWindowData"
// keeps the day's list), and again on the next local day; the day is the local one, not UTC's.
TEST_F(PopupWindowsMgrTest, EveryDayShowsOnceALocalDayAcrossRestarts) {
    clock->SetUtcOffset(-5 * 3600);                 // local 04:00 on March 10
    ready = {{"EventPopup", true}};
    EXPECT_EQ(Request(), Strings{"EventPopup"});
    EXPECT_EQ(Queue().Data().TheDataShowViewName, Strings{"EventPopup"});
    Restart();
    EXPECT_EQ(Request(), Strings{}) << "the same day after a restart";
    clock->SetUtc({2026, 3, 11, 4, 30, 0, 0});      // 23:30 local, still March 10
    Restart();
    EXPECT_EQ(Request(), Strings{});
    clock->SetUtc({2026, 3, 11, 5, 30, 0, 0});      // 00:30 local on March 11
    EXPECT_EQ(Request(), Strings{"EventPopup"}) << "a new local day";
    const PopupWindowData& data = Queue().Data();
    EXPECT_EQ(data.SaveData.day, 11);
    EXPECT_EQ(data.SaveData.hour, 0);
    // MarkView records the day's show at once, in the file.
    Restart();
    clock->SetUtc({2026, 3, 12, 12, 0, 0, 0});
    Queue().MarkView<EventPopup>();
    Restart();
    EXPECT_EQ(Request(), Strings{});
}

// A readiness test that throws is reported and passed over; a view that cannot open is logged, not
// recorded, and the request goes on to the next ready class.
TEST_F(PopupWindowsMgrTest, AThrowingTestAndAViewThatCannotOpenGiveWayToTheNext) {
    ready = {{"CoinsPopup", true}, {"OncePopup", true}, {"EventPopup", true}};
    throwing = {{"CoinsPopup", true}};
    missing = {{"OncePopup", true}};
    console.ExpectError("PopupWindowsMgr: CoinsPopup.IsReady failed");
    console.ExpectError("no data for CoinsPopup");
    console.ExpectError("ViewMgr: OncePopup界面资源加载异常");
    console.ExpectError("PopupWindowsMgr: OncePopup did not open (OncePopup: template HomePopupTest/OncePopup is missing); the next popup is tried");
    EXPECT_EQ(Request(), Strings{"EventPopup"});
    EXPECT_TRUE(Queue().ShownThisRun().empty()) << "the popup that did not open is not recorded";
    EXPECT_EQ(Queue().Data().TheDataShowViewName, Strings{"EventPopup"});
}

// The next popup is asked for once the closing one has left the view stack: a readiness test that
// wants no popup on top sees none.
TEST_F(PopupWindowsMgrTest, TheNextPopupIsAskedForOnceTheClosingOneHasLeftTheStack) {
    ready = {{"CoinsPopup", true}};
    std::vector<std::string> topWhenAsked;
    PopupWindowsMgr::SetPopupTable({
        {"CoinsPopup", {EViewShowOrder::First, ShowTypePopup::EveryTime}, Ready("CoinsPopup")},
        {"PicturePopup", {EViewShowOrder::Second, ShowTypePopup::None},
         [&] {
             ViewBase* top = ViewMgr::GetTopView();
             topWhenAsked.push_back(top ? top->ClassName() : "none");
             return top == nullptr;
         }},
    });
    EXPECT_EQ(Request(), Strings{"CoinsPopup"});
    topWhenAsked.clear();
    EXPECT_EQ(CloseShown("CoinsPopup"), Strings{"PicturePopup"});
    EXPECT_EQ(topWhenAsked, Strings{"none"});
}

}  // namespace
}  // namespace ph::views_test
