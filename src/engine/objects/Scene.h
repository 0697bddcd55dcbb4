#pragma once
// A loaded scene: a name and its ordered root objects.

#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    Scene(std::string name, int handle) : name_(std::move(name)), handle_(handle) {}

    const std::string& name() const { return name_; }
    int handle() const { return handle_; }
    bool isLoaded() const { return loaded_; }
    int rootCount() const { return static_cast<int>(roots_.size()); }
    const std::vector<GameObject*>& GetRootGameObjects() const { return roots_; }

    // For the engine: the root list in order.
    std::vector<GameObject*>& MutableRoots() { return roots_; }
    void SetLoaded(bool loaded) { loaded_ = loaded; }

private:
    std::string name_;
    int handle_;
    bool loaded_ = true;
    std::vector<GameObject*> roots_;
};

}  // namespace engine
