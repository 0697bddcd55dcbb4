#pragma once
// Helpers on engine types and texts used across the game.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/objects/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"

namespace ph {

struct EngineExtensions {
    // The text is absent or empty.
    static bool IsNullOrEmpty(std::string_view str) { return str.empty(); }
    static bool IsNullOrEmpty(const char* str) { return str == nullptr || *str == '\0'; }

    // Percent-encodes the UTF-8 bytes of `url` for use in a URL: A-Z a-z 0-9 - _ . ~ stay, every
    // other byte becomes "%XX" (upper-case hex), so a blank is "%20" and "+" is "%2B".
    static std::string EscapeURL(std::string_view url);

    // The UTF-8 bytes of a text.
    static std::vector<std::uint8_t> Convert2Bytes(std::string_view str);
    // The text of UTF-8 bytes; each ill-formed sequence becomes U+FFFD, so the result is valid UTF-8.
    static std::string Convert2String(std::span<const std::uint8_t> datas);

    // The object's component T, added when it has none.
    template <typename T>
    static T* GetOrAddComponent(engine::GameObject* obj) {
        if (obj == nullptr) return nullptr;
        T* c = obj->GetComponent<T>();
        return c != nullptr ? c : obj->AddComponent<T>();
    }
    template <typename T>
    static T* GetOrAddComponent(engine::Transform* trans) {
        return trans == nullptr ? nullptr : GetOrAddComponent<T>(trans->gameObject());
    }

    // Sets the object's own active flag only when it differs; an absent object is ignored.
    static void UpdateActive(engine::GameObject* gameObject, bool isActive);
    static void UpdateActive(engine::Component* component, bool isActive);

    // Hidden, not interactable, not blocking taps; an absent group is ignored.
    static void Disable(engine::CanvasGroup* canvasGroup);
    // Shown, interactable, blocking taps; an absent group is ignored.
    static void Enable(engine::CanvasGroup* canvasGroup);
    static void SetData(engine::CanvasGroup* canvasGroup, float alpha, bool interactable, bool blocksRaycasts);

    // Width over height of the sprite's rectangle (0 for an empty one).
    static float GetAspectRatio(const engine::Sprite& sprite);

    // Delayed calls on a host component: the callback (when present) runs on the main thread after
    // the wait; nothing runs if the host is destroyed or deactivated first.
    static engine::RoutineHandle StartDelayed(engine::Component* host, const engine::Wait& delay,
                                              std::function<void()> callback);
    // After `delay` seconds of game time (which stands still while the time scale is 0).
    static engine::RoutineHandle StartDelayed(engine::Component* host, float delay, std::function<void()> callback);
    static engine::RoutineHandle StartDelayed(engine::Component* host, double delay, std::function<void()> callback);
    // After `frames` frames; with 0 or fewer the callback runs at once, before this returns.
    static engine::RoutineHandle StartDelayed(engine::Component* host, int frames, std::function<void()> callback);
};

}  // namespace ph
