#include "engine/content/AssetBundle.h"

#include <algorithm>
#include <chrono>
#include <coroutine>
#include <map>
#include <mutex>

#include "engine/content/AssetDecoder.h"
#include "engine/content/ZipReader.h"
#include "engine/core/Console.h"
#include "engine/objects/Runtime.h"
#include "engine/render/Renderer.h"
#include "engine/scenes/SceneManager.h"

namespace engine {
namespace {

// The archives loaded now, by name.
struct LoadedBundles {
    std::mutex mutex;
    std::map<std::string, std::weak_ptr<AssetBundle>, std::less<>> byName;
};

LoadedBundles& Loaded() {
    static LoadedBundles l;
    return l;
}

// Objects of archives unloaded without their objects, kept for the runtime's life or until
// UnloadUnusedAssets.
struct OrphanedAssets {
    std::vector<Asset> assets;
};

// A text member of a manifest object; empty when it is missing or not a text.
std::string TextMember(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

ContentReader ZipContentReader(std::shared_ptr<ZipReader> zip) {
    return [zip = std::move(zip)](const std::string& path, std::string& error) {
        return zip->Read(path, error);
    };
}

// What the worker prepares: the open zip and its manifest, or the failure.
struct Prepared {
    std::shared_ptr<ZipReader> zip;
    std::string name;
    std::vector<AssetBundleEntry> entries;
    AssetBundleError error = AssetBundleError::None;
    std::string message;
    // Objects decoded ahead (the pictures of an asynchronous load), by name.
    std::unordered_map<std::string, Asset> objects;
};

// The archive of that name loaded now, if any.
std::shared_ptr<AssetBundle> LoadedNamed(const std::string& name) {
    std::lock_guard lock(Loaded().mutex);
    auto it = Loaded().byName.find(name);
    if (it == Loaded().byName.end()) return nullptr;
    auto bundle = it->second.lock();
    return bundle && bundle->isLoaded() ? bundle : nullptr;
}

// The picture entries of a manifest, each with the PNG it draws from (none when its atlas
// description cannot be read), and every such PNG once (an atlas and the sprites named in it
// share theirs).
struct PictureList {
    std::vector<std::pair<AssetSource, std::optional<std::string>>> sources;
    std::vector<std::string> pngs;
};

PictureList ListPictures(const std::vector<AssetBundleEntry>& entries, const ContentReader& read) {
    PictureList list;
    for (const AssetBundleEntry& e : entries) {
        if (!IsPicture(e.type)) continue;
        AssetSource source{e.name, e.type, e.path, e.options};
        std::optional<std::string> png = PicturePath(source, read);
        if (png && std::find(list.pngs.begin(), list.pngs.end(), *png) == list.pngs.end())
            list.pngs.push_back(*png);
        list.sources.emplace_back(std::move(source), std::move(png));
    }
    return list;
}

// Reads and decodes one PNG of the archive; null when it cannot (loading an object that uses it
// later asks again and reports why).
std::shared_ptr<Texture> DecodePng(const ContentReader& read, const std::string& path) {
    std::string error;
    std::optional<std::string> bytes = read(path, error);
    if (!bytes) return nullptr;
    return Texture::LoadFromMemory(std::as_bytes(std::span(bytes->data(), bytes->size())),
                                   std::filesystem::path(path).stem().string(), error);
}

// Resumes the awaiting coroutine in the next frame's main-thread step (or destroys it, abandoned,
// when the queue is dropped).
struct NextMainThreadStep {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const { MainThread::Post(detail::ResumeOnce(h)); }
    void await_resume() const noexcept {}
};

// How long a load's uploads may hold the main thread in one frame before the rest wait for the
// next frame. A 1050 x 1740 picture tile takes 7-8 ms to upload in software.
constexpr std::chrono::milliseconds kUploadSlice{6};

// How many PNGs an archive load decodes ahead of its uploads. Uploads are the slower half, so
// more would only hold more decoded pixels (in bench/PictureLoadBench the peak is about 1.1-1.2
// times the textures' bytes with two, 1.3-1.4 with four, for the same load time).
constexpr std::size_t kDecodedAhead = 2;

// The picture objects of an archive, by name, made ahead: the PNGs are decoded on the worker pool,
// one job a PNG, kDecodedAhead ahead of the uploads; each texture is uploaded to the live
// renderers as its job ends, at most kUploadSlice of them a frame; then the textures, sprites and
// atlases are made on a worker.
// What fails is left out, silently: asking for that object decodes it again and reports why.
Task<std::unordered_map<std::string, Asset>> DecodePictures(std::shared_ptr<ZipReader> zip,
                                                            std::vector<AssetBundleEntry> entries) {
    const ContentReader reader = ZipContentReader(std::move(zip));
    const auto list = std::make_shared<const PictureList>(
        co_await RunAsync([entries = std::move(entries), reader] { return ListPictures(entries, reader); }));
    // Uploading is the slower half, so only kDecodedAhead PNGs are decoded ahead of it: the
    // decoded pixels waiting for their upload stay few.
    std::vector<Task<std::shared_ptr<Texture>>> jobs;
    jobs.reserve(list->pngs.size());
    const auto start = [&jobs, &list, &reader] {
        const std::string& png = list->pngs[jobs.size()];
        jobs.push_back(RunAsync([reader, png] { return DecodePng(reader, png); }));
    };
    while (jobs.size() < std::min(kDecodedAhead, list->pngs.size())) start();
    auto decoded = std::make_shared<DecodedTextures>();
    auto slice = std::chrono::steady_clock::now();
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        if (jobs.size() < list->pngs.size()) start();
        const bool waits = !jobs[i].IsCompleted();
        std::shared_ptr<Texture> texture = co_await jobs[i];
        if (waits) slice = std::chrono::steady_clock::now();  // resumed in a later frame
        if (!texture) continue;
        if (std::chrono::steady_clock::now() - slice >= kUploadSlice) {
            co_await NextMainThreadStep{};
            slice = std::chrono::steady_clock::now();
        }
        Renderer::PrepareEverywhere(*texture);
        decoded->emplace(list->pngs[i], std::move(texture));
    }
    co_return co_await RunAsync([list, reader, decoded] {
        std::unordered_map<std::string, Asset> objects;
        for (const auto& [source, png] : list->sources) {
            if (!png || !decoded->contains(*png)) continue;
            DecodeResult result = DecodeAsset(source, reader, decoded.get());
            if (result.error.empty()) objects.emplace(source.name, std::move(result.asset));
        }
        return objects;
    });
}

Prepared Fail(AssetBundleError error, std::string message) {
    Prepared p;
    p.error = error;
    p.message = std::move(message);
    return p;
}

Prepared Prepare(const std::filesystem::path& file) {
    ZipReader::OpenResult opened = ZipReader::Open(file);
    switch (opened.error) {
        case ZipReader::OpenError::None:
            break;
        case ZipReader::OpenError::FileNotFound:
            return Fail(AssetBundleError::FileNotFound, opened.message);
        case ZipReader::OpenError::NotAnArchive:
            return Fail(AssetBundleError::NotAnArchive, opened.message);
        case ZipReader::OpenError::UnsafeEntry:
            return Fail(AssetBundleError::UnsafeEntry, opened.message);
    }
    std::shared_ptr<ZipReader> zip = std::move(opened.reader);
    const std::string manifestName(AssetBundle::kManifestName);
    if (!zip->Has(manifestName)) {
        return Fail(AssetBundleError::MissingManifest, file.string() + " has no " + manifestName);
    }
    std::string error;
    std::optional<std::string> text = zip->Read(manifestName, error);
    if (!text) return Fail(AssetBundleError::BadManifest, error);
    const nlohmann::json manifest = nlohmann::json::parse(*text, nullptr, false);
    const std::string where = "The manifest of " + file.string();
    if (manifest.is_discarded() || !manifest.is_object()) {
        return Fail(AssetBundleError::BadManifest, where + " is not a JSON object");
    }
    auto list = manifest.find("assets");
    if (list == manifest.end() || !list->is_array()) {
        return Fail(AssetBundleError::BadManifest, where + " has no \"assets\" list");
    }

    Prepared p;
    p.zip = zip;
    p.name = TextMember(manifest, "name");
    if (p.name.empty()) p.name = file.stem().string();
    std::unordered_map<std::string, bool> seen;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& e = (*list)[i];
        const std::string entryName = where + ", entry " + std::to_string(i);
        if (!e.is_object()) return Fail(AssetBundleError::BadManifest, entryName + ", is not an object");
        AssetBundleEntry entry;
        entry.name = TextMember(e, "name");
        entry.path = TextMember(e, "path");
        std::optional<AssetType> type = ParseAssetType(TextMember(e, "type"));
        if (entry.name.empty() || entry.path.empty() || !type) {
            return Fail(AssetBundleError::BadManifest,
                        entryName + ", needs a \"name\", a \"path\" and a known \"type\"");
        }
        if (!IsSafeContentPath(entry.path)) {
            return Fail(AssetBundleError::BadManifest,
                        entryName + ", names a path that leaves the archive: " + entry.path);
        }
        if (!zip->Has(entry.path)) {
            return Fail(AssetBundleError::BadManifest,
                        entryName + ", names " + entry.path + ", which the zip lacks");
        }
        if (!seen.emplace(entry.name, true).second) {
            return Fail(AssetBundleError::BadManifest, entryName + ", repeats the name " + entry.name);
        }
        entry.type = *type;
        entry.options = e;
        for (const char* key : {"name", "path", "type"}) entry.options.erase(key);
        p.entries.push_back(std::move(entry));
    }
    return p;
}

}  // namespace

