// Object trees in JSON (templates in content/resources and in the pictures' archives, scenes)
// built into live objects with every component type the game registers, then written back,
// built again from what was written, and run for one frame.
//
// Input: a JSON object. With a "roots" member it is a scene and loads through SceneManager (as an
// archive's scene does); otherwise it is a template, loaded by Resources::LoadPrefab from a
// resources folder of this target's own and instantiated.
// Rules checked: building never throws; a tree written from live objects builds objects that
// write the same tree again.

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/core/Application.h"
#include "engine/data/ObjectTree.h"
#include "engine/data/Prefab.h"
#include "engine/data/Resources.h"
#include "engine/loop/Player.h"
#include "engine/objects/Runtime.h"
#include "engine/objects/Scene.h"
#include "engine/scenes/SceneManager.h"

namespace {

// Writes `root`, builds the written tree and checks that it writes the same.
void RoundTrip(const engine::GameObject& root) {
    const nlohmann::json written = engine::ObjectTree::Write(root);
    engine::GameObject* rebuilt = engine::ObjectTree::Build(written);
    if (rebuilt == nullptr) fuzz::Fail("a written tree builds", written.dump());
    const nlohmann::json again = engine::ObjectTree::Write(*rebuilt);
    if (again != written)
        fuzz::Fail("a written tree builds the same objects", written.dump() + "\nagain: " + again.dump());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Init("object_tree");
    engine::Application::SetResourcesPath(fuzz::DataDir() / "resources");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    nlohmann::json tree = nlohmann::json::parse(fuzz::Text(data, size), nullptr, false);
    if (tree.is_discarded() || !tree.is_object()) return 0;

    engine::Runtime runtime;
    engine::Player player(runtime);
    if (tree.contains("roots")) {
        const int source = engine::SceneManager::AddSceneSource(
            [&tree](std::string_view name) -> std::optional<nlohmann::json> {
                if (name == "Fuzzed") return tree;
                return std::nullopt;
            });
        (void)engine::SceneManager::LoadScene("Fuzzed", engine::LoadSceneMode::Additive);
        engine::SceneManager::RemoveSceneSource(source);
        if (engine::Scene* scene = engine::SceneManager::GetSceneByName("Fuzzed")) {
            const std::vector<engine::GameObject*> roots = scene->GetRootGameObjects();
            for (engine::GameObject* root : roots) RoundTrip(*root);
        }
    } else {
        fuzz::WriteFile(fuzz::DataDir() / "resources" / "Fuzzed.json", fuzz::Text(data, size));
        engine::Resources::ClearCache();
        if (std::shared_ptr<const engine::Prefab> prefab = engine::Resources::LoadPrefab("Fuzzed")) {
            if (engine::GameObject* root = engine::Instantiate(*prefab)) RoundTrip(*root);
        }
    }
    player.Step(1.0 / 60.0);
    return 0;
}
