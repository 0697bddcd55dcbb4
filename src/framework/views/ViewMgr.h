#pragma once
// The owner of every screen and popup: finds a view's template by its class, loads it the first
// time the view is shown, keeps the instance for reuse, shows and closes views with an argument
// list, keeps the stack of shown views for the back key, and reports the top view as the screen.

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/data/Prefab.h"
#include "engine/objects/Routine.h"
#include "engine/render/Camera.h"
#include "engine/ui/ViewLayers.h"
#include "framework/core/MonoSingleton.h"
#include "framework/views/ViewBase.h"
#include "framework/views/ViewShowFailure.h"

namespace engine {
class FieldVisitor;
}

namespace ph {

class ViewMgr : public MonoSingleton<ViewMgr> {
public:
    static MonoSingletonAttribute SingletonAttribute() { return {EMonoSingletonType::ExitsInScene, false}; }

    // A registered view class.
    struct ViewClass {
        std::type_index type = typeid(void);
        std::string className;
        ViewAttribute attribute;
        // The view component of this class on an instantiated template.
        std::function<ViewBase*(engine::GameObject&)> find;
    };
    // Loads a template by key and calls back on the main thread with it, or with null on failure.
    using TemplateLoader =
        std::function<void(const std::string& key, std::function<void(std::shared_ptr<const engine::Prefab>)>)>;

    // The scene's camera of the view canvas, and the eight layer roots.
    engine::Ref<engine::Camera> ViewCamera;
    engine::Ref<engine::Transform> ViewLayer_BackgroundRoot, ViewLayer_FixedRoot, ViewLayer_LevelRoot,
        ViewLayer_PopRoot, ViewLayer_TutorialRoot, ViewLayer_TipRoot, ViewLayer_TransitionRoot, ViewLayer_CacheRoot;

    // While true the back key does nothing.
    static inline bool disableBack = false;

    // Takes the camera and the eight layer roots of a view canvas.
    void AttachLayers(const engine::ViewLayers& layers);
    // The field list of object trees (a view canvas in a scene): ViewCamera and the eight roots
    // ViewLayer_BackgroundRoot … ViewLayer_CacheRoot.
    static void BindFields(ViewMgr& mgr, engine::FieldVisitor& fields);
    // Fills the layers, builds the registry, then pre-loads the views marked for it (none on the
    // low quality tier).
    void InitViewMgr();
    bool IsCacheFinish() const { return _isCacheFinish; }

    template <typename T>
    void ShowView(ViewArgs datas = {}) {
        Show(typeid(T), nullptr, false, nullptr, std::move(datas));
    }
    template <typename T>
    void ShowView(std::function<void(T*)> callBack, ViewArgs datas = {}) {
        Show(typeid(T), nullptr, false, Erase(std::move(callBack)), std::move(datas));
    }
    template <typename T>
    void ShowView(std::function<void()> closeAction, ViewArgs datas = {}) {
        Show(typeid(T), std::move(closeAction), true, nullptr, std::move(datas));
    }
    template <typename T>
    void ShowView(std::function<void(T*)> callBack, std::function<void()> closeCallBack, ViewArgs datas = {}) {
        Show(typeid(T), std::move(closeCallBack), true, Erase(std::move(callBack)), std::move(datas));
    }
    // By a class known only at run time; the close action is set even when it is null.
    void ShowView(std::type_index type, std::function<void()> closeCallBack, ViewArgs datas = {}) {
        Show(type, std::move(closeCallBack), true, nullptr, std::move(datas));
    }
    // As above, and `onFailed` is told (after the error is logged) when the view cannot be opened:
    // its class is not registered, or its template is missing or broken. The close action then
    // never runs. A show that the view ignores because it is shown already is no failure.
    void ShowView(std::type_index type, std::function<void()> closeCallBack, ViewArgs datas,
                  ViewShowFailed onFailed) {
        Show(type, std::move(closeCallBack), true, nullptr, std::move(datas), std::move(onFailed));
    }
    // By the class's registered name ("RateView"), for code that names a view without including
    // its class; otherwise as the show above.
    void ShowViewByName(const std::string& className, std::function<void()> closeCallBack,
                        ViewArgs datas = {}, ViewShowFailed onFailed = nullptr);
    // As above, and `onShown` gets the view once it has been shown (after its OnShow).
    void ShowViewByName(const std::string& className, std::function<void(ViewBase*)> onShown,
                        std::function<void()> closeCallBack, ViewArgs datas, ViewShowFailed onFailed);

