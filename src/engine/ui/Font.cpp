/*
 * Font names are resolved to files, opened through SDL_ttf and kept in a per-runtime cache keyed
 * by name and pixel size. Get also remembers failures, while GetBold prefers a separate bold file
 * and otherwise opens the regular file again with a bold style. The caches hold shared pointers,
 * so a loaded font stays open at least as long as its cache entry.
 */
#include "engine/ui/Font.h"

#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <set>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/objects/Runtime.h"

namespace engine {
namespace {

constexpr const char* kSystemFolder = "/usr/share/fonts/truetype/dejavu";

// The fonts of one runtime, by name and size.
struct FontCache {
    std::map<std::pair<std::string, int>, std::shared_ptr<Font>> fonts;
    std::set<std::pair<std::string, int>> failed;
    // Regular faces opened a second time with synthetic bold, by the regular name and size.
    std::map<std::pair<std::string, int>, std::shared_ptr<Font>> synthesized;
};

bool UsableName(std::string_view name) {
    // With separators and dot names refused, a name can only mean a file directly inside one of
    // the font folders.
    return !name.empty() && name.find('/') == std::string_view::npos &&
           name.find('\\') == std::string_view::npos && name != "." && name != "..";
}

}  // namespace

std::string Font::PathOf(std::string_view name) {
    if (!UsableName(name)) return {};
    const std::string file = std::string(name) + ".ttf";
    std::error_code ec;
    // The content folder comes first, so a font there hides a system font of the same name. The
    // error code makes an unreadable folder count as a miss instead of throwing.
    for (const std::filesystem::path& folder :
         {Application::ContentRoot() / "fonts", std::filesystem::path(kSystemFolder)}) {
        const auto candidate = folder / file;
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate.string();
    }
    return {};
}

std::shared_ptr<Font> Font::Get(std::string_view name, int pixelSize) {
    FontCache& cache = Runtime::Current().ModuleState<FontCache>();
    const auto key = std::make_pair(std::string(name), pixelSize);
    if (auto it = cache.fonts.find(key); it != cache.fonts.end()) return it->second;
    // A failed key is not tried again, even if the file appears later in the same runtime.
    if (cache.failed.contains(key)) return nullptr;
    auto fail = [&](const std::string& why) -> std::shared_ptr<Font> {
        cache.failed.insert(key);
        Console::LogError("Cannot load the font " + std::string(name) + " at " + std::to_string(pixelSize) +
                          " pixels: " + why);
        return nullptr;
    };
    if (pixelSize < 1) return fail("the size must be positive");
    const std::string path = PathOf(name);
    if (path.empty())
        return fail("no file " + std::string(name) + ".ttf in the content fonts or " + kSystemFolder);
    TtfLibrary library;
    if (!library.ready()) return fail("SDL_ttf did not start");
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    if (font == nullptr) return fail(TTF_GetError());
    auto made = std::make_shared<Font>(Key{}, library, font, std::string(name), pixelSize);
    cache.fonts.emplace(key, made);
    return made;
}

std::shared_ptr<Font> Font::GetBold(std::string_view name, int pixelSize) {
    const std::string boldName = std::string(name) + "-Bold";
    // If the bold file exists but cannot be opened, the result is null; the synthetic face is used
    // only when the file is absent.
    if (UsableName(name) && !PathOf(boldName).empty()) return Get(boldName, pixelSize);
    // Without a bold file: the regular face's own handle must stay regular, so a second one.
    std::shared_ptr<Font> regular = Get(name, pixelSize);
    if (!regular) return nullptr;
    FontCache& cache = Runtime::Current().ModuleState<FontCache>();
    const auto key = std::make_pair(std::string(name), pixelSize);
    if (auto it = cache.synthesized.find(key); it != cache.synthesized.end()) return it->second;
    TtfLibrary library;
    TTF_Font* font = TTF_OpenFont(PathOf(name).c_str(), pixelSize);
    // Falling back to the regular font is not cached, so the next call tries to open the second
    // handle again.
    if (font == nullptr) return regular;
    TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    auto made = std::make_shared<Font>(Key{}, library, font, std::string(name), pixelSize);
    made->syntheticBold_ = true;
    // Name and size are the same as the regular font's, so a shared map would mix up the two.
    cache.synthesized.emplace(key, made);
    return made;
}

Font::Font(Key, TtfLibrary library, TTF_Font* font, std::string name, int pixelSize)
    : library_(std::move(library)), font_(font), name_(std::move(name)), pixelSize_(pixelSize) {}

Font::~Font() {
    // The destructor body runs before members are destroyed, so the font is closed while library_
    // still exists.
    if (font_ != nullptr) TTF_CloseFont(font_);
}

int Font::lineSkip() const {
    return TTF_FontLineSkip(font_);
}

int Font::height() const {
    return TTF_FontHeight(font_);
}

}  // namespace engine