// Makes archives from what the worker prepared, on the main thread.
struct AssetBundleLoader {
    static AssetBundleLoadResult Finish(Prepared p, const std::filesystem::path& file) {
        if (p.error == AssetBundleError::None) {
            std::lock_guard lock(Loaded().mutex);
            auto it = Loaded().byName.find(p.name);
            if (it != Loaded().byName.end()) {
                if (auto other = it->second.lock(); other && other->isLoaded()) {
                    p = Fail(AssetBundleError::AlreadyLoaded,
                             "Cannot load " + file.string() + ": the archive " + p.name +
                                 " is already loaded from " + other->file().string());
                }
            }
        }
        if (p.error != AssetBundleError::None) {
            Console::LogError(p.message);
            return {nullptr, p.error, p.message};
        }
        auto bundle =
            std::make_shared<AssetBundle>(AssetBundle::Key{}, std::move(p.zip), p.name, std::move(p.entries));
        bundle->objects_ = std::move(p.objects);
        {
            std::lock_guard lock(Loaded().mutex);
            Loaded().byName[bundle->name()] = bundle;
        }
        if (!bundle->GetAllScenePaths().empty()) {
            bundle->sceneSource_ =
                SceneManager::AddSceneSource([weak = std::weak_ptr<AssetBundle>(bundle)](
                                                 std::string_view name) -> std::optional<nlohmann::json> {
                    auto b = weak.lock();
                    return b ? b->SceneJson(name) : std::nullopt;
                });
        }
        return {std::move(bundle), AssetBundleError::None, {}};
    }
};