    template <typename T>
    void CloseView() {
        if (ViewBase* v = Loaded(typeid(T))) v->Close();
    }
    template <typename T>
    void TryCloseView() {
        if (IsViewShow<T>()) CloseView<T>();
    }
    template <typename T>
    T* GetView() const {
        return dynamic_cast<T*>(Loaded(typeid(T)));
    }
    template <typename T>
    bool IsViewShow() const {
        ViewBase* v = Loaded(typeid(T));
        return v != nullptr && v->IsActived();
    }
    // The top of the shown-view stack, or null.
    static ViewBase* GetTopView();
    // Called by a view when its close has ended.
    void RemoveView(ViewBase* t, bool dontDestory);

    // The loaded, initialised instance of each class.
    std::vector<ViewBase*> LoadedViews() const;
    std::size_t StackSize() const { return _showViewStack.size(); }
    // The shown-view stack, bottom first (entries of destroyed views are null).
    std::vector<ViewBase*> ShownViewStack() const;

    // Registers a view class (the one list is ViewRegistry.cpp).
    template <typename T>
    static void RegisterViewClass();
    static const std::vector<ViewClass>& Registry();
    // Forgets every registered class, so a test starts from only the classes it registers.
    static void ClearRegistryForTests() { MutableRegistry().clear(); }
    // Puts back a list taken from Registry(), so a test leaves the classes it found.
    static void SetRegistryForTests(std::vector<ViewClass> classes) {
        MutableRegistry() = std::move(classes);
    }
    // The key and pre-load flag of every view of the game, by class name.
    static const std::vector<std::pair<std::string, ViewAttribute>>& ViewTable();

    // Where templates come from (the addressable content by default once it is wired; the
    // resources folder until then).
    static void SetTemplateLoader(TemplateLoader loader);
    // The loader in use (a test wraps it and puts it back).
    static TemplateLoader GetTemplateLoader() { return Loader(); }

protected:
    void Update() override;

private:
    using Callback = std::function<void(ViewBase*)>;
    template <typename T>
    static Callback Erase(std::function<void(T*)> cb) {
        if (!cb) return nullptr;
        return [cb = std::move(cb)](ViewBase* v) { cb(dynamic_cast<T*>(v)); };
    }

    // A show waiting for its view: told with the instance, or of the failure.
    struct PendingShow {
        Callback loaded;
        ViewShowFailed failed;
    };

    void Show(std::type_index type, std::function<void()> closeAction, bool hasCloseAction, Callback callBack,
              ViewArgs datas, ViewShowFailed onFailed = nullptr);
    void LoadView(const ViewClass& c, Callback callback, ViewShowFailed failed = nullptr);
    ViewBase* Loaded(std::type_index type) const;
    const ViewClass* Find(std::type_index type) const;
    engine::Transform* LayerRoot(EViewLayer layer) const;
    ViewBase* MakeInstance(const ViewClass& c, const engine::Prefab& prefab, engine::Transform* parent);
    engine::Routine CacheView();
    // Parks a pre-loaded instance of `c` and hands it to the shows that joined its request.
    void ParkPreloaded(const ViewClass& c, std::shared_ptr<const engine::Prefab> prefab);
    void ReduceCacheCount();
    void ClearStackTopCloseView();
    static void ReportScreen(ViewBase* v);
    static TemplateLoader& Loader();
    static std::vector<ViewClass>& MutableRegistry();

    // The root of each layer.
    std::unordered_map<EViewLayer, engine::Ref<engine::Transform>> _viewLayerDict;
    // The live, initialised instance of each class.
    std::unordered_map<std::type_index, engine::Ref<ViewBase>> _loadedViewDict;
    // The shown views, top last (a view stands in it once per show).
    std::vector<engine::Ref<ViewBase>> _showViewStack;
    // Pre-loaded instances not shown yet, parked under the cache layer.
    std::unordered_map<std::type_index, engine::Ref<ViewBase>> _cacheViewDict;
    // Shows waiting for a template that is being loaded (by a show or by the pre-load), per class.
    std::unordered_map<std::type_index, std::vector<PendingShow>> _pendingLoads;
    // The class whose pre-load request is in flight (void when none): shows of it join that request.
    std::type_index _preloadInFlight = typeid(void);
    // Whether pre-loading has completed.
    bool _isCacheFinish = false;
    // Pre-loads still to complete.
    int _cacheCount = 0;
};

template <typename T>
void ViewMgr::RegisterViewClass() {
    const std::string name = engine::TypeName<T>();
    ViewClass c;
    c.type = typeid(T);
    c.className = name;
    c.attribute = T::GetViewAttribute();
    c.find = [](engine::GameObject& go) -> ViewBase* { return go.GetComponent<T>(); };
    auto& reg = MutableRegistry();
    for (auto& existing : reg) {
        if (existing.type == c.type) {
            existing = std::move(c);
            return;
        }
    }
    reg.push_back(std::move(c));
}

}  // namespace ph
