/*
 * Owns the scene records through unique_ptr and hands out raw pointers, which stay good until
 * Remove or Clear drops the record. Names are unique among the loaded scenes, because Create looks
 * a name up before it adds one. The active pointer is either null or one of the loaded scenes:
 * SetActive refuses others, and Remove and Clear repair it.
 */
#include "engine/objects/SceneList.h"

#include <algorithm>

#include "engine/core/Console.h"

namespace engine {

bool SceneList::SetActive(Scene* scene) {
    if (!Contains(scene)) return false;
    active_ = scene;
    return true;
}

Scene* SceneList::Create(std::string name) {
    if (Find(name) != nullptr) {
        Console::LogError("A scene named " + name + " is already loaded.");
        return nullptr;
    }
    scenes_.push_back(std::make_unique<Scene>(std::move(name), nextHandle_++));
    return scenes_.back().get();
}

std::vector<Scene*> SceneList::loaded() const {
    std::vector<Scene*> out;
    out.reserve(scenes_.size());
    for (const auto& s : scenes_) out.push_back(s.get());
    return out;
}

Scene* SceneList::Find(std::string_view name) const {
    for (const auto& s : scenes_) {
        if (s->name() == name) return s.get();
    }
    return nullptr;
}

bool SceneList::Contains(const Scene* scene) const {
    return std::any_of(scenes_.begin(), scenes_.end(), [scene](const auto& s) { return s.get() == scene; });
}

Scene* SceneList::keep() {
    // Handles of loaded scenes count up from 1, so -1 cannot clash with them.
    if (!keep_) keep_ = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    return keep_.get();
}

bool SceneList::Remove(Scene* scene) {
    auto it =
        std::find_if(scenes_.begin(), scenes_.end(), [scene](const auto& s) { return s.get() == scene; });
    if (it == scenes_.end()) return false;
    // Keeps the record alive until the function returns, as scene is still compared after the
    // erase.
    std::unique_ptr<Scene> owned = std::move(*it);
    scenes_.erase(it);
    if (active_ == scene) active_ = scenes_.empty() ? nullptr : scenes_.front().get();
    return true;
}

void SceneList::Clear() {
    scenes_.clear();
    active_ = nullptr;
}

}  // namespace engine
