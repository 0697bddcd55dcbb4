#include "engine/objects/Lifecycle.h"

#include <string>
#include <typeinfo>

#include "engine/objects/Routine.h"
#include "engine/core/AppState.h"
#include "engine/core/Guard.h"
#include "engine/core/TypeName.h"
#include "engine/objects/Transform.h"

namespace engine {
namespace {

// "Update of Player": what a guarded lifecycle call names (made only when the call failed).
auto CallOf(const char* what, const std::type_info& type) {
    return [what, &type] { return std::string(what) + " of " + SimpleName(type); };
}

}  // namespace

void Lifecycle::OnComponentAdded(Component* c) {
    if (dynamic_cast<Transform*>(c) != nullptr) return;  // transforms have no lifecycle
    c->behaviourIndex_ = static_cast<std::ptrdiff_t>(behaviours_.size());
    behaviours_.push_back(c);
    if (c->gameObject_->activeInHierarchy_) ActivateOrDefer(c);
}

void Lifecycle::OnEnabledChanged(Component* c) {
    if (c->behaviourIndex_ < 0 || !c->gameObject_->activeInHierarchy_) return;
    if (c->enabled_) {
        ActivateOrDefer(c);
    } else {
        Deactivate(c);
    }
}

void Lifecycle::ApplyActiveChanges(const std::vector<std::pair<Ref<GameObject>, bool>>& changes) {
    for (const auto& [ref, becameActive] : changes) {
        GameObject* go = ref.get();
        if (go == nullptr || go->activeInHierarchy_ != becameActive || go->freeing_) continue;
        std::vector<Ref<Component>> comps;
        comps.reserve(go->components_.size());
        for (const auto& c : go->components_) {
            if (c->behaviourIndex_ >= 0) comps.emplace_back(c.get());
        }
        for (const auto& r : comps) {
            Component* c = r.get();
            if (c == nullptr || go->activeInHierarchy_ != becameActive) continue;
            if (becameActive) {
                ActivateOrDefer(c);
            } else {
                routines_.StopAllOf(c);
                Deactivate(c);
            }
        }
    }
}

void Lifecycle::ActivateOrDefer(Component* c) {
    if (constructionDepth_ > 0 && !c->awoken_) {
        unwoken_.emplace_back(c);
    } else {
        Activate(c);
    }
}

void Lifecycle::Activate(Component* c) {
    if (c->destroying_ || c->gameObject_->freeing_) return;
    Ref<Component> ref(c);
    if (!c->awoken_) {
        c->awoken_ = true;
        Invoke(c, &Component::Awake, "Awake");
        if (!ref || c->destroying_) return;
    }
    if (c->enabled_ && c->gameObject_->activeInHierarchy_ && !c->enableCalled_) {
        c->enableCalled_ = true;
        Invoke(c, &Component::OnEnable, "OnEnable");
        if (!ref) return;
        if (!c->started_ && !c->startQueued_) {
            c->startQueued_ = true;
            pendingStart_.emplace_back(c);
        }
    }
}

void Lifecycle::Deactivate(Component* c) {
    if (!c->enableCalled_) return;
    c->enableCalled_ = false;
    Invoke(c, &Component::OnDisable, "OnDisable");
}

void Lifecycle::CallOnDestroy(Component* c) {
    Invoke(c, &Component::OnDestroy, "OnDestroy");
}

void Lifecycle::Invoke(Component* c, void (Component::*fn)(), const char* what) {
    Guarded(CallOf(what, typeid(*c)), [c, fn] { (c->*fn)(); });
}

void Lifecycle::Forget(Component* c) {
    const std::ptrdiff_t index = std::exchange(c->behaviourIndex_, -1);
    if (index < 0 || static_cast<std::size_t>(index) >= behaviours_.size()) return;
    behaviours_[static_cast<std::size_t>(index)] = nullptr;
    ++behaviourHoles_;
}

void Lifecycle::Compact() {
    if (iterating_ > 0 || behaviourHoles_ == 0) return;
    std::erase(behaviours_, nullptr);
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        behaviours_[i]->behaviourIndex_ = static_cast<std::ptrdiff_t>(i);
    }
    behaviourHoles_ = 0;
}

void Lifecycle::EndConstruction() {
    if (--constructionDepth_ > 0) return;
    std::vector<Ref<Component>> list;
    list.swap(unwoken_);
    for (const auto& ref : list) {
        Component* c = ref.get();
        if (c != nullptr && c->gameObject_->activeInHierarchy_) Activate(c);
    }
}

void Lifecycle::RunStarts() {
    std::vector<Ref<Component>> list;
    list.swap(pendingStart_);
    for (const auto& ref : list) {
        Component* c = ref.get();
        if (c == nullptr) continue;
        c->startQueued_ = false;
        if (c->started_ || !c->enableCalled_ || c->destroying_) continue;
        c->started_ = true;
        Invoke(c, &Component::Start, "Start");
    }
}

void Lifecycle::RunUpdates() {
    ++iterating_;
    const std::size_t n = behaviours_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = behaviours_[i];
        if (c != nullptr && c->started_ && c->enableCalled_) Invoke(c, &Component::Update, "Update");
    }
    --iterating_;
}

void Lifecycle::RunLateUpdates() {
    ++iterating_;
    const std::size_t n = behaviours_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = behaviours_[i];
        if (c != nullptr && c->started_ && c->enableCalled_) Invoke(c, &Component::LateUpdate, "LateUpdate");
    }
    --iterating_;
}

template <typename F>
void Lifecycle::DispatchToEnabled(const char* what, F call) {
    ++iterating_;
    // A snapshot: a notification may enable, disable or destroy components.
    std::vector<Ref<Component>> snapshot;
    snapshot.reserve(behaviours_.size());
    for (Component* c : behaviours_) {
        if (c != nullptr && c->isActiveAndEnabled()) snapshot.emplace_back(c);
    }
    for (const auto& ref : snapshot) {
        if (Component* c = ref.get()) Guarded(CallOf(what, typeid(*c)), [&] { call(c); });
    }
    --iterating_;
}

void Lifecycle::DispatchFocus(bool focused) {
    AppState::Get().focused = focused;
    DispatchToEnabled("OnApplicationFocus", [focused](Component* c) { c->OnApplicationFocus(focused); });
}

void Lifecycle::DispatchPause(bool paused) {
    AppState::Get().paused = paused;
    DispatchToEnabled("OnApplicationPause", [paused](Component* c) { c->OnApplicationPause(paused); });
}

void Lifecycle::DispatchQuit() {
    AppState::Get().quitting = true;
    DispatchToEnabled("OnApplicationQuit", [](Component* c) { c->OnApplicationQuit(); });
}

}  // namespace engine
