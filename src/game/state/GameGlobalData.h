#pragma once
// What the whole game shares outside the player record: the catalogue of each level type, the
// local flags (LocalData) with the checks that run when a run starts, and the bought and earned
// coin counters.
//
// Catalogues come from the downloaded file "<data>/GameConfig/<type name>.json" or, for the
// start-up preload only, from the packaged text asset "LevelConfigs/<type name>". A catalogue is
// filed under the level type it was asked for: a file whose "levelsType" names another type is
// logged and not used, and one without a usable "levelsType" counts as the asked type. A download
// goes to a staging file beside the catalogue and replaces it only once it parses as a catalogue of
// its type, so the last good catalogue is never lost to a bad download.
//
//     auto findIt = GameGlobalData::Instance().GetLevelConfig<OneTypesLevelConfig>(ELevelType::Find_It);
//     if (GameGlobalData::LocalData().IsNewDay()) ...
//
// Owns the catalogue cache (catalogues are shared with their readers; entries are replaced, never
// removed), weak handles of the level-list pages by level type, and the one LocalData object.
// Main thread only.

#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/objects/Object.h"
#include "framework/core/Singleton.h"
#include "game/content/ELevelType.h"
#include "game/content/TypesLevelConfigBase.h"
#include "game/state/LocalData.h"

namespace ph {

class ViewFragmentChild;

// A catalogue class the global data can read: a TypesLevelConfigBase with a reader that takes the
// text, the file's name for its errors and the level type that a text without "levelsType" has,
// and throws (ContentFileError) when the text is not such a catalogue.
template <typename T>
concept LevelCatalogueClass = std::derived_from<T, TypesLevelConfigBase> &&
    requires(std::string_view text, const std::string& fileName, ELevelType levelType) {
    { T::Parse(text, fileName, levelType) } -> std::same_as<T>;
};

class GameGlobalData : public Singleton<GameGlobalData> {
public:
    using CatalogueMap = std::map<ELevelType, std::shared_ptr<TypesLevelConfigBase>>;
    using CatalogueCallback = std::function<void(std::shared_ptr<TypesLevelConfigBase>)>;

    GameGlobalData() = default;

    // --- Local flags and coins ---

    // The local flags. The first read loads "<data>/GameGlobalData/LocalData.json" (writing the
    // defaults when there is none; a file that does not parse is logged, kept as
    // "LocalData.json.bad" and replaced by the defaults) and then runs the start-of-run checks:
    // IsNewDay (another local calendar date than the previous run), the challenge red dot on a new
    // day, InitEvent, and the start time of this run. Later reads return the same object.
    static ph::LocalData& LocalData();
    // The earned and bought coin counters of the local flags. The setters store max(0, value),
    // save the flags and set the analytics user property "noniap_coin" or "iap_coin".
    static int NonIAPCoin();
    static void SetNonIAPCoin(int value);
    static int IAPCoin();
    static void SetIAPCoin(int value);
    // The events check: once the player's MainLevel reaches the events' unlock level, the first
    // call on a local calendar date other than that of the last raise, at 03:00 local time or
    // later, raises the events red dot and stores the time (saved).
    static void InitEvent();
    // Deletes the legacy folder "<data>/levelConfig/" with everything in it; a failure is reported
    // to the game log and the crash reporter, and nothing more.
    static void RemoveOldConfigCache();

    // --- Catalogues ---

    // The catalogue cache by level type; the challenge screen may file a catalogue directly.
    CatalogueMap& LoadAllTypesLevelConfigsDict() { return _loadAllTypesLevelConfigsDict; }
    // The level-list page of each level type, registered by the page when it initialises.
    std::map<ELevelType, engine::Ref<ViewFragmentChild>>& AllTypeViewDict() { return allTypeViewDict; }

