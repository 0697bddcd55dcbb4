#include "engine/objects/GameObject.h"

#include "engine/core/Console.h"
#include "engine/objects/Runtime.h"
#include "engine/objects/Transform.h"

namespace engine {

GameObject::GameObject(Key, std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() {
    // Components go first, in reverse order of adding; the transform is the first added.
    while (!components_.empty()) components_.pop_back();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return Runtime::Current().CreateGameObject(std::move(name), parent ? parent->gameObject() : nullptr);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    Runtime::Current().OnActiveChanged(this);
}

Scene* GameObject::scene() const {
    const GameObject* go = this;
    while (go->parent_ != nullptr) go = go->parent_;
    return go->scene_;
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->gameObject_ = this;
    components_.push_back(std::move(component));
    Runtime::Current().lifecycle().OnComponentAdded(c);
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    GameObject* found = nullptr;
    if (nameOrPath.find('/') == std::string_view::npos) {
        Runtime::Current().ForEachObject([&](GameObject* go) {
            if (go->name_ == nameOrPath) found = go;
            return found != nullptr;
        });
        return found;
    }
    // A path: the first segment names a root.
    std::string_view path = nameOrPath;
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    const std::size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    Runtime::Current().ForEachObject([&](GameObject* go) {
        if (go->parent_ != nullptr || go->name_ != rootName) return false;
        Transform* t = go->transform()->Find(rest);
        if (t != nullptr && t->gameObject()->activeInHierarchy()) found = t->gameObject();
        return found != nullptr;
    });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    Runtime::Current().ForEachObject([&](GameObject* go) {
        if (go->tag_ == tag) out.push_back(go);
        return false;
    });
    return out;
}

}  // namespace engine
