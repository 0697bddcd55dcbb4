/*
 * Turns a request to show a view class into a live, initialised instance and keeps the stack of
 * shown views. Show finds the class in the registry and hands LoadView a continuation, which runs
 * at once for a loaded or parked instance and otherwise waits in _pendingLoads for the template.
 * CacheView pre-loads marked classes one by one and shares that queue through _preloadInFlight, so
 * a show joins a running pre-load instead of loading twice. RemoveView takes closed views off the
 * stack and reports the one uncovered. The layer roots must be set before InitViewMgr, which
 * copies them into the map used for parenting.
 */
#include "framework/views/ViewMgr.h"

#include <algorithm>
#include <stdexcept>

#include "engine/async/MainThread.h"
#include "engine/content/Addressables.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/ObjectTree.h"
#include "engine/data/Resources.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/GameLog.h"
#include "game/state/GameQuality.h"
#include "services/analytics/Analytics.h"

namespace ph {

// The loader lives in a function-local static, built on first use and returned by reference, so
// SetTemplateLoader changes it for later requests while those already started keep their
// callbacks.
ViewMgr::TemplateLoader& ViewMgr::Loader() {
    static TemplateLoader loader = [](const std::string& key,
                                      std::function<void(std::shared_ptr<const engine::Prefab>)> done) {
        // A template listed in the addressable catalogue loads from there (the handle stays held
        // for the rest of the run); otherwise from the resources folder, one frame later.
        if (engine::Addressables::Catalog().Find(key) != nullptr) {
            auto handle = engine::Addressables::LoadAssetAsync<engine::Prefab>(key);
            handle.Completed([done = std::move(done)](const engine::AsyncOperationHandle<engine::Prefab>& h) {
                done(h.Result());
            });
            return;
        }
        auto prefab = engine::Resources::LoadPrefab(key);
        // Posting keeps done from running inside the Loader() call. A null prefab travels the same
        // way, and the receivers treat it as a failed load.
        engine::MainThread::Post([done = std::move(done), prefab]() mutable { done(prefab); });
    };
    return loader;
}

void ViewMgr::SetTemplateLoader(TemplateLoader loader) { Loader() = std::move(loader); }

std::vector<ViewMgr::ViewClass>& ViewMgr::MutableRegistry() {
    static std::vector<ViewClass> registry;
    return registry;
}

const std::vector<ViewMgr::ViewClass>& ViewMgr::Registry() { return MutableRegistry(); }

// The result points into the registry vector, and registering another class can move its elements.
// Callbacks that run later therefore carry their own copy of the ViewClass.
const ViewMgr::ViewClass* ViewMgr::Find(std::type_index type) const {
    for (const auto& c : Registry()) {
        if (c.type == type) return &c;
    }
    return nullptr;
}

// Gives null until InitViewMgr has filled the map.
engine::Transform* ViewMgr::LayerRoot(EViewLayer layer) const {
    auto it = _viewLayerDict.find(layer);
    return it == _viewLayerDict.end() ? nullptr : it->second.get();
}

// An entry whose view has been destroyed reads as null, so the class counts as not loaded and its
// next show makes a new instance.
ViewBase* ViewMgr::Loaded(std::type_index type) const {
    auto it = _loadedViewDict.find(type);
    return it == _loadedViewDict.end() ? nullptr : it->second.get();
}

std::vector<ViewBase*> ViewMgr::LoadedViews() const {
    std::vector<ViewBase*> out;
    for (const auto& [type, ref] : _loadedViewDict) {
        if (ref) out.push_back(ref.get());
    }
    return out;
}

std::vector<ViewBase*> ViewMgr::ShownViewStack() const {
    std::vector<ViewBase*> out;
    out.reserve(_showViewStack.size());
    // Null entries are kept here, unlike in LoadedViews, so positions and length agree with
    // StackSize().
    for (const auto& ref : _showViewStack) out.push_back(ref.get());
    return out;
}

// Fills only the public fields. LayerRoot reads the map, so a new canvas has no effect on
// parenting until InitViewMgr runs after this.
void ViewMgr::AttachLayers(const engine::ViewLayers& layers) {
    ViewCamera = layers.gameObject()->GetComponent<engine::Camera>();
    ViewLayer_BackgroundRoot = layers.Root(EViewLayer::BackgroundLayer);
    ViewLayer_FixedRoot = layers.Root(EViewLayer::FixedLayer);
    ViewLayer_LevelRoot = layers.Root(EViewLayer::LevelLayer);
    ViewLayer_PopRoot = layers.Root(EViewLayer::PopLayer);
    ViewLayer_TipRoot = layers.Root(EViewLayer::TipLayer);
    ViewLayer_TutorialRoot = layers.Root(EViewLayer::TutorialLayer);
    ViewLayer_TransitionRoot = layers.Root(EViewLayer::TransitionLayer);
    ViewLayer_CacheRoot = layers.Root(EViewLayer::CacheLayer);
}

void ViewMgr::BindFields(ViewMgr& mgr, engine::FieldVisitor& fields) {
    fields.Ref("ViewCamera", mgr.ViewCamera);
    fields.Ref("ViewLayer_BackgroundRoot", mgr.ViewLayer_BackgroundRoot);
    fields.Ref("ViewLayer_FixedRoot", mgr.ViewLayer_FixedRoot);
    fields.Ref("ViewLayer_LevelRoot", mgr.ViewLayer_LevelRoot);
    fields.Ref("ViewLayer_PopRoot", mgr.ViewLayer_PopRoot);
    fields.Ref("ViewLayer_TipRoot", mgr.ViewLayer_TipRoot);
    fields.Ref("ViewLayer_TutorialRoot", mgr.ViewLayer_TutorialRoot);
    fields.Ref("ViewLayer_TransitionRoot", mgr.ViewLayer_TransitionRoot);
    fields.Ref("ViewLayer_CacheRoot", mgr.ViewLayer_CacheRoot);
}

void ViewMgr::InitViewMgr() {
    _viewLayerDict = {{EViewLayer::BackgroundLayer, ViewLayer_BackgroundRoot},
                      {EViewLayer::FixedLayer, ViewLayer_FixedRoot},
                      {EViewLayer::LevelLayer, ViewLayer_LevelRoot},
                      {EViewLayer::PopLayer, ViewLayer_PopRoot},
                      {EViewLayer::TipLayer, ViewLayer_TipRoot},
                      {EViewLayer::TutorialLayer, ViewLayer_TutorialRoot},
                      {EViewLayer::TransitionLayer, ViewLayer_TransitionRoot},
                      {EViewLayer::CacheLayer, ViewLayer_CacheRoot}};
    // On the low tier nothing is parked: the flag is set straight away for code that polls
    // IsCacheFinish, and each view loads at its first show.
    if (GameQuality::Quality() == EGameQuality::LOW) {
        _isCacheFinish = true;
        return;
    }
    StartCoroutine(CacheView());
}

// Throws instead of returning null, so callers run it under GameLog::Guarded. The parent may be
// null when the layer is not known yet.
ViewBase* ViewMgr::MakeInstance(const ViewClass& c, const engine::Prefab& prefab, engine::Transform* parent) {
    engine::GameObject* go = engine::Instantiate(prefab, parent);
    if (go == nullptr) throw std::runtime_error(c.className + "界面资源加载异常");
    ViewBase* view = c.find(*go);
    if (view == nullptr) {
        // Without this the object just created would stay in the scene with nothing referring to
        // it.
        engine::Destroy(go);
        throw std::runtime_error(c.className + ": the created object carries no view component");
    }
    return view;
}

engine::Routine ViewMgr::CacheView() {
    _isCacheFinish = false;
    _cacheViewDict.clear();
    std::vector<const ViewClass*> marked;
    for (const auto& c : Registry()) {
        if (c.attribute.IsPreCache) marked.push_back(&c);
    }
    // The full count is set before the loop because skipped classes also count down. With three
    // marked and one already loaded, the skip takes 3 to 2 and the two arrivals take it to 0,
    // which sets the finish flag.
    _cacheCount = static_cast<int>(marked.size());
    // With nothing marked the loop never reaches ReduceCacheCount, so the flag has to be set here.
    if (_cacheCount == 0) _isCacheFinish = true;
    for (const ViewClass* c : marked) {
        // A class that a show has loaded (or is loading) already needs no parked instance.
        if (Loaded(c->type) != nullptr || _pendingLoads.contains(c->type)) {
            ReduceCacheCount();
            continue;
        }
        // Shared between the coroutine and the loader's callback, so the flag stays valid
        // whichever of them ends first.
        auto completed = std::make_shared<bool>(false);
        engine::Ref<ViewMgr> self(this);
        // Set before the request goes out: ParkPreloaded clears it, and a loader that answered at
        // once would otherwise leave it set, making later shows wait for a request that has ended.
        _preloadInFlight = c->type;
        Loader()(c->attribute.ViewAssetKey,
                 [self, copy = *c, completed](std::shared_ptr<const engine::Prefab> prefab) {
                     *completed = true;
                     if (self) self->ParkPreloaded(copy, std::move(prefab));
                 });
        // Waiting here keeps one pre-load open at a time, which is why a single _preloadInFlight
        // is enough. A null result also ends the wait.
        co_await engine::WaitUntil([completed] { return *completed; });
    }
}

void ViewMgr::ParkPreloaded(const ViewClass& c, std::shared_ptr<const engine::Prefab> prefab) {
    // Cleared before the joined shows are replayed below; otherwise, after a failed pre-load,
    // LoadView would queue them again behind this finished request.
    _preloadInFlight = typeid(void);
    // Shows of this class that came while the request was in flight.
    std::vector<PendingShow> joined;
    if (auto it = _pendingLoads.find(c.type); it != _pendingLoads.end()) {
        // The queue must be emptied before the replay, since LoadView starts a request only for
        // the first waiting show. After a failed pre-load with two joined shows, the first makes
        // the size 1 and loads, and the second makes it 2 and waits.
        joined = std::move(it->second);
        _pendingLoads.erase(it);
    }
    // A pre-load that fails counts as done, so start-up never waits for ever.
    if (prefab == nullptr) {
        GameLog::LogError("ViewMgr pre-load: " + c.className + "界面资源加载异常");
    } else {
        // The instance is parked without InitView, which LoadView calls when a show takes it.
        GameLog::Guarded("ViewMgr pre-load of " + c.className, [&] { _cacheViewDict[c.type] = MakeInstance(c, *prefab, LayerRoot(EViewLayer::CacheLayer)); });
    }
    ReduceCacheCount();
    // The joined shows take the parked instance (the first one initialises it); when the pre-load
    // failed they load the template themselves.
    for (auto& show : joined) LoadView(c, std::move(show.loaded), std::move(show.failed));
}

void ViewMgr::ReduceCacheCount() {
    if (--_cacheCount <= 0) {
        _cacheCount = 0;
        _isCacheFinish = true;
    }
}

// The callback may run before this returns (instance loaded or parked) or later (template
// requested), so callers must not rely on either.
void ViewMgr::LoadView(const ViewClass& c, Callback callback, ViewShowFailed failed) {
    if (ViewBase* v = Loaded(c.type)) {
        callback(v);
        return;
    }
    if (auto it = _cacheViewDict.find(c.type); it != _cacheViewDict.end() && it->second) {
        ViewBase* view = it->second.get();
        _cacheViewDict.erase(it);
        view->gameObject()->SetName(c.className);
        view->transform()->SetParent(LayerRoot(view->ViewLayer()), false);
        // InitView comes before the entry in _loadedViewDict, so GetView and IsViewShow do not
        // find a view that is still being initialised.
        view->InitView();
        _loadedViewDict[c.type] = view;
        callback(view);
        return;
    }
    // Shows that arrive while the template loads wait for the one instance it makes.
    auto& waiting = _pendingLoads[c.type];
    waiting.push_back({std::move(callback), std::move(failed)});
    // Three shows arriving before the template give sizes 1, 2 and 3: only the first goes on to
    // request it.
    if (waiting.size() > 1) return;
    // The pre-load of this class is on its way: it hands its instance over when it arrives.
    if (c.type == _preloadInFlight) return;
    engine::Ref<ViewMgr> self(this);
    const ViewClass copy = c;
    Loader()(c.attribute.ViewAssetKey, [self, copy](std::shared_ptr<const engine::Prefab> prefab) {
        if (!self) return;
        // Taken out of the map before any callback runs, so a callback that shows the same class
        // again does not add to the list being walked.
        std::vector<PendingShow> callbacks = std::move(self->_pendingLoads[copy.type]);
        self->_pendingLoads.erase(copy.type);
        // When the template is missing or the instance cannot be made, the show requests are
        // dropped: their callbacks never run, and those that asked are told of the failure.
        auto fail = [&callbacks, &copy](ViewShowFailure::Reason reason) {
            const ViewShowFailure failure{reason, copy.className, copy.attribute.ViewAssetKey};
            for (auto& show : callbacks) {
                if (show.failed) show.failed(failure);
            }
        };
        if (prefab == nullptr) {
            GameLog::LogError("ViewMgr: " + copy.className + "界面资源加载异常");
            fail(ViewShowFailure::Reason::TemplateMissing);
            return;
        }
        ViewBase* view = nullptr;
        const bool made = GameLog::Guarded("ViewMgr: making " + copy.className, [&] {
            // Created without a parent because the layer is asked of the view itself, which exists
            // only after this call.
            view = self->MakeInstance(copy, *prefab, nullptr);
            view->gameObject()->SetName(copy.className);
            view->transform()->SetParent(self->LayerRoot(view->ViewLayer()), false);
            view->InitView();
            self->_loadedViewDict[copy.type] = view;
        });
        if (!made) {
            fail(ViewShowFailure::Reason::TemplateBroken);
            return;
        }
        for (auto& show : callbacks) {
            // Checked anew for each show, as an earlier callback may have destroyed the view they
            // share.
            if (view->IsAlive()) {
                show.loaded(view);
            } else if (show.failed) {
                show.failed(
                    {ViewShowFailure::Reason::TemplateBroken, copy.className, copy.attribute.ViewAssetKey});
            }
        }
    });
}

void ViewMgr::ShowViewByName(const std::string& className, std::function<void()> closeCallBack,
                             ViewArgs datas, ViewShowFailed onFailed) {
    ShowViewByName(className, nullptr, std::move(closeCallBack), std::move(datas), std::move(onFailed));
}

void ViewMgr::ShowViewByName(const std::string& className, std::function<void(ViewBase*)> onShown,
                             std::function<void()> closeCallBack, ViewArgs datas, ViewShowFailed onFailed) {
    for (const auto& c : Registry()) {
        if (c.className == className) {
            Show(c.type, std::move(closeCallBack), true, std::move(onShown), std::move(datas), std::move(onFailed));
            return;
        }
    }
    GameLog::LogError("ViewMgr: no view class is registered as " + className);
    if (onFailed) onFailed({ViewShowFailure::Reason::ClassNotRegistered, className, ""});
}

// hasCloseAction tells "leave the view's close action as it is" (false) from "set it, even to
// null" (true).
void ViewMgr::Show(std::type_index type, std::function<void()> closeAction, bool hasCloseAction, Callback callBack,
                   ViewArgs datas, ViewShowFailed onFailed) {
    const ViewClass* c = Find(type);
    if (c == nullptr) {
        GameLog::LogError(std::string("ViewMgr: no view class is registered as ") + type.name());
        if (onFailed) onFailed({ViewShowFailure::Reason::ClassNotRegistered, type.name(), ""});
        return;
    }
    const std::string className = c->className;
    LoadView(*c, [this, className, closeAction = std::move(closeAction), hasCloseAction,
                  callBack = std::move(callBack), datas = std::move(datas)](ViewBase* view) mutable {
        // A show that the view will ignore keeps the close action it holds.
        const bool willShow = !view->IsActived() && !view->IsPlayingAnimation();
        if (hasCloseAction && willShow) view->SetCloseAction(std::move(closeAction));
        // TipView stays off the stack, so the back key and screen reports keep to the view beneath
        // it.
        if (className != "TipView") {
            ReportScreen(view);
            // Pushed before Show, so a view opened from within that call lands above this one. An
            // ignored show pushes too, which can leave a view on the stack twice.
            _showViewStack.emplace_back(view);
        }
        view->Show(datas);
        if (callBack) callBack(view);
    }, std::move(onFailed));
}

// Also null when the top entry's view has been destroyed.
ViewBase* ViewMgr::GetTopView() {
    ViewMgr* mgr = InstanceExists() ? Instance() : nullptr;
    if (mgr == nullptr || mgr->_showViewStack.empty()) return nullptr;
    return mgr->_showViewStack.back().get();
}

void ViewMgr::ReportScreen(ViewBase* v) { v->SetCurrentScreen(); }

// Works from the top down to the first active view: with A active, B inactive and C destroyed on
// top, only A remains. Inactive entries below an active one stay until they are uncovered.
void ViewMgr::ClearStackTopCloseView() {
    while (!_showViewStack.empty()) {
        ViewBase* top = _showViewStack.back().get();
        if (top != nullptr && top->IsActived()) break;
        _showViewStack.pop_back();
    }
}

void ViewMgr::RemoveView(ViewBase* t, bool dontDestory) {
    if (t == nullptr || !t->IsAlive()) return;
    const ViewClass* c = nullptr;
    for (const auto& entry : Registry()) {
        // Matches by component identity; a view of an unregistered class falls back to its dynamic
        // type below.
        if (entry.find && entry.find(*t->gameObject()) == t) c = &entry;
    }
    const std::type_index type = c ? c->type : std::type_index(typeid(*t));
    // Shown again by its own close action (which pushed it again).
    const bool shownAgain = t->IsActived();
    // With dontDestory set the instance stays in _loadedViewDict, and the next show reuses it
    // without another InitView.
    if (!dontDestory) {
        _loadedViewDict.erase(type);
        _cacheViewDict.erase(type);
        engine::Destroy(t->gameObject());
    }
    // A view closed beneath another keeps its entry for now. With A under B, closing A changes
    // nothing here; when B closes, ClearStackTopCloseView drops A if it is still inactive.
    if (!_showViewStack.empty() && _showViewStack.back().get() == t) {
        // Every entry of the view goes, also those of shows that came while it was shown already
        // (they stand for the showing that has ended); a view shown again keeps one, on top.
        std::erase_if(_showViewStack, [t](const engine::Ref<ViewBase>& r) { return r.get() == t; });
        // From A, B, B, closing B leaves A, while a B shown again by its close action leaves A, B.
        if (shownAgain) _showViewStack.emplace_back(t);
        ClearStackTopCloseView();
        if (!_showViewStack.empty()) {
            if (ViewBase* top = _showViewStack.back().get()) ReportScreen(top);
        }
    }
}

// Only the top view gets the key, and its own Back decides what happens.
void ViewMgr::Update() {
    if (disableBack || !engine::Input::GetKeyDown(engine::KeyCode::Escape) || _showViewStack.empty()) return;
    if (ViewBase* top = _showViewStack.back().get()) top->Back();
}

}  // namespace ph
