/*
 * Finds scene descriptions by name, builds their objects and keeps a queue of loads and unloads
 * for the end of the frame. LoadScene outside a frame goes straight to LoadNow; the other requests
 * become Pending entries that ProcessPending works through in order. LoadNow is the one place
 * where a scene is built from its description and listeners are told. Sources, listeners and the
 * queue sit in the current world's State, reached through S(), or through TryS() where the world
 * may already be gone.
 */
#include "engine/scenes/SceneManager.h"

#include <atomic>
#include <map>
#include <stdexcept>
#include <vector>

#include "engine/core/Console.h"
#include "engine/data/ObjectTree.h"
#include "engine/data/Resources.h"

namespace engine {
namespace {

// One queued request. `load` decides which fields count: a load uses `mode` and, if somebody
// awaits it, `loaded`; an unload uses only `name` and `unloaded`, which must then be set.
struct Pending {
    std::string name;
    bool load = true;
    LoadSceneMode mode = LoadSceneMode::Single;
    std::shared_ptr<TaskCompletionSource<Scene*>> loaded;
    std::shared_ptr<TaskCompletionSource<void>> unloaded;
};

// The scene manager's part of a world.
struct State {
    // Scene sources by id, asked in id order.
    std::map<int, SceneManager::SceneSource> sources;
    // Scene-loaded listeners by id.
    std::map<int, SceneManager::SceneLoaded> listeners;
    // Loads and unloads waiting for the end of the frame.
    std::vector<Pending> pending;
};

State& S() {
    return Runtime::Current().ModuleState<State>();
}

// The state of the current world, if there is one (removing from a world that is gone does nothing).
State* TryS() {
    Runtime* runtime = Runtime::TryCurrent();
    return runtime != nullptr ? &runtime->ModuleState<State>() : nullptr;
}

// Ids of sources and listeners: unique in the process, so an id kept past its world never names
// another world's entry.
int NextId() {
    static std::atomic<int> next{1};
    return next.fetch_add(1);
}

// The first source that returns a value wins, so a lower id hides the same name in a later source
// and in the resources folder.
std::optional<nlohmann::json> FindScene(std::string_view name) {
    for (auto& [id, source] : S().sources) {
        if (auto j = source(name)) return j;
    }
    // The name becomes part of a path below, so one that IsSafePath refuses is treated as not
    // found.
    if (!Resources::IsSafePath(name)) return std::nullopt;
    if (auto text = Resources::LoadText("Scenes/" + std::string(name))) {
        try {
            return nlohmann::json::parse(*text);
        } catch (const nlohmann::json::exception& e) {
            // Falls through to "not found", so a caller logs its own error after this one.
            Console::LogError("The scene " + std::string(name) + " is not valid JSON: " + e.what());
        }
    }
    return std::nullopt;
}

Scene* LoadNow(std::string_view name, LoadSceneMode mode) {
    // Looked up before anything is unloaded, so a missing or malformed scene leaves the loaded
    // ones as they are.
    std::optional<nlohmann::json> data = FindScene(name);
    if (!data || !data->is_object()) {
        Console::LogError("Scene " + std::string(name) + " cannot be loaded: no scene of that name was found.");
        return nullptr;
    }
    Runtime& rt = Runtime::Current();
    if (mode == LoadSceneMode::Single) {
        rt.UnloadAllScenes();
    } else if (rt.scenes().Find(name) != nullptr) {
        Console::LogError("Scene " + std::string(name) + " is already loaded.");
        return nullptr;
    }
    Scene* scene = rt.scenes().Create(std::string(name));
    Scene* previousActive = rt.scenes().active();
    // ObjectTree::Build is given no scene, so the new one is made active while its trees are
    // built; an Additive load then gives the role back to the previous scene.
    rt.scenes().SetActive(scene);
    // A description without a "roots" array is still a success and gives an empty scene.
    if (auto roots = data->find("roots"); roots != data->end() && roots->is_array()) {
        for (const auto& tree : *roots) ObjectTree::Build(tree);
    }
    if (mode == LoadSceneMode::Additive && previousActive != nullptr) rt.scenes().SetActive(previousActive);
    // Called from a copy, so a listener may add or remove listeners without upsetting the loop.
    // One removed during the round is still called this time.
    auto listeners = S().listeners;
    for (auto& [id, fn] : listeners) fn(scene, mode);
    return scene;
}

}  // namespace

Scene* SceneManager::GetActiveScene() {
    return Runtime::Current().scenes().active();
}
bool SceneManager::SetActiveScene(Scene* scene) {
    return Runtime::Current().scenes().SetActive(scene);
}
int SceneManager::sceneCount() {
    return static_cast<int>(Runtime::Current().scenes().loaded().size());
}

Scene* SceneManager::GetSceneAt(int index) {
    auto scenes = Runtime::Current().scenes().loaded();
    if (index < 0 || index >= static_cast<int>(scenes.size())) return nullptr;
    return scenes[static_cast<std::size_t>(index)];
}

Scene* SceneManager::GetSceneByName(std::string_view name) {
    return Runtime::Current().scenes().Find(name);
}
Scene* SceneManager::CreateScene(std::string name) {
    return Runtime::Current().scenes().Create(std::move(name));
}

bool SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    // Outside a frame the result is that of the load itself. Inside one, true only means the
    // request was queued: LoadNow looks the scene up again later and can still refuse, for
    // instance an Additive load of a name already loaded.
    if (!Runtime::Current().inFrame()) return LoadNow(name, mode) != nullptr;
    if (!FindScene(name)) {
        Console::LogError("Scene " + std::string(name) + " cannot be loaded: no scene of that name was found.");
        return false;
    }
    S().pending.push_back({std::string(name), true, mode, nullptr, nullptr});
    return true;
}

