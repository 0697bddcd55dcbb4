// Asset archives (the pictures' .ab files, content/packaged/) through AssetBundle::LoadFromFile,
// then a load of every object the manifest lists, as its type, and of every scene by name.
//
// Input, one of two forms:
// - a zip file as it is (it starts with "PK"): what a download or a damaged install hands over;
// - an archive described in text, which this target zips (so its checksums are right and the
//   fuzzer reaches the manifest and the objects): the text up to the first "\n@@ " is
//   manifest.json; each later piece is "<entry name>\n<entry bytes>". scripts/fuzz makes seeds of
//   both forms from the shipped archives.
// Rules checked: loading never throws; an archive that loads unloads and can load again.

#include <zip.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/content/AssetBundle.h"
#include "engine/content/DataObject.h"
#include "engine/content/SceneAsset.h"
#include "engine/content/TextAsset.h"
#include "engine/data/Prefab.h"
#include "engine/objects/Runtime.h"
#include "engine/scenes/SceneManager.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"

namespace {

constexpr std::string_view kSeparator = "\n@@ ";

// Zips the described archive into `file`; false when libzip refuses it (a repeated or empty name).
bool ZipDescription(std::string_view text, const std::filesystem::path& file) {
    std::vector<std::pair<std::string, std::string_view>> entries;
    std::size_t at = text.find(kSeparator);
    entries.emplace_back("manifest.json", text.substr(0, at));
    while (at != std::string_view::npos) {
        const std::size_t start = at + kSeparator.size();
        at = text.find(kSeparator, start);
        const std::string_view piece = text.substr(start, at == std::string_view::npos ? at : at - start);
        const std::size_t newline = piece.find('\n');
        const std::string_view name = piece.substr(0, newline);
        entries.emplace_back(std::string(name.substr(0, name.find('\0'))), newline == std::string_view::npos
                                                                               ? std::string_view()
                                                                               : piece.substr(newline + 1));
    }
    int code = 0;
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (archive == nullptr) fuzz::Fail("a zip file can be made", file.string());
    for (const auto& [name, bytes] : entries) {
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        const zip_int64_t index = source ? zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            if (source) zip_source_free(source);
            zip_discard(archive);
            return false;
        }
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    }
    if (zip_close(archive) != 0) {
        zip_discard(archive);
        return false;
    }
    return true;
}

void LoadEverything(engine::AssetBundle& bundle) {
    for (const engine::AssetBundleEntry& entry : bundle.entries()) {
        switch (entry.type) {
            case engine::AssetType::Texture:
                (void)bundle.LoadAsset<engine::Texture>(entry.name);
                break;
            case engine::AssetType::Sprite:
                (void)bundle.LoadAsset<engine::Sprite>(entry.name);
                break;
            case engine::AssetType::SpriteAtlas:
                if (auto atlas = bundle.LoadAsset<engine::SpriteAtlas>(entry.name)) {
                    for (const auto& sprite : atlas->GetSprites()) (void)atlas->GetSprite(sprite->name);
                }
                break;
            case engine::AssetType::Prefab:
                (void)bundle.LoadAsset<engine::Prefab>(entry.name);
                break;
            case engine::AssetType::Scene:
                (void)bundle.LoadAsset<engine::SceneAsset>(entry.name);
                break;
            case engine::AssetType::TextAsset:
                (void)bundle.LoadAsset<engine::TextAsset>(entry.name);
                break;
            case engine::AssetType::DataObject:
                (void)bundle.LoadAsset<engine::DataObject>(entry.name);
                break;
        }
        // A second load gives the kept object; a load as another type is refused.
        (void)bundle.LoadAsset<engine::TextAsset>(entry.name);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Init("archive");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzz::Text(data, size);
    const std::filesystem::path file = fuzz::DataDir() / "archive.ab";
    if (input.starts_with("PK")) {
        fuzz::WriteFile(file, input);
    } else if (!ZipDescription(input, file)) {
        return 0;
    }

    engine::Runtime runtime;
    engine::AssetBundleLoadResult loaded = engine::AssetBundle::LoadFromFile(file);
    if (!loaded) {
        if (loaded.message.empty()) fuzz::Fail("a failed load says why");
        return 0;
    }
    LoadEverything(*loaded.bundle);
    for (const std::string& scene : loaded.bundle->GetAllScenePaths()) {
        (void)engine::SceneManager::LoadScene(scene, engine::LoadSceneMode::Additive);
    }
    (void)engine::AssetBundle::LoadFromFile(file);  // refused: the archive is loaded
    loaded.bundle->Unload(false);
    (void)engine::AssetBundle::UnloadUnusedAssets();
    engine::AssetBundleLoadResult again = engine::AssetBundle::LoadFromFile(file);
    if (!again) fuzz::Fail("an unloaded archive loads again", again.message);
    again.bundle->Unload(true);
    return 0;
}