std::string_view ToString(AssetBundleError error) {
    switch (error) {
        case AssetBundleError::None:
            return "None";
        case AssetBundleError::FileNotFound:
            return "FileNotFound";
        case AssetBundleError::NotAnArchive:
            return "NotAnArchive";
        case AssetBundleError::MissingManifest:
            return "MissingManifest";
        case AssetBundleError::BadManifest:
            return "BadManifest";
        case AssetBundleError::UnsafeEntry:
            return "UnsafeEntry";
        case AssetBundleError::AlreadyLoaded:
            return "AlreadyLoaded";
    }
    return "Unknown";
}

AssetBundleLoadResult AssetBundle::LoadFromFile(const std::filesystem::path& file) {
    return AssetBundleLoader::Finish(Prepare(file), file);
}

Task<AssetBundleLoadResult> AssetBundle::LoadFromFileAsync(std::filesystem::path file) {
    Prepared prepared = co_await RunAsync([file] { return Prepare(file); });
    // (An archive whose name is loaded fails in Finish: nothing to decode for it.)
    if (prepared.error == AssetBundleError::None && LoadedNamed(prepared.name) == nullptr) {
        prepared.objects = co_await DecodePictures(prepared.zip, prepared.entries);
    }
    co_return AssetBundleLoader::Finish(std::move(prepared), file);
}

std::vector<std::shared_ptr<AssetBundle>> AssetBundle::GetAllLoadedAssetBundles() {
    std::vector<std::shared_ptr<AssetBundle>> out;
    std::lock_guard lock(Loaded().mutex);
    for (const auto& [name, weak] : Loaded().byName) {
        if (auto b = weak.lock(); b && b->isLoaded()) out.push_back(std::move(b));
    }
    return out;
}

std::size_t AssetBundle::UnloadUnusedAssets() {
    Runtime* runtime = Runtime::TryCurrent();
    if (runtime == nullptr) return 0;
    std::vector<Asset>& assets = runtime->ModuleState<OrphanedAssets>().assets;
    std::size_t freed = 0;
    // Freeing a sprite may leave its texture unused, so go round until nothing changes.
    for (bool changed = true; changed;) {
        const std::size_t before = assets.size();
        std::erase_if(assets, [](const Asset& a) { return a.useCount() <= 1; });
        changed = assets.size() != before;
        freed += before - assets.size();
    }
    return freed;
}

AssetBundle::AssetBundle(Key, std::shared_ptr<ZipReader> zip, std::string name,
                         std::vector<AssetBundleEntry> entries)
    : zip_(std::move(zip)), name_(std::move(name)), entries_(std::move(entries)) {
    for (std::size_t i = 0; i < entries_.size(); ++i) byName_.emplace(entries_[i].name, i);
}

AssetBundle::~AssetBundle() {
    Close();
}

const std::filesystem::path& AssetBundle::file() const {
    return zip_->file();
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> out;
    for (const AssetBundleEntry& e : entries_) {
        if (e.type != AssetType::Scene) out.push_back(e.name);
    }
    return out;
}

