#pragma once
// Small conveniences on scene objects, components, vectors and sprites.

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace ph {

enum class LogType { Error, Assert, Warning, Log, Exception };

class ExtensionFounction {
public:
    // The direct children in index order, read lazily: the child count is read at each step.
    class Children {
    public:
        struct Iterator {
            const engine::Transform* parent;
            int index;
            engine::Transform* operator*() const { return parent->GetChild(index); }
            Iterator& operator++() {
                ++index;
                return *this;
            }
            bool operator!=(const Iterator&) const { return index < parent->childCount(); }
        };
        explicit Children(const engine::Transform* parent) : parent_(parent) {}
        Iterator begin() const { return {parent_, 0}; }
        Iterator end() const { return {parent_, 0}; }

    private:
        const engine::Transform* parent_;
    };
    static Children GetChildrens(const engine::Transform* transform) { return Children(transform); }

    // Changes the active state only when it differs.
    static void SetActiveExtension(engine::GameObject* gameObject, bool isActive) {
        if (gameObject != nullptr && gameObject->activeSelf() != isActive) gameObject->SetActive(isActive);
    }
    // Enables or disables only when the state differs.
    static void SetEnabled(engine::Component* component, bool enabled) {
        if (component != nullptr && component->enabled() != enabled) component->SetEnabled(enabled);
    }
    static engine::Vector2 ToVector2(engine::Vector3 v) { return {v.x, v.y}; }
    static engine::Vector3 ToVector3(engine::Vector2 v) { return {v.x, v.y, 0}; }

    // A sprite of the texture inset by one pixel on each side, its pivot at the lower-left corner.
    static std::shared_ptr<engine::Sprite> GetSprite(std::shared_ptr<engine::Texture> texture);

    // A new texture of the sprite's rectangle holding a copy of its pixels; null without a texture.
    static std::shared_ptr<engine::Texture> GetTexture2D(const engine::Sprite& sprite);
    // A copy of the sprite's whole texture that can be read pixel by pixel; null without a texture.
    static std::shared_ptr<engine::Texture> GetOnlyReadTexture2D(const engine::Sprite& sprite);

    // "<color=#RRGGBB>msg</color>"; written only for errors (as an error line). Log and warning
    // write nothing; any other kind throws std::out_of_range.
    static std::string ColorTag(const std::string& msg, engine::Color color);
    static void LogColor(const std::string& msg, engine::Color color, LogType type);
};

}  // namespace ph
