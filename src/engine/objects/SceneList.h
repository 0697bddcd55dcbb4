#pragma once
// The scenes of one world: the loaded scenes in load order, the active one (where new root
// objects go), and the scene that survives single loads ("DontDestroyOnLoad"). It owns the
// Scene records only; their objects belong to the Runtime, which destroys them before a scene
// is dropped from here.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/Scene.h"

namespace engine {

class SceneList {
public:
    SceneList() = default;
    SceneList(const SceneList&) = delete;
    SceneList& operator=(const SceneList&) = delete;

    // The scene new root objects go to; null after Clear until a scene is made active.
    Scene* active() const { return active_; }
    // Makes a loaded scene active; false for a scene that is not in the list.
    bool SetActive(Scene* scene);
    // A new empty loaded scene at the end of the list; null (and a console error) when a scene
    // of that name is loaded.
    Scene* Create(std::string name);
    // Loaded scenes in load order, not counting the keep scene.
    std::vector<Scene*> loaded() const;
    std::size_t count() const { return scenes_.size(); }
    Scene* Find(std::string_view name) const;
    bool Contains(const Scene* scene) const;
    // The keep-across-loads scene, made on first use.
    Scene* keep();
    // The keep scene if it was made, else null.
    Scene* keepIfMade() const { return keep_.get(); }
    // Drops a loaded scene (its objects must be gone); the first one left becomes active if it
    // was. False for a scene that is not in the list.
    bool Remove(Scene* scene);
    // Drops every loaded scene (not the keep scene); none is active afterwards.
    void Clear();

private:
    // The loaded scenes in load order.
    std::vector<std::unique_ptr<Scene>> scenes_;
    // The keep-across-loads scene; null until first asked for.
    std::unique_ptr<Scene> keep_;
    // The scene of scenes_ that new roots go to, or null.
    Scene* active_ = nullptr;
    // The handle the next scene made gets.
    int nextHandle_ = 1;
};

}  // namespace engine