std::vector<std::string> AssetBundle::GetAllScenePaths() const {
    std::vector<std::string> out;
    for (const AssetBundleEntry& e : entries_) {
        if (e.type == AssetType::Scene) out.push_back(e.path);
    }
    return out;
}

const AssetBundleEntry* AssetBundle::Check(std::string_view assetName, const Request& request) const {
    if (!loaded_) {
        Console::LogError("Cannot load " + std::string(assetName) + " from the archive " + name_ +
                          ": it is unloaded");
        return nullptr;
    }
    auto it = byName_.find(std::string(assetName));
    if (it == byName_.end()) {
        Console::LogError("The archive " + name_ + " has no object " + std::string(assetName));
        return nullptr;
    }
    const AssetBundleEntry& entry = entries_[it->second];
    if (entry.type != request.type) {
        Console::LogError("The object " + entry.name + " of the archive " + name_ + " is a " +
                          std::string(ToString(entry.type)) + ", not a " + request.typeName);
        return nullptr;
    }
    return &entry;
}

Asset AssetBundle::Accept(const Asset& asset, const AssetBundleEntry& entry, const Request& request) const {
    if (request.accepts(asset)) return asset;
    Console::LogError("The object " + entry.name + " of the archive " + name_ + " is a " + asset.Describe() +
                      ", not a " + request.typeName);
    return {};
}

Asset AssetBundle::LoadNow(std::string_view assetName, const Request& request) {
    const AssetBundleEntry* entry = Check(assetName, request);
    if (entry == nullptr) return {};
    if (auto it = objects_.find(entry->name); it != objects_.end())
        return Accept(it->second, *entry, request);
    DecodeResult decoded =
        DecodeAsset({entry->name, entry->type, entry->path, entry->options}, ZipContentReader(zip_));
    if (!decoded.error.empty()) {
        Console::LogError(decoded.error + " (archive " + name_ + ")");
        return {};
    }
    auto [it, inserted] = objects_.emplace(entry->name, std::move(decoded.asset));
    return Accept(it->second, *entry, request);
}

Task<Asset> AssetBundle::LoadLater(std::shared_ptr<AssetBundle> self, std::string assetName,
                                   Request request) {
    const AssetBundleEntry* entry = self->Check(assetName, request);
    if (entry == nullptr) co_return Asset{};
    if (auto it = self->objects_.find(entry->name); it != self->objects_.end()) {
        co_return self->Accept(it->second, *entry, request);
    }
    AssetSource source{entry->name, entry->type, entry->path, entry->options};
    DecodeResult decoded = co_await RunAsync(
        [source, reader = ZipContentReader(self->zip_)] { return DecodeAsset(source, reader); });
    if (!self->loaded_) {
        Console::LogError("The archive " + self->name_ + " was unloaded while " + assetName + " was loading");
        co_return Asset{};
    }
    if (!decoded.error.empty()) {
        Console::LogError(decoded.error + " (archive " + self->name_ + ")");
        co_return Asset{};
    }
    // Another load of the same object may have finished first: every caller gets the one kept.
    auto [it, inserted] = self->objects_.emplace(assetName, std::move(decoded.asset));
    co_return self->Accept(it->second, *entry, request);
}

std::optional<nlohmann::json> AssetBundle::SceneJson(std::string_view nameOrPath) const {
    if (!loaded_) return std::nullopt;
    for (const AssetBundleEntry& e : entries_) {
        if (e.type != AssetType::Scene || (e.name != nameOrPath && e.path != nameOrPath)) continue;
        std::string error;
        std::optional<std::string> text = zip_->Read(e.path, error);
        if (!text) {
            Console::LogError(error);
            return std::nullopt;
        }
        nlohmann::json scene = nlohmann::json::parse(*text, nullptr, false);
        if (scene.is_discarded() || !scene.is_object()) {
            Console::LogError("The scene " + e.path + " of the archive " + name_ + " is not a JSON object");
            return std::nullopt;
        }
        return scene;
    }
    return std::nullopt;
}

void AssetBundle::Close() {
    if (!loaded_) return;
    loaded_ = false;
    if (sceneSource_ != 0) SceneManager::RemoveSceneSource(std::exchange(sceneSource_, 0));
    zip_->Close();
    std::lock_guard lock(Loaded().mutex);
    if (auto it = Loaded().byName.find(name_); it != Loaded().byName.end()) {
        auto held = it->second.lock();
        if (!held || held.get() == this) Loaded().byName.erase(it);
    }
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    if (!loaded_) return;
    Close();
    if (!unloadAllLoadedObjects) {
        if (Runtime* runtime = Runtime::TryCurrent()) {
            auto& kept = runtime->ModuleState<OrphanedAssets>().assets;
            for (auto& [name, asset] : objects_) kept.push_back(std::move(asset));
        }
    }
    objects_.clear();
}

}  // namespace engine
