#pragma once
// Base of every behaviour attached to a scene object, with the engine's lifecycle calls.

#include <string>
#include <vector>

#include "engine/objects/Object.h"

namespace engine {

class GameObject;
class Transform;
class Routine;
struct RoutineHandle;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    // The scene object's name.
    const std::string& name() const;

    // Whether the component's own switch is on (a disabled component gets no Update).
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and its scene object active in the hierarchy.
    bool isActiveAndEnabled() const { return enableCalled_; }

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // Starts a routine owned by this component: it runs to its first wait at once, then is
    // resumed by the frame loop, and ends silently when this component is destroyed or its
    // scene object is deactivated.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();

protected:
    // Lifecycle: Awake when created on an active object (or when it first becomes active),
    // OnEnable/OnDisable as it becomes active-and-enabled or stops being so, Start before the
    // first Update, OnDestroy when destroyed (only after Awake).
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class Runtime;
    friend class Lifecycle;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;
    bool destroying_ = false;
    bool startQueued_ = false;
    // Place in the runtime's behaviour list; -1 for transforms.
    std::ptrdiff_t behaviourIndex_ = -1;
};

}  // namespace engine

#include "engine/objects/GameObject.h"
