#pragma once
// Scene singletons: managers that are components on a scene object, reached through Instance().
// The instance is created on the first read as the class's MonoSingletonAttribute says:
//
//   class ViewMgr : public MonoSingleton<ViewMgr> {
//   public:
//       static MonoSingletonAttribute SingletonAttribute() {
//           return {EMonoSingletonType::ExitsInScene, false};
//       }
//   };
//
// A component placed in a scene becomes the instance only when Instance() is first read. A second
// component of the type destroys its own scene object when it wakes (subclasses that override
// Awake call MonoSingleton<T>::Awake() first to keep that check). Main thread only.

#include <new>
#include <optional>
#include <string>
#include <typeindex>

#include "engine/core/Console.h"
#include "engine/core/TypeName.h"
#include "engine/objects/Runtime.h"
#include "engine/objects/Transform.h"
#include "framework/core/MonoSingletonAttribute.h"

namespace ph {

namespace mono_singleton_internal {

// A copy of a template for LoadedFromResources singletons.
struct TemplateCopy {
    // Whether the template exists and its root has the component registered for the type.
    bool found = false;
    // The template's name.
    std::string name;
    // The copy (owned by the runtime); null when copying failed.
    engine::GameObject* copy = nullptr;
};

// Copies the template at Resources/<path> when its root has the component type registered for
// `type`. Kept out of the template class so that singletons do not parse the object-tree reader.
TemplateCopy InstantiateTemplate(const std::string& path, std::type_index type);

}  // namespace mono_singleton_internal

template <typename T>
class MonoSingleton : public engine::Component {
public:
    // The instance, created when none is alive; null when creation failed (the failure is on the console).
    static T* Instance();
    // Stores `value` as the instance when the attribute allows it; otherwise changes nothing.
    static void SetInstance(T* value);
    // Whether an instance is held and alive.
    static bool InstanceExists() { return static_cast<bool>(instance_); }
    // Destroys the instance's scene object (or, with false, only the component) and forgets it.
    static void DestroyInstance(bool destroyObject = true);
    // Does nothing: `T::Instance()->Touch()` forces creation at a chosen moment.
    void Touch() {}

protected:
    MonoSingleton() = default;
    // The creation step: a second component of the type destroys its own scene object.
    void Awake() override;

private:
    static std::optional<MonoSingletonAttribute> Attribute();
    static bool TryCreate(EMonoSingletonType kind, const MonoSingletonAttribute& attribute, bool report);
    static void Fail(bool report, const std::string& message) {
        if (report) engine::Console::LogError(message);
    }

    static inline engine::Ref<T> instance_;
};

template <typename T>
std::optional<MonoSingletonAttribute> MonoSingleton<T>::Attribute() {
    if constexpr (requires { T::SingletonAttribute(); }) {
        return T::SingletonAttribute();
    } else {
        return std::nullopt;
    }
}

template <typename T>
T* MonoSingleton<T>::Instance() {
    if (instance_) return instance_.get();
    const std::string typeName = engine::TypeName<T>();
    std::optional<MonoSingletonAttribute> attribute = Attribute();
    if (!attribute) {
        engine::Console::LogError("Cannot find MonoSingleton attribute on " + typeName);
        return nullptr;
    }
    const auto& kinds = attribute->SingletonCreateTypes;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        if (TryCreate(kinds[i], *attribute, i + 1 == kinds.size())) {
            if (!attribute->DestroyOnLoad) {
                engine::DontDestroyOnLoad(instance_->transform()->root()->gameObject());
            }
            return instance_.get();
        }
    }
    return nullptr;
}

template <typename T>
bool MonoSingleton<T>::TryCreate(EMonoSingletonType kind, const MonoSingletonAttribute& attribute, bool report) {
    const std::string typeName = engine::TypeName<T>();
    switch (kind) {
        case EMonoSingletonType::CreateOnNewObject: {
            engine::GameObject* go = nullptr;
            try {
                go = engine::GameObject::Create("(Singleton)" + typeName);
            } catch (const std::bad_alloc&) {
                go = nullptr;
            }
            if (go == nullptr) {
                Fail(report, "Failed to create gameobject for instance of " + typeName +
                                 ".  Please check your memory constraints.");
                return false;
            }
            T* component = go->AddComponent<T>();
            if (component == nullptr) {
                Fail(report, "Failed to add component of " + typeName +
                                 "to new gameobject.  Please check your memory constraints.");
                engine::Destroy(go);
                return false;
            }
            instance_ = component;
            return true;
        }
        case EMonoSingletonType::LoadedFromResources: {
            const std::string& path = attribute.ResourcesLoadPath;
            if (path.empty()) {
                Fail(report, "MonoSingletonAttribute.resourcesLoadPath is not a valid Resources location in " +
                                 typeName);
                return false;
            }
            const mono_singleton_internal::TemplateCopy made =
                mono_singleton_internal::InstantiateTemplate(path, std::type_index(typeid(T)));
            if (!made.found) {
                Fail(report, "Failed to load prefab with " + typeName +
                                 " component attached to it from folder Resources/" + path +
                                 ".  Please add a prefab with the component to that location, or update the "
                                 "location.");
                return false;
            }
            engine::GameObject* copy = made.copy;
            T* component = copy ? copy->GetComponent<T>() : nullptr;
            if (component == nullptr) {
                Fail(report, "Failed to create instance of prefab " + made.name + " with component " +
                                 typeName + ".  Please check your memory constraints");
                if (copy != nullptr) engine::Destroy(copy);
                return false;
            }
            copy->SetName("(Singleton)" + typeName);
            instance_ = component;
            return true;
        }
        case EMonoSingletonType::ExitsInScene: {
            T* found = engine::FindObjectOfType<T>();
            if (found == nullptr) {
                Fail(report, "Cannot find an object with a " + typeName + " .  Please add one to the scene.");
                return false;
            }
            instance_ = found;
            return true;
        }
    }
    return false;
}

template <typename T>
void MonoSingleton<T>::SetInstance(T* value) {
    const std::string typeName = engine::TypeName<T>();
    std::optional<MonoSingletonAttribute> attribute = Attribute();
    if (!attribute) {
        engine::Console::LogError("Cannot find MonoSingleton attribute on " + typeName);
        return;
    }
    if (!attribute->AllowSetInstance) {
        engine::Console::LogError(typeName +
                                  " is not allowed to set instances.  Please set the allowSetInstace flag to true "
                                  "to enable this feature.");
        return;
    }
    instance_ = value;
}

template <typename T>
void MonoSingleton<T>::DestroyInstance(bool destroyObject) {
    if (!instance_) return;
    T* held = instance_.get();
    instance_.reset();
    if (destroyObject) {
        engine::Destroy(held->gameObject());
    } else {
        engine::Destroy(held);
    }
}

template <typename T>
void MonoSingleton<T>::Awake() {
    T* held = instance_.get();
    if (held != nullptr && held != static_cast<engine::Component*>(this)) engine::Destroy(gameObject());
}

}  // namespace ph