    // The cached catalogue of the type; else the downloaded file read now (and cached). Never the
    // packaged copy. Null when there is none, it does not parse (logged), or it is not a T.
    template <LevelCatalogueClass T>
    std::shared_ptr<T> GetLevelConfig(ELevelType levelType) {
        return std::dynamic_pointer_cast<T>(GetLevelConfigWith(levelType, ReaderOf<T>()));
    }
    // Like GetLevelConfig, but the file is read on the worker pool and a missing, unreadable,
    // empty or other-type file gives way to the packaged copy. Null, after "配置不存在" on the
    // console, when there is no packaged copy either. A packaged copy that is not a catalogue of
    // the type fails the task with a ContentFileError naming its address.
    template <LevelCatalogueClass T>
    engine::Task<std::shared_ptr<T>> PreLoadLevelTypeConfig(ELevelType levelType) {
        std::shared_ptr<TypesLevelConfigBase> loaded = co_await PreLoadWith(levelType, ReaderOf<T>());
        co_return std::dynamic_pointer_cast<T>(std::move(loaded));
    }
    // PreLoadLevelTypeConfig with the catalogue class of the type, as the start-up asset cache
    // loads the four types: OneTypesLevelConfig for find-it and match. The challenge and events
    // catalogue classes are not built yet: those types give null at once, logged once each.
    engine::Task<std::shared_ptr<TypesLevelConfigBase>> PreLoadLevelTypeConfig(ELevelType levelType);
    // Downloads the catalogue of the type from `url` (the download queue's front, two attempts)
    // to a staging file beside the catalogue's file. When it parses as a T of the type it replaces
    // the file and goes to successCallBack; when it does not, only the staging file is deleted and
    // the failure is logged, without a callback. A failed download hands its error text to
    // failCallBack. The cache is not changed: the caller decides.
    template <LevelCatalogueClass T>
    void DownLoadConfig(const std::string& url, ELevelType levelType,
                        std::function<void(std::shared_ptr<T>)> successCallBack,
                        std::function<void(std::string)> failCallBack) {
        CatalogueCallback success;
        if (successCallBack) {
            success = [cb = std::move(successCallBack)](std::shared_ptr<TypesLevelConfigBase> catalogue) {
                cb(std::dynamic_pointer_cast<T>(std::move(catalogue)));
            };
        }
        DownLoadWith(url, levelType, ReaderOf<T>(), std::move(success), std::move(failCallBack));
    }
    // DownLoadConfig with the catalogue class of the type and no failure callback. Find-it and
    // match only for now: the challenge and events types download nothing (logged once each).
    void HotUpdateMapLevelConfig(ELevelType levelType, const std::string& url,
                                 CatalogueCallback successCallback);

    // For tests: forgets the catalogues, the pages and the local flags (the next LocalData() read
    // loads the file of the current data folder and runs the start-of-run checks again).
    void ResetForTests();

private:
    // Reads one catalogue text as the type's class; throws when it is not one.
    using Reader = std::shared_ptr<TypesLevelConfigBase> (*)(std::string_view text,
                                                             const std::string& fileName,
                                                             ELevelType levelType);
    template <LevelCatalogueClass T>
    static Reader ReaderOf() {
        return [](std::string_view text, const std::string& fileName,
                  ELevelType levelType) -> std::shared_ptr<TypesLevelConfigBase> {
            return std::make_shared<T>(T::Parse(text, fileName, levelType));
        };
    }

    std::shared_ptr<TypesLevelConfigBase> Cached(ELevelType levelType) const;
    std::shared_ptr<TypesLevelConfigBase> GetLevelConfigWith(ELevelType levelType, Reader read);
    engine::Task<std::shared_ptr<TypesLevelConfigBase>> PreLoadWith(ELevelType levelType, Reader read);
    void DownLoadWith(const std::string& url, ELevelType levelType, Reader read, CatalogueCallback success,
                      std::function<void(std::string)> fail);
    // Logs, once per type, that the type's catalogue class does not exist yet.
    void NoCatalogueClass(ELevelType levelType);
    // Steps 1 to 5 of the first LocalData() read, on the object just made.
    static void RunStartOfRun(ph::LocalData& local);
    // The events check on the object, without saving; true when it raised the red dot.
    static bool CheckEventDay(ph::LocalData& local);

    // The one local flags object; null until the first LocalData() read.
    static inline std::unique_ptr<ph::LocalData> _localData;
    // The catalogue of each level type loaded so far, filed under the type asked for.
    CatalogueMap _loadAllTypesLevelConfigsDict;
    // The level-list page of each level type (weak: the pages belong to the view manager).
    std::map<ELevelType, engine::Ref<ViewFragmentChild>> allTypeViewDict;
    // The types whose missing catalogue class has been logged.
    std::set<ELevelType> noClassLogged_;
};

}  // namespace ph