Task<Scene*> SceneManager::LoadSceneAsync(std::string name, LoadSceneMode mode) {
    auto tcs = std::make_shared<TaskCompletionSource<Scene*>>();
    // The completion source is shared with the queue entry, which keeps it alive until
    // ProcessPending settles the task. An unknown name is not noticed before then.
    S().pending.push_back({std::move(name), true, mode, tcs, nullptr});
    return tcs->task();
}

Task<void> SceneManager::UnloadSceneAsync(std::string name) {
    auto tcs = std::make_shared<TaskCompletionSource<void>>();
    S().pending.push_back({std::move(name), false, LoadSceneMode::Single, nullptr, tcs});
    return tcs->task();
}

void SceneManager::ProcessPending() {
    std::vector<Pending> batch;
    // Swapped out first, so requests made while the batch runs (by a scene-loaded listener, say)
    // land in a fresh queue and wait for the next call instead of changing the vector being
    // walked. Order matters: Single A then Additive B leaves both loaded, while B then A leaves
    // only A.
    batch.swap(S().pending);
    for (auto& p : batch) {
        if (p.load) {
            Scene* scene = LoadNow(p.name, p.mode);
            // Null for requests from LoadScene, whose failures are reported only by LoadNow's
            // console error.
            if (p.loaded) {
                if (scene) {
                    p.loaded->TrySetResult(scene);
                } else {
                    p.loaded->TrySetException(
                        std::make_exception_ptr(std::runtime_error("scene " + p.name + " cannot be loaded")));
                }
            }
        } else {
            Runtime& rt = Runtime::Current();
            Scene* scene = rt.scenes().Find(p.name);
            // A scene that is not loaded and one the runtime refuses to unload both fail the task
            // with the same message.
            if (scene != nullptr && rt.UnloadScene(scene)) {
                p.unloaded->TrySetResult();
            } else {
                p.unloaded->TrySetException(
                    std::make_exception_ptr(std::runtime_error("scene " + p.name + " cannot be unloaded")));
            }
        }
    }
}

int SceneManager::AddSceneSource(SceneSource source) {
    const int id = NextId();
    S().sources.emplace(id, std::move(source));
    return id;
}
void SceneManager::RemoveSceneSource(int id) {
    // Erasing an id that is not there does nothing, so removing twice is harmless.
    if (State* s = TryS()) s->sources.erase(id);
}

int SceneManager::AddSceneLoaded(SceneLoaded listener) {
    const int id = NextId();
    S().listeners.emplace(id, std::move(listener));
    return id;
}
void SceneManager::RemoveSceneLoaded(int id) {
    if (State* s = TryS()) s->listeners.erase(id);
}

}  // namespace engine
