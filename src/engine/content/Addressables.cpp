/*
 * Turns an address into a shared, asynchronous load. LoadAsset first looks for a live operation
 * under the address and requested type, then checks the catalogue, decodes on the worker pool and
 * ends the operation in a continuation. The catalogue and the table of operations are per-runtime
 * state; the table holds weak references, so it keeps no asset alive by itself. LoadSceneAsync
 * builds on such a load and offers the scene's data to SceneManager while the scene loads.
 */
#include "engine/content/Addressables.h"

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "engine/async/Task.h"
#include "engine/content/AssetDecoder.h"
#include "engine/content/SceneAsset.h"
#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/render/Renderer.h"
#include "engine/scenes/SceneManager.h"

namespace engine {
namespace {

// What the loader keeps for one runtime.
struct AddressablesState {
    std::optional<ContentCatalog> catalog;
    // Loads in progress or succeeded, by address and requested type; an entry expires when the
    // last handle of its load is gone.
    std::map<std::pair<std::string, std::type_index>, std::weak_ptr<detail::AssetOperation>> operations;
};

AddressablesState& State() {
    return Runtime::Current().ModuleState<AddressablesState>();
}

// The reader owns its copy of the root, so a decode still running on a worker keeps its folder
// when the catalogue is replaced.
ContentReader FolderReader(std::filesystem::path root) {
    return
        [root = std::move(root)](const std::string& path, std::string& error) -> std::optional<std::string> {
            const std::filesystem::path file = root / path;
            std::ifstream in(file, std::ios::binary);
            if (!in) {
                error = "cannot read " + file.string();
                return std::nullopt;
            }
            std::ostringstream out;
            out << in.rdbuf();
            return out.str();
        };
}

// Gives a failure found before decoding the same form as a later one: a handle to an operation
// that has failed. It never enters the table, so the next request checks the catalogue again.
std::shared_ptr<detail::AssetOperation> FailedAtOnce(std::string_view address, std::string error) {
    Console::LogError(error);
    auto op = std::make_shared<detail::AssetOperation>(std::string(address));
    op->Fail(std::move(error));
    return op;
}

// Removes the source it added when the scene load is over.
struct SceneSourceScope {
    int id;
    ~SceneSourceScope() { SceneManager::RemoveSceneSource(id); }
};

}  // namespace

const ContentCatalog& Addressables::Catalog() {
    AddressablesState& s = State();
    // An empty optional means nothing was read yet. After LoadContentCatalog has set a catalogue,
    // the default one is not read.
    if (!s.catalog) s.catalog = ContentCatalog::Load(Application::ContentRoot() / "catalog.json");
    return *s.catalog;
}

bool Addressables::LoadContentCatalog(const std::filesystem::path& file) {
    AddressablesState& s = State();
    std::error_code ec;
    const bool exists = std::filesystem::is_regular_file(file, ec);
    s.catalog = ContentCatalog::Load(file);
    // Keys hold the address and type but not the catalogue, so an entry left here would answer for
    // the same address in the new one.
    s.operations.clear();
    return exists;
}

AsyncOperationHandle<> Addressables::LoadAsset(std::string_view address, Request request) {
    AddressablesState& s = State();
    const ContentCatalog& catalog = Catalog();
    // One address requested as two C++ types gives two keys, hence two operations and two decodes.
    auto key = std::make_pair(std::string(address), request.cppType);
    if (auto it = s.operations.find(key); it != s.operations.end()) {
        if (auto op = it->second.lock()) return AsyncOperationHandle<>(op);
        s.operations.erase(it);
    }

    const CatalogEntry* entry = catalog.Find(address);
    if (entry == nullptr) {
        return AsyncOperationHandle<>(
            FailedAtOnce(address, "No asset at the address " + std::string(address)));
    }
    // Only the asset kind is known before decoding. The C++ class, which matters for config
    // objects, is checked by request.accepts on the decoded asset.
    if (entry->location.type != request.type) {
        return AsyncOperationHandle<>(FailedAtOnce(
            address, "The asset at " + std::string(address) + " is a " +
                         std::string(ToString(entry->location.type)) + ", not a " + request.typeName));
    }

    auto op = std::make_shared<detail::AssetOperation>(std::string(address));
    // Entered before the decode starts, so a second request made meanwhile joins this operation.
    s.operations[key] = op;
    AssetSource source{entry->location.primaryKey, entry->location.type, entry->location.internalId,
                       entry->options};
    ContentReader reader = FolderReader(catalog.root());
    RunAsync([source = std::move(source), reader = std::move(reader)] { return DecodeAsset(source, reader); })
        .ContinueWith([completer = detail::OperationCompleter(op), key,
                       request](const Task<DecodeResult>& task) mutable {
            DecodeResult decoded = task.Result();
            if (decoded.error.empty() && !request.accepts(decoded.asset)) {
                decoded.error = "The asset at " + key.first + " is a " + decoded.asset.Describe() +
                                ", not a " + request.typeName;
            }
            if (!decoded.error.empty()) {
                // A failed load is not kept: the next load of the address tries again.
                AddressablesState& state = State();
                // The table may have been cleared and the key taken by a newer load since this one
                // began. Comparing operations keeps an old failure from erasing the newer entry.
                // Erasing comes before Fail, so code that answers the failure with another load
                // does not join the failed operation.
                if (auto it = state.operations.find(key);
                    it != state.operations.end() && it->second.lock() == completer.op()) {
                    state.operations.erase(it);
                }
                Console::LogError(decoded.error);
                completer.Fail(std::move(decoded.error));
                return;
            }
            // A picture arrives uploaded, so the frame that first draws it does not wait.
            if (std::shared_ptr<Texture> texture = TextureOf(decoded.asset))
                Renderer::PrepareEverywhere(*texture);
            completer.Succeed(std::move(decoded.asset));
        });
    return AsyncOperationHandle<>(op);
}

Task<std::vector<ResourceLocation>> Addressables::LoadResourceLocationsAsync(std::vector<std::string> labels,
                                                                             MergeMode mode,
                                                                             std::optional<AssetType> type) {
    // Locate runs during the call, so the returned task is already complete.
    return Task<std::vector<ResourceLocation>>::FromResult(Catalog().Locate(labels, mode, type));
}

Task<void> Addressables::WhenAll(std::vector<AsyncOperationHandle<>> handles) {
    // The loads are already under way, so awaiting them in turn takes about as long as the slowest
    // one, not the sum.
    for (const AsyncOperationHandle<>& handle : handles) co_await handle.AsTask();
}

Task<Scene*> Addressables::LoadSceneAsync(std::string address, LoadSceneMode mode) {
    AsyncOperationHandle<SceneAsset> handle = LoadAssetAsync<SceneAsset>(address);
    AssetPtr<SceneAsset> scene = co_await handle;
    if (!scene) throw std::runtime_error("the scene at " + address + " cannot be loaded: " + handle.Error());
    // The source captures the scene asset and so keeps its data alive until it is removed. The
    // scope's destructor removes it also when the await below throws.
    SceneSourceScope source{
        SceneManager::AddSceneSource([scene](std::string_view name) -> std::optional<nlohmann::json> {
            if (name == scene->name) return scene->data;
            return std::nullopt;
        })};
    // Awaited here instead of returning the inner task, because leaving the function would remove
    // the source before the load had ended.
    Scene* loaded = co_await SceneManager::LoadSceneAsync(scene->name, mode);
    co_return loaded;
}

}  // namespace engine
