#pragma once
// Components without members of their own: the scene's pool holder (found in the scene and kept
// across scene loads once the game root reads it), and two markers.

#include "engine/objects/Component.h"
#include "framework/core/MonoSingleton.h"

namespace ph {

class CommonPool : public MonoSingleton<CommonPool> {
public:
    static MonoSingletonAttribute SingletonAttribute() { return {EMonoSingletonType::ExitsInScene, false}; }
};

class Help : public engine::Component {};

class ShortcutKey : public engine::Component {};

}  // namespace ph
