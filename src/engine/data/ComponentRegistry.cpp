#include "engine/data/ComponentRegistry.h"

#include <typeinfo>

#include "engine/audio/AudioSource.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/objects/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiComponents.h"

namespace engine {

ComponentRegistry::ComponentRegistry() = default;

ComponentRegistry& ComponentRegistry::Instance() {
    static ComponentRegistry registry;
    return registry;
}

void ComponentRegistry::Add(Entry entry) {
    if (auto it = byName_.find(entry.name); it != byName_.end()) {
        byType_.erase(it->second->type);
        *it->second = std::move(entry);
        byType_[it->second->type] = it->second;
        return;
    }
    entries_.push_back(std::make_unique<Entry>(std::move(entry)));
    Entry* e = entries_.back().get();
    byName_[e->name] = e;
    byType_[e->type] = e;
}

const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second;
}

const ComponentRegistry::Entry* ComponentRegistry::Find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

std::string ComponentRegistry::NameOf(const Component& component) const {
    const Entry* e = Find(std::type_index(typeid(component)));
    return e ? e->name : std::string();
}

std::vector<std::string> ComponentRegistry::Names() const {
    std::vector<std::string> out;
    for (const auto& e : entries_) out.push_back(e->name);
    return out;
}

void RegisterEngineComponents() {
    ComponentRegistry::Instance().Register<Transform>("Transform", [](Transform& t, FieldVisitor& f) {
        f.Property<Vector3>(
            "localPosition", [&] { return t.localPosition(); }, [&](Vector3 v) { t.SetLocalPosition(v); });
        f.Property<float>(
            "localEulerZ", [&] { return t.localEulerZ(); }, [&](float v) { t.SetLocalEulerZ(v); });
        f.Property<Vector3>(
            "localScale", [&] { return t.localScale(); }, [&](Vector3 v) { t.SetLocalScale(v); });
    });
    ComponentRegistry::Instance().Register<SpriteRenderer>("SpriteRenderer", &SpriteRenderer::BindFields);
    ComponentRegistry::Instance().Register<Camera>("Camera", &Camera::BindFields);
    RegisterAudioComponents(ComponentRegistry::Instance());
    ComponentRegistry& registry = ComponentRegistry::Instance();
    registry.Register<BoxCollider2D>("BoxCollider2D", &BoxCollider2D::BindFields);
    registry.Register<CircleCollider2D>("CircleCollider2D", &CircleCollider2D::BindFields);
    registry.Register<Animator>("Animator", &Animator::BindFields);
    registry.Register<ParticleSystem>("ParticleSystem", &ParticleSystem::BindFields);
    registry.Register<SkeletonAnimation>("SkeletonAnimation", &SkeletonAnimation::BindFields);
    RegisterUiComponents();
}

}  // namespace engine
