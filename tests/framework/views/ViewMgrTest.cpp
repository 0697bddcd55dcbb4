/*
 * Drives a view manager through shows, closes, pre-loads and failures in a stepped frame loop. Two
 * popup classes made from one class template count their lifecycle calls, while the fixture's
 * template loader can answer at once, late, with nothing, or with a template that has no view
 * component. The class registry, the loader and the views' switches are static, so the fixture
 * constructor sets them anew for each test. A test picks its switches first, then builds the
 * manager, because building it already starts the pre-loads. It then steps frames until the
 * animations end and compares the stack size, counters, load requests and reported screens.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/data/ComponentRegistry.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ViewLayers.h"
#include "framework/views/ViewMgr.h"
#include "game/state/GameQuality.h"
#include "services/analytics/Analytics.h"
#include "support/EngineTest.h"

namespace ph {

// Test views: a kept popup, a destroyed one, and one pre-loaded.
struct ViewCounts {
    // Counted per view class, not per instance: a class whose view is destroyed and made again
    // adds to the same numbers, which is how a test tells reuse (1 init) from remaking (2 inits).
    int inits = 0;
    int shows = 0;
    int closes = 0;
};

// Each N is a class of its own with its own set of static members, so ViewA and ViewB are
// registered, switched and counted separately. The switches are static so that a test can set them
// before an instance exists.
template <int N>
class TestView : public ViewBase {
public:
    static inline ViewCounts counts;
    // ViewShow() and its neighbours read these switches at the moment of the call, so a change
    // also reaches an instance that was made earlier. The pre-load flag is the exception, as it is
    // taken at registration.
    static inline EViewShow show = EViewShow::Scale;
    static inline EViewClose close = EViewClose::Scale;
    static inline bool keep = true;
    static inline bool preCache = false;
    static ViewAttribute GetViewAttribute() { return {"Views/TestView" + std::to_string(N), preCache}; }

    std::string ClassName() const override { return "TestView" + std::to_string(N); }
    std::string ViewName() const override { return "test_view_" + std::to_string(N); }
    EViewLayer ViewLayer() const override { return EViewLayer::PopLayer; }
    EViewShow ViewShow() const override { return show; }
    EViewClose ViewClose() const override { return close; }
    bool DontDestroy() const override { return keep; }

protected:
    void OnInitView() override { ++counts.inits; }
    void OnShow(const ViewArgs&) override { ++counts.shows; }
    void OnClose() override { ++counts.closes; }
};

using ViewA = TestView<1>;
using ViewB = TestView<2>;

namespace {

// Templates by key, built from JSON; a key not in the table fails. A broken template carries no
// view component.
std::shared_ptr<const engine::Prefab> TemplateOf(const std::string& key, bool broken = false) {
    // Only "Views/TestView1" and "Views/TestView2" have a template; these are the keys that
    // GetViewAttribute() builds for N = 1 and N = 2.
    for (int n : {1, 2}) {
        if (key == "Views/TestView" + std::to_string(n)) {
            auto p = std::make_shared<engine::Prefab>();
            p->name = "TestView" + std::to_string(n);
            // The component's "type" must equal the name the fixture registers with the
            // ComponentRegistry, here "TestView1" or "TestView2". With an empty component list the
            // object can still be built, but it has no view on it.
            p->tree = {
                {"name", p->name},
                {"transform", {{"type", "RectTransform"}, {"sizeDelta", {{"x", 400}, {"y", 300}}}}},
                {"components", broken ? nlohmann::json::array() : nlohmann::json{{{"type", p->name}}}}};
            return p;
        }
    }
    // Null is the loader's answer for a missing template, the same one that failLoads gives.
    return nullptr;
}

class ViewMgrTest : public test_support::EngineTest {
protected:
    ViewMgrTest() {
        // Animations run on the player's frames, so a show or close makes progress only while a
        // test calls Frames().
        engine::TweenManager::Install(player);
        input.Install(player, false);
        auto& reg = engine::ComponentRegistry::Instance();
        reg.Register<ViewA>("TestView1");
        reg.Register<ViewB>("TestView2");
        // The counters are static and would otherwise carry over from the test that ran before in
        // the same process.
        for (ViewCounts* c : {&ViewA::counts, &ViewB::counts}) *c = {};
        ViewA::keep = ViewB::keep = true;
        ViewA::preCache = ViewB::preCache = false;  // before registering: the registry keeps the flag
        // Only this test's classes: other tests in the same process register the framework's views.
        ViewMgr::ClearRegistryForTests();
        ViewMgr::RegisterViewClass<ViewA>();
        ViewMgr::RegisterViewClass<ViewB>();
        ViewA::show = ViewB::show = EViewShow::Scale;
        ViewA::close = ViewB::close = EViewClose::Scale;
        ViewMgr::disableBack = false;
        ViewMgr::SetTemplateLoader([this](const std::string& key, auto done) {
            // Counted when the request is made, before it is answered, so failed and waiting
            // requests are included.
            ++loads;
            if (deferLoads) {
                // Key and callback are copied because the request outlives this call. failLoads
                // and brokenLoads are read only when the entry is run, so a test can decide the
                // outcome after the request was queued.
                waiting.push_back(
                    [this, key, done] { done(failLoads ? nullptr : TemplateOf(key, brokenLoads)); });
            } else {
                done(failLoads ? nullptr : TemplateOf(key, brokenLoads));
            }
        });
        // Any pre-loading in the tests needs a tier other than LOW, which skips it; tests that
        // care set their own tier before Make().
        GameQuality::SetQuality(EGameQuality::MEDIUM);
        Analytics::ClearRecordedCalls();
    }
    // The quality tier is static state, so it is put back for whichever test runs next.
    ~ViewMgrTest() override { GameQuality::ResetForTests(); }

    // Builds the scene and a ready manager. The layers are attached before InitViewMgr(), which
    // sends the first pre-load request before it returns: with deferred loads, one entry is
    // waiting as soon as Make() is done. Registrations, the quality tier and the load switches
    // therefore have to be set before this call.
    ViewMgr* Make() {
        engine::ViewLayers* layers = engine::ViewLayers::Build();
        auto* mgr = engine::GameObject::Create("ViewRoot")->AddComponent<ViewMgr>();
        mgr->AttachLayers(*layers);
        EXPECT_EQ(ViewMgr::Instance(), mgr);
        mgr->InitViewMgr();
        return mgr;
    }
    void Back() {
        // The key has to be down during a frame for the press to be noticed; it is released
        // afterwards so that it does not stay held for the rest of the test.
        engine::Input::InjectKey(engine::KeyCode::Escape, true);
        Frames(1);
        engine::Input::InjectKey(engine::KeyCode::Escape, false);
    }
    // Instances of a view class in the scene, parked or not.
    template <typename T>
    static std::size_t Instances() {
        return engine::FindObjectsOfType<T>(true).size();
    }
    // The screen names given to analytics so far, in order. The calls were cleared in the
    // constructor, so the list starts with this test's first show.
    std::vector<std::string> Screens() const {
        std::vector<std::string> out;
        for (const auto& c : Analytics::RecordedCalls()) {
            if (c.name == "SetCurrentScreen") out.push_back(c.args[0]);
        }
        return out;
    }

    engine::InputSystem input;
    // Requests made to the loader, whatever their outcome. An unchanged number after a show proves
    // that an instance or a running request was reused.
    int loads = 0;
    bool failLoads = false;
    // Templates load without their view component.
    bool brokenLoads = false;
    bool deferLoads = false;
    // Deferred answers in the order of their requests. Running an entry does not remove it, so the
    // size is the number of deferred requests so far and an index stays valid for the whole test.
    std::vector<std::function<void()>> waiting;
};

TEST_F(ViewMgrTest, TheBackKeyClosesTheTopViewAndTheNextOneIsReported) {
    ViewMgr* mgr = Make();
    mgr->ShowView<ViewA>();
    mgr->ShowView<ViewB>();
    // The stack changes at the show call itself, so the new top is visible before any frame has
    // run.
    EXPECT_EQ(ViewMgr::GetTopView(), mgr->GetView<ViewB>());
    Frames(40);  // both shows done
    Back();
    Frames(40);
    EXPECT_FALSE(mgr->IsViewShow<ViewB>());
    EXPECT_TRUE(mgr->IsViewShow<ViewA>());
    EXPECT_EQ(ViewMgr::GetTopView(), mgr->GetView<ViewA>());
    // The third entry comes from the close: when B leaves, A is on top again and is reported a
    // second time, although nobody showed it anew.
    EXPECT_EQ(Screens(), (std::vector<std::string>{"test_view_1", "test_view_2", "test_view_1"}));

    // A is the only view left and would be the one to close, so its staying open shows that the
    // switch blocks the key.
    ViewMgr::disableBack = true;
    Back();
    Frames(40);
    EXPECT_TRUE(mgr->IsViewShow<ViewA>());
}

// Closing a view that is not on top leaves its stack entry in place until the views above it are
// gone.
TEST_F(ViewMgrTest, AViewClosedUnderAnotherLeavesWithIt) {
    ViewMgr* mgr = Make();
    mgr->ShowView<ViewA>();
    mgr->ShowView<ViewB>();
    Frames(40);
    mgr->CloseView<ViewA>();
    Frames(40);
    // A is closed, but B still lies above it, so both entries remain. Closing B then removes B's
    // entry and the leftover one of A, and the size goes from 2 straight to 0.
    EXPECT_EQ(mgr->StackSize(), 2u);
    mgr->CloseView<ViewB>();
    Frames(40);
    EXPECT_EQ(mgr->StackSize(), 0u);
    EXPECT_EQ(ViewMgr::GetTopView(), nullptr);
}

TEST_F(ViewMgrTest, KeptViewsAreReusedAndOthersMadeAnewAtEveryShow) {
    // A is now destroyed on close while B is still kept, so one run compares both kinds.
    ViewA::keep = false;
    ViewMgr* mgr = Make();
    for (int i = 0; i < 2; ++i) {
        mgr->ShowView<ViewA>();
        mgr->ShowView<ViewB>();
        Frames(40);
        // B was shown last and is on top, so it is closed first; each close then takes its own
        // entry off at once.
        mgr->CloseView<ViewB>();
        Frames(40);
        mgr->CloseView<ViewA>();
        Frames(40);
        // A closed view that is not kept can no longer be found, while a kept one stays available
        // although it is hidden.
        EXPECT_EQ(mgr->GetView<ViewA>(), nullptr);
        EXPECT_NE(mgr->GetView<ViewB>(), nullptr);
    }
    // Two rounds make A twice. B is made in the first round and shown again in the second, which
    // gives 1 init and 2 shows.
    EXPECT_EQ(ViewA::counts.inits, 2);
    EXPECT_EQ(ViewB::counts.inits, 1);
    EXPECT_EQ(ViewB::counts.shows, 2);
}

TEST_F(ViewMgrTest, PreLoadingWaitsForMarkedViewsExceptOnTheLowTier) {
    ViewA::preCache = true;
    // The constructor registered A with the flag off. Registering it again replaces that entry,
    // and without this the new flag value would not be noticed.
    ViewMgr::RegisterViewClass<ViewA>();
    GameQuality::SetQuality(EGameQuality::LOW);
    ViewMgr* low = Make();
    EXPECT_TRUE(low->IsCacheFinish());
    EXPECT_EQ(loads, 0);
    // The first manager has to be gone before the second is made, since Make() expects the new one
    // to be the instance. The frame lets the destruction happen.
    engine::Destroy(low->gameObject());
    Frames(1);

    GameQuality::SetQuality(EGameQuality::HIGH);
    // Holding the answer back makes the unfinished state observable; an immediate answer could end
    // the pre-load before the test looks.
    deferLoads = true;
    ViewMgr* mgr = Make();
    EXPECT_FALSE(mgr->IsCacheFinish());
    // Frames alone must not finish the pre-load: the single request for A is still unanswered, and
    // B is not marked.
    Frames(2);
    ASSERT_EQ(waiting.size(), 1u);
    waiting[0]();
    Frames(2);
    EXPECT_TRUE(mgr->IsCacheFinish());
    EXPECT_EQ(ViewA::counts.inits, 0);  // parked, not initialised
    // Were the show to ask for the template again, it would now be answered at once and loads
    // would become 2.
    deferLoads = false;
    mgr->ShowView<ViewA>();
    EXPECT_EQ(ViewA::counts.inits, 1);
    EXPECT_EQ(loads, 1);  // the parked instance was used
    // The instance is expected under the name of its class, which need not be the name written in
    // the template.
    EXPECT_EQ(mgr->GetView<ViewA>()->gameObject()->name(), engine::TypeName<ViewA>());
}

TEST_F(ViewMgrTest, AFailedPreLoadStillFinishes) {
    ViewA::preCache = true;
    ViewMgr::RegisterViewClass<ViewA>();
    failLoads = true;
    // Announced before Make(), because the loader answers inside the request and the error is
    // logged while the manager is still being set up.
    console.ExpectError("> ViewMgr pre-load: " + engine::TypeName<ViewA>() + "界面资源加载异常");
    ViewMgr* mgr = Make();
    Frames(3);
    EXPECT_TRUE(mgr->IsCacheFinish());
    // The failure must not be remembered: a later show asks for the template again and gets its
    // view.
    failLoads = false;
    mgr->ShowView<ViewA>();
    EXPECT_NE(mgr->GetView<ViewA>(), nullptr);
}

// Each show style has its own length: at 60 frames a second, 36 frames are 0.6 s, 48 are 0.8 s and
// 18 are 0.3 s.
TEST_F(ViewMgrTest, AnimationsTakeTheirTimeAndCloseRequestsDuringAShowAreIgnored) {
    struct Case {
        EViewShow show;
        int framesToFinish;  // at 60 frames a second
    };
    ViewMgr* mgr = Make();
    for (const Case& c : std::vector<Case>{{EViewShow::Scale, 36}, {EViewShow::Shake, 48}, {EViewShow::Fade, 18}}) {
        ViewA::show = c.show;
        // Without a close animation, CloseView() is done when it returns, so the view can be
        // checked as inactive with no frames in between.
        ViewA::close = EViewClose::None;
        mgr->ShowView<ViewA>();
        ViewBase* v = mgr->GetView<ViewA>();
        // Stops 3 frames before the end, and the 5 frames below go 2 past it. For Scale that is
        // frame 33, still playing, and frame 38, finished, so the length is checked to within a
        // few frames.
        Frames(c.framesToFinish - 3);
        EXPECT_TRUE(v->IsPlayingAnimation()) << static_cast<int>(c.show);
        mgr->CloseView<ViewA>();  // ignored while showing
        Frames(5);
        EXPECT_FALSE(v->IsPlayingAnimation()) << static_cast<int>(c.show);
        // The early close request was dropped, not postponed: the view is still open once its show
        // has ended, and it accepts input.
        EXPECT_TRUE(v->IsActived());
        EXPECT_TRUE(v->ViewCanvasGroup()->interactable);
        mgr->CloseView<ViewA>();
        EXPECT_FALSE(v->IsActived());
    }
}

TEST_F(ViewMgrTest, TheCloseActionRunsOnceBeforeRemovalAndAnIgnoredShowKeepsIt) {
    // With a destroyed view, a close action that ran after the removal would find no view and
    // record "late".
    ViewA::keep = false;
    ViewMgr* mgr = Make();
    std::vector<std::string> order;
    mgr->ShowView<ViewA>([&] { order.push_back(mgr->GetView<ViewA>() ? "action, view still there" : "late"); });
    Frames(40);
    // The view ignores this show, and the action given with it must not take the place of the
    // first one, or "replacement" would be recorded on close.
    mgr->ShowView<ViewA>([&] { order.push_back("replacement"); });  // ignored: already shown
    mgr->CloseView<ViewA>();
    Frames(40);
    EXPECT_EQ(order, (std::vector<std::string>{"action, view still there"}));
    // Shown without an action. The size staying at 1 after this close proves that the first action
    // was dropped once it had run.
    mgr->ShowView<ViewA>();
    Frames(40);
    mgr->CloseView<ViewA>();
    Frames(40);
    EXPECT_EQ(order.size(), 1u);
}

TEST_F(ViewMgrTest, TwoFirstShowsBeforeTheTemplateArrivesMakeOneInstance) {
    deferLoads = true;
    ViewMgr* mgr = Make();
    int called = 0;
    // The callback's type is spelled out to pick the overload that hands over the opened view; a
    // plain lambda without parameters is taken as the close action elsewhere in these tests.
    mgr->ShowView<ViewA>(std::function<void(ViewA*)>([&](ViewA*) { ++called; }));
    mgr->ShowView<ViewA>(std::function<void(ViewA*)>([&](ViewA*) { ++called; }));
    // The second show finds the first one's request still open and waits for the same answer.
    EXPECT_EQ(loads, 1);
    ASSERT_EQ(waiting.size(), 1u);
    waiting[0]();
    // One answer serves both callers: each callback runs, but the view is made once and OnShow
    // runs once.
    EXPECT_EQ(called, 2);
    EXPECT_EQ(ViewA::counts.inits, 1);
    EXPECT_EQ(ViewA::counts.shows, 1);
    // An entry is pushed for every accepted show call, not for every instance, hence two entries
    // for one view.
    EXPECT_EQ(mgr->StackSize(), 2u);
}

TEST_F(ViewMgrTest, AShowDuringItsPreLoadJoinsTheRequest) {
    ViewA::preCache = true;
    ViewB::preCache = true;
    ViewMgr::RegisterViewClass<ViewA>();
    ViewMgr::RegisterViewClass<ViewB>();
    deferLoads = true;
    ViewMgr* mgr = Make();
    // Pre-loads run one after another. B is marked too, but its request is not sent while A's is
    // open, which gives the test time to show B first.
    ASSERT_EQ(waiting.size(), 1u);  // A's pre-load is in flight
    int shown = 0;
    mgr->ShowView<ViewA>(std::function<void(ViewA*)>([&](ViewA* v) { shown += v != nullptr; }));
    mgr->ShowView<ViewA>(std::function<void(ViewA*)>([&](ViewA* v) { shown += v != nullptr; }));
    // B is shown before its pre-load starts: the pre-load leaves it alone.
    mgr->ShowView<ViewB>();
    EXPECT_EQ(loads, 2);  // A's pre-load and B's show; no second request for A
    ASSERT_EQ(waiting.size(), 2u);
    // B's answer comes before A's, the reverse of the request order, so neither may depend on the
    // other having arrived.
    waiting[1]();
    waiting[0]();
    // These frames let the pre-load go on to B. It finds B already made and sends no request, so
    // loads stays at 2.
    Frames(3);
    EXPECT_TRUE(mgr->IsCacheFinish());
    EXPECT_EQ(loads, 2);
    // Both callbacks that joined A's pre-load received a view, since only a non-null pointer is
    // added to the sum.
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(Instances<ViewA>(), 1u);
    EXPECT_EQ(Instances<ViewB>(), 1u);
    EXPECT_EQ(ViewA::counts.inits, 1);
    EXPECT_EQ(ViewB::counts.inits, 1);
    EXPECT_TRUE(mgr->IsViewShow<ViewA>());
    EXPECT_TRUE(mgr->IsViewShow<ViewB>());
    // The pre-load makes its instance parked; a show that joined it still has to move the view to
    // its own layer.
    EXPECT_EQ(mgr->GetView<ViewA>()->transform()->parent(), mgr->ViewLayer_PopRoot.get());
    // Two shows of A and one of B make three entries.
    EXPECT_EQ(mgr->StackSize(), 3u);
}

TEST_F(ViewMgrTest, AShowThatJoinedAFailedPreLoadLoadsTheTemplateItself) {
    ViewA::preCache = true;
    ViewMgr::RegisterViewClass<ViewA>();
    deferLoads = true;
    ViewMgr* mgr = Make();
    // Joins the open pre-load, so no request of its own is waiting yet.
    mgr->ShowView<ViewA>();
    ASSERT_EQ(waiting.size(), 1u);
    // The pre-load's request is already queued but reads this switch when it is run, so setting it
    // here makes that request fail.
    failLoads = true;
    console.ExpectError("> ViewMgr pre-load: " + engine::TypeName<ViewA>() + "界面资源加载异常");
    waiting[0]();
    failLoads = false;
    Frames(3);
    EXPECT_TRUE(mgr->IsCacheFinish());
    ASSERT_EQ(waiting.size(), 2u);  // the show's own request
    waiting[1]();
    EXPECT_TRUE(mgr->IsViewShow<ViewA>());
    EXPECT_EQ(Instances<ViewA>(), 1u);
}

// Closing a view that was shown more than once has to remove all its entries. One left behind
// would keep the stack from emptying and, for a destroyed view, stand for an object that is gone.
TEST_F(ViewMgrTest, AViewShownWhileShownLeavesNoEntryWhenItCloses) {
    struct Case {
        const char* what;
        bool keep;
        bool bBetween;  // B is shown between the two shows of A
    };
    for (const Case& c : std::vector<Case>{{"A twice", true, false},
                                           {"A twice, destroyed on close", false, false},
                                           {"A, B, A", true, true},
                                           {"A, B, A, destroyed on close", false, true}}) {
        SCOPED_TRACE(c.what);
        ViewA::keep = c.keep;
        // Each case starts with a new manager and an empty stack.
        ViewMgr* mgr = Make();
        mgr->ShowView<ViewA>();
        if (c.bBetween) mgr->ShowView<ViewB>();
        Frames(40);
        mgr->ShowView<ViewA>();  // already shown: pushed, the view ignores it
        EXPECT_EQ(mgr->StackSize(), c.bBetween ? 3u : 2u);
        // A is on top in every case, so its close takes effect at once. In "A, B, A" the entry
        // below B goes as well: 3 entries become 1, and B is the new top.
        mgr->CloseView<ViewA>();
        Frames(40);
        EXPECT_EQ(mgr->StackSize(), c.bBetween ? 1u : 0u);
        EXPECT_EQ(ViewMgr::GetTopView(), c.bBetween ? mgr->GetView<ViewB>() : nullptr);
        if (c.bBetween) {
            mgr->CloseView<ViewB>();
            Frames(40);
            EXPECT_EQ(mgr->StackSize(), 0u);
        }
        // Clears the way for the next case's manager to become the instance.
        engine::Destroy(mgr->gameObject());
        Frames(1);
    }

    // A view that its own close action shows again keeps the one entry of that new showing.
    ViewA::keep = true;
    ViewMgr* mgr = Make();
    // The action runs inside A's close and pushes a new entry. By then A has two entries from the
    // shows here; both must go without taking the new one along, which leaves exactly 1.
    mgr->ShowView<ViewA>([mgr] { mgr->ShowView<ViewA>(); });
    Frames(40);
    mgr->ShowView<ViewA>();
    mgr->CloseView<ViewA>();
    Frames(40);
    EXPECT_TRUE(mgr->IsViewShow<ViewA>());
    EXPECT_EQ(mgr->StackSize(), 1u);
    EXPECT_EQ(ViewMgr::GetTopView(), mgr->GetView<ViewA>());
}

// Checks that a failed show reports one reason to the caller that asked for it, and that a
// successful one reports nothing. The type and name entry points share the same table.
TEST_F(ViewMgrTest, AShowThatAskedIsToldOnceWhyItsViewCouldNotOpen) {
    using Reason = ViewShowFailure::Reason;
    const std::string a = engine::TypeName<ViewA>();
    enum Load { Fine, Missing, Broken };  // what the template load gives
    struct Case {
        const char* what;
        bool byName;       // shown by class name, else by type
        std::string name;  // the name asked for (by name)
        Load load;
        std::string error;  // the error line logged; empty: none
        std::string told;   // Describe() of the one failure; empty: none
    };
    const std::string notRegistered = "ViewMgr: no view class is registered as RateView";
    const std::string noComponent = a + ": the created object carries no view component";
    const std::vector<Case> cases{
        {"shown", false, "", Fine, "", ""},
        {"shown by name", true, a, Fine, "", ""},
        {"no class under the name", true, "RateView", Missing, notRegistered,
         "RateView: no view class is registered under this name"},
        {"template missing", false, "", Missing, "ViewMgr: " + a + "界面资源加载异常",
         a + ": template Views/TestView1 is missing"},
        {"template broken", true, a, Broken, noComponent, a + ": template Views/TestView1 is broken"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ViewMgr* mgr = Make();
        failLoads = c.load == Missing;
        brokenLoads = c.load == Broken;
        // Announced before the show, since the loader answers at once and the error is logged
        // within the call.
        if (!c.error.empty()) console.ExpectError(c.error);
        std::vector<std::string> told;
        int closes = 0;
        auto onFailed = [&](const ViewShowFailure& f) {
            // Failures are collected in a list, so a second report for the same show would make
            // the comparison below fail too.
            told.push_back(f.Describe());
            // The template key is empty exactly when no class was found, because the key comes
            // from the class's registration.
            EXPECT_EQ(f.reason == Reason::ClassNotRegistered, f.templateKey.empty());
        };
        if (c.byName) {
            mgr->ShowViewByName(c.name, [&] { ++closes; }, {}, onFailed);
        } else {
            mgr->ShowView(typeid(ViewA), [&] { ++closes; }, {}, onFailed);
        }
        Frames(40);
        EXPECT_EQ(told, c.told.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.told});
        EXPECT_EQ(mgr->IsViewShow<ViewA>(), c.told.empty());
        // Also called when nothing was opened; it must then do nothing.
        mgr->CloseView<ViewA>();
        Frames(40);
        // The close action belongs to a view that opened: it runs once after a successful show and
        // never after a failed one.
        EXPECT_EQ(closes, c.told.empty() ? 1 : 0);
        engine::Destroy(mgr->gameObject());
        Frames(1);
    }
}

TEST_F(ViewMgrTest, EveryShowWaitingForAFailedTemplateIsTold) {
    ViewA::preCache = true;
    ViewMgr::RegisterViewClass<ViewA>();
    deferLoads = true;
    ViewMgr* mgr = Make();
    int told = 0;
    // One show joins the pre-load, which fails; it then loads the template itself, with the second.
    mgr->ShowView(typeid(ViewA), nullptr, {}, [&](const ViewShowFailure&) { ++told; });
    failLoads = true;
    console.ExpectError("> ViewMgr pre-load: " + engine::TypeName<ViewA>() + "界面资源加载异常");
    waiting[0]();
    // Joins the request that the first show made for itself after the pre-load failed, so both
    // wait for waiting[1].
    mgr->ShowView(typeid(ViewA), nullptr, {}, [&](const ViewShowFailure&) { ++told; });
    mgr->ShowView<ViewA>();  // did not ask to be told
    // A failed pre-load is not a failed show: the first caller still has its own attempt ahead and
    // must not be told yet.
    EXPECT_EQ(told, 0);
    ASSERT_EQ(waiting.size(), 2u);
    console.ExpectError("ViewMgr: " + engine::TypeName<ViewA>() + "界面资源加载异常");
    waiting[1]();
    // Three shows fail together, but only the two that passed a callback are counted.
    EXPECT_EQ(told, 2);
    // Shows that failed leave no entry behind, so no view that never opened can become the top
    // one.
    EXPECT_EQ(mgr->StackSize(), 0u);
}

}  // namespace
}  // namespace ph
