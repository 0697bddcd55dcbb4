#pragma once
// Small views under the class names the in-level popup queue and the interstitial timer open
// (ADTipView, RateView, NewPictureView, ...), for tests of the queue. They open and close at once
// (no animation), write what they do to `TestPopups::events` ("show RateView", "close RateView")
// and keep the arguments each was opened with. A view closes only when the test says so
// (TestPopups::Close). Their templates are made in memory; a test can make one missing or broken;
// every other template loads through the loader that was in place.
//
// TestPopups registers them with the view manager for the life of the object and then puts the
// registry back as it found it, so later tests (and the game's own classes of these names) never
// meet them. Their component types are registered as "PopupTest.<class>", apart from the game's.
//
// PopupQueueFixture: the shared views with a level manager and these views, and helpers to queue
// and close popups.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/TypeName.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Prefab.h"
#include "engine/objects/GameObject.h"
#include "framework/views/ViewBase.h"
#include "framework/views/ViewMgr.h"
#include "framework/views/ViewsFixture.h"
#include "play/level/LevelManager.h"

namespace ph::popup_test {

class TestPopup : public ViewBase {
public:
    std::string ViewName() const override { return ClassName(); }
    EViewLayer ViewLayer() const override { return EViewLayer::PopLayer; }
    EViewShow ViewShow() const override { return EViewShow::None; }
    EViewClose ViewClose() const override { return EViewClose::None; }

    // What the views did, in order; the arguments each view last opened with, by class.
    static inline std::vector<std::string> events;
    static inline std::map<std::string, ViewArgs> shownWith;

protected:
    void OnShow(const ViewArgs& datas) override {
        events.push_back("show " + ClassName());
        shownWith[ClassName()] = datas;
    }
    void OnClose() override { events.push_back("close " + ClassName()); }
};

#define PH_TEST_POPUP(Name)                                                             \
    class Name final : public TestPopup {                                               \
    public:                                                                             \
        static ViewAttribute GetViewAttribute() { return {"PopupTest/" #Name, false}; } \
        std::string ClassName() const override { return #Name; }                        \
    }

PH_TEST_POPUP(ADTipView);
PH_TEST_POPUP(NoadsPopupView);
PH_TEST_POPUP(SubscriptionPopupView);
PH_TEST_POPUP(RateView);
PH_TEST_POPUP(NewAreaUnlockView);
PH_TEST_POPUP(ChestView);
PH_TEST_POPUP(NewPictureView);
PH_TEST_POPUP(LevelEndBackView);

#undef PH_TEST_POPUP

class TestPopups {
public:
    // What loading a view's template gives.
    enum class Template { Fine, Missing, Broken };

    TestPopups() : found_(ViewMgr::Registry()), foundLoader_(ViewMgr::GetTemplateLoader()) {
        TestPopup::events.clear();
        TestPopup::shownWith.clear();
        Add<ADTipView>();
        Add<NoadsPopupView>();
        Add<SubscriptionPopupView>();
        Add<RateView>();
        Add<NewAreaUnlockView>();
        Add<ChestView>();
        Add<NewPictureView>();
        Add<LevelEndBackView>();
        // The test templates are made here; every other key loads as before.
        ViewMgr::SetTemplateLoader([this](const std::string& key, auto done) {
            const std::string prefix = "PopupTest/";
            if (key.rfind(prefix, 0) != 0) {
                foundLoader_(key, std::move(done));
                return;
            }
            const std::string name = key.substr(prefix.size());
            const auto how = templates.find(name);
            const Template kind = how == templates.end() ? Template::Fine : how->second;
            if (kind == Template::Missing) {
                done(nullptr);
                return;
            }
            auto prefab = std::make_shared<engine::Prefab>();
            prefab->name = name;
            prefab->tree = {{"name", name}, {"transform", {{"type", "RectTransform"}}}};
            prefab->tree["components"] = nlohmann::json::array();
            if (kind == Template::Fine) prefab->tree["components"].push_back({{"type", "PopupTest." + name}});
            done(prefab);
        });
    }
    ~TestPopups() {
        ViewMgr::SetRegistryForTests(found_);
        ViewMgr::SetTemplateLoader(foundLoader_);
    }
    TestPopups(const TestPopups&) = delete;
    TestPopups& operator=(const TestPopups&) = delete;

    // The shown test view of that class, or null.
    static TestPopup* Shown(const std::string& className) {
        for (ViewBase* view : ViewMgr::Instance()->LoadedViews()) {
            if (view->ClassName() == className && view->IsActived()) return dynamic_cast<TestPopup*>(view);
        }
        return nullptr;
    }
    // Closes the shown view of that class; false when none is shown.
    static bool Close(const std::string& className) {
        TestPopup* view = Shown(className);
        if (view == nullptr) return false;
        view->CloseSelf();
        return true;
    }

    // Per class: what its template load gives (Fine when not listed).
    std::map<std::string, Template> templates;

private:
    template <typename T>
    static void Add() {
        engine::ComponentRegistry::Instance().Register<T>("PopupTest." + engine::TypeName<T>());
        ViewMgr::RegisterViewClass<T>();
    }

    // The registered classes and the template loader as the test found them.
    std::vector<ViewMgr::ViewClass> found_;
    ViewMgr::TemplateLoader foundLoader_;
};

using Strings = std::vector<std::string>;

class PopupQueueFixture : public views_test::ViewsFixture {
protected:
    PopupQueueFixture() {
        levels = engine::GameObject::Create("GameRoot")->AddComponent<Map::LevelManager>();
        EXPECT_EQ(Map::LevelManager::Instance(), levels);
    }

    // Queues `view` under `sort` with a callback that logs "callback <view>" and runs the
    // continuation (`times` times).
    void Queue(Map::LevelPopSort sort, const std::string& view, ViewArgs datas = {}, int times = 1) {
        levels->AddPopupView(sort, Map::LevelPopupView(
                                       view,
                                       [view, times](const Map::LevelPopupView::Continuation& next) {
                                           TestPopup::events.push_back("callback " + view);
                                           for (int i = 0; i < times; ++i) next();
                                       },
                                       std::move(datas)));
    }
    // Queues `view` under `sort` with no callback.
    void QueueWithoutCallback(Map::LevelPopSort sort, const std::string& view) {
        levels->AddPopupView(sort, Map::LevelPopupView(view, nullptr));
    }
    static void Close(const std::string& view) {
        EXPECT_TRUE(TestPopups::Close(view)) << view << " is not shown";
    }
    static const Strings& Events() { return TestPopup::events; }

    TestPopups popups;
    Map::LevelManager* levels = nullptr;
};

}  // namespace ph::popup_test
