#pragma once
// Loading and unloading scenes by name. A scene's JSON comes from the scene sources: the
// resources folder ("Scenes/<name>.json") and whatever else registers (asset archives). Sources,
// listeners and queued work belong to the current world (Runtime) and end with it.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/async/Task.h"
#include "engine/objects/Runtime.h"

namespace engine {

class SceneManager {
public:
    using SceneSource = std::function<std::optional<nlohmann::json>(std::string_view name)>;
    using SceneLoaded = std::function<void(Scene*, LoadSceneMode)>;

    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene* scene);
    // Loaded scenes, not counting the keep-across-loads scene.
    static int sceneCount();
    static Scene* GetSceneAt(int index);
    static Scene* GetSceneByName(std::string_view name);
    // A new empty scene, loaded additively.
    static Scene* CreateScene(std::string name);

    // Loads a scene: at once when called outside a frame, else at the end of the current frame.
    // Single unloads every loaded scene but the keep scene and makes the new one active;
    // Additive adds it beside the others. Returns false when no source has the scene (logged).
    static bool LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // The same, always at the end of the frame; the task fails when the scene cannot be found.
    static Task<Scene*> LoadSceneAsync(std::string name, LoadSceneMode mode = LoadSceneMode::Single);
    // Unloads a scene at the end of the frame; fails when it is not loaded or is the last one.
    static Task<void> UnloadSceneAsync(std::string name);

    // Adds a source consulted before the resources folder; returns its id.
    static int AddSceneSource(SceneSource source);
    static void RemoveSceneSource(int id);
    static int AddSceneLoaded(SceneLoaded listener);
    static void RemoveSceneLoaded(int id);

    // Runs the queued loads and unloads (the frame loop calls this at the end of a frame).
    static void ProcessPending();
};

}  // namespace engine
