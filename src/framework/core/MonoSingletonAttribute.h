#pragma once
// How a component singleton comes into being: the kinds of creation to try, in order, and whether
// it survives scene loads. Each MonoSingleton<T> subclass declares one through a static
// `SingletonAttribute()` function.

#include <string>
#include <utility>
#include <vector>

namespace ph {

enum class EMonoSingletonType {
    ExitsInScene = 0,         // a component of the type already in a loaded scene
    LoadedFromResources = 1,  // a copy of a template from the resources folder
    CreateOnNewObject = 2,    // a new empty scene object with the component added
};

struct MonoSingletonAttribute {
    std::vector<EMonoSingletonType> SingletonCreateTypes;
    bool DestroyOnLoad = true;
    std::string ResourcesLoadPath;
    bool AllowSetInstance = false;

    MonoSingletonAttribute(EMonoSingletonType kind, bool destroyInstanceOnSceneLoad = true,
                           std::string resourcesPath = "", bool allowSetInstance = false)
        : SingletonCreateTypes{kind},
          DestroyOnLoad(destroyInstanceOnSceneLoad),
          ResourcesLoadPath(std::move(resourcesPath)),
          AllowSetInstance(allowSetInstance) {}

    MonoSingletonAttribute(std::vector<EMonoSingletonType> kinds, bool destroyInstanceOnSceneLoad = true,
                           std::string resourcesPath = "", bool allowSetInstance = false)
        : SingletonCreateTypes(std::move(kinds)),
          DestroyOnLoad(destroyInstanceOnSceneLoad),
          ResourcesLoadPath(std::move(resourcesPath)),
          AllowSetInstance(allowSetInstance) {}
};

}  // namespace ph
