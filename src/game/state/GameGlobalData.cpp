/*
 * Loads the local flags on first use, runs the start-of-run checks on them, and finds, caches and
 * downloads the level catalogues. The first LocalData() call creates the one flags object and
 * passes it to RunStartOfRun; the coin functions and InitEvent then work on that object. Catalogue
 * reads try the cache, then the downloaded file, and in the preload also the packaged copy; what
 * they load is filed in the cache. Downloads change only the file on disk, so a cached catalogue
 * stays in use until a caller replaces it.
 */
#include "game/state/GameGlobalData.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "engine/content/TextAsset.h"
#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/data/JsonUtility.h"
#include "engine/web/Url.h"
#include "framework/assets/DownLoadTask.h"
#include "framework/assets/GameAssetMgr.h"
#include "framework/assets/NetworkTools.h"
#include "framework/core/GameLog.h"
#include "framework/core/TimeUtil.h"
#include "framework/storage/FileTools.h"
#include "framework/storage/FileUtil.h"
#include "game/content/ContentFileError.h"
#include "game/content/OneTypesLevelConfig.h"
#include "game/state/EventsRemoteConfig.h"
#include "game/state/GameDefine.h"
#include "game/state/PlayerDataMgr.h"
#include "game/state/SimpleRedData.h"
#include "services/analytics/Analytics.h"
#include "services/cloud/FirebaseUtil.h"

namespace ph {
namespace {

namespace fs = std::filesystem;

// The local calendar dates of two stamps are the same.
bool SameLocalDate(std::int64_t a, std::int64_t b) {
    // Compares calendar dates, not elapsed time: 23:59 and 00:01 are two minutes apart but count
    // as different dates, while 00:01 and 23:59 of one day count as the same.
    const engine::DateTime x = TimeUtil::ConvertTimeSpanToLocalTime(a);
    const engine::DateTime y = TimeUtil::ConvertTimeSpanToLocalTime(b);
    return x.year == y.year && x.month == y.month && x.day == y.day;
}

// Throws when a catalogue read for `levelType` says it is of another type.
void CheckLevelType(const TypesLevelConfigBase& catalogue, ELevelType levelType,
                    const std::string& fileName) {
    if (catalogue.levelsType == levelType) return;
    throw ContentFileError(fileName, "a catalogue of level type " + ToString(catalogue.levelsType) +
                                         ", not " + ToString(levelType));
}

// The catalogue of `levelType` in a downloaded file's text; null, after a console error, when the
// text is not one.
std::shared_ptr<TypesLevelConfigBase> ReadDownloaded(
    std::string_view text, const std::string& fileName, ELevelType levelType,
    std::shared_ptr<TypesLevelConfigBase> (*read)(std::string_view, const std::string&, ELevelType)) {
    // One guard covers both the parse and the type check, so a file of another type ends like a
    // broken one: null, and the caller chooses the fall-back.
    try {
        std::shared_ptr<TypesLevelConfigBase> catalogue = read(text, fileName, levelType);
        CheckLevelType(*catalogue, levelType, fileName);
        return catalogue;
    } catch (const std::exception& e) {
        engine::Console::LogError(std::string(e.what()) + "; the file is not used");
        return nullptr;
    }
}

// Moves an unreadable flags file aside, keeping the latest such copy.
void KeepAside(const std::string& path) {
    // The error_code form of rename reports a failure without throwing, so the run goes on with
    // the defaults even when the file cannot be moved.
    std::error_code ec;
    const std::string aside = path + ".bad";
    fs::rename(path, aside, ec);
    if (ec) {
        GameLog::LogError("LocalData cannot keep " + path + " aside: " + ec.message());
    } else {
        GameLog::LogError("LocalData kept the unreadable " + path + " as " + aside +
                          "; starting from the defaults");
    }
}

}  // namespace

// --- Local flags and coins ---

ph::LocalData& GameGlobalData::LocalData() {
    // Only the call that creates the object runs the checks; the object then stays for the rest of
    // the run, so IsNewDay keeps its answer even past midnight.
    if (!_localData) {
        // Held before the checks run, so that InitEvent and the setters see this object.
        _localData = std::make_unique<ph::LocalData>();
        RunStartOfRun(*_localData);
    }
    return *_localData;
}

void GameGlobalData::RunStartOfRun(ph::LocalData& local) {
    // The steps change the object and write the file once, at the end: the file ends as if each
    // step had saved, at the cost of one write instead of four.
    // 1. The stored flags, or the defaults.
    const std::string path = GameDefine::GameGlobalLocalData();
    // With no file, the object keeps its defaults, whose zero time stamps the steps below read as
    // "never".
    if (FileUtil::Exists(path)) {
        try {
            std::optional<ph::LocalData> stored =
                engine::JsonUtility::FromJson<ph::LocalData>(FileTools::ReadTextFile(path));
            // Text that parses to no object is turned into an exception, so it takes the same path
            // as malformed text: reported, moved aside, defaults kept.
            if (!stored) throw std::runtime_error("the file holds no object");
            // Replaces the whole object, so it has to come before the steps that set fields on it.
            // It is reached only after a good parse, which is why the catch below can rely on the
            // defaults still being in place.
            local = *stored;
            // The counters are never negative, whatever the file says.
            local.nonIAPCoin = std::max(0, local.nonIAPCoin);
            local.iapCoin = std::max(0, local.iapCoin);
        } catch (const std::exception& e) {
            FirebaseUtil::LogException(e, "The local flags file " + path + " does not parse");
            KeepAside(path);
        }
    }
    // 2. and 3. A new local calendar day raises the challenge red dot.
    const std::int64_t now = TimeUtil::GetCurrentTimeStamp64();
    // Must read lastGameTimestamp before step 5 overwrites it with this run's time. Zero means no
    // earlier run and counts as a new day. After a run at 23:50, one at 00:10 is a new day, and
    // another at 09:00 that morning is not.
    local._isNewDay = local.lastGameTimestamp == 0 || !SameLocalDate(now, local.lastGameTimestamp);
    if (local.IsNewDay()) SimpleRedData::SetIsShowChallengeRed(true);
    // 4. The events check.
    CheckEventDay(local);
    // 5. The start of this run.
    local.lastGameTimestamp = now;
    local.SaveData();
}

int GameGlobalData::NonIAPCoin() {
    return LocalData().nonIAPCoin;
}

void GameGlobalData::SetNonIAPCoin(int value) {
    ph::LocalData& local = LocalData();
    local.nonIAPCoin = std::max(0, value);
    local.SaveData();
    // Reports the stored value rather than the argument: for -5, both the file and the property
    // get 0.
    Analytics::SetUserProperty("noniap_coin", std::to_string(local.nonIAPCoin));
}

int GameGlobalData::IAPCoin() {
    return LocalData().iapCoin;
}

void GameGlobalData::SetIAPCoin(int value) {
    ph::LocalData& local = LocalData();
    local.iapCoin = std::max(0, value);
    local.SaveData();
    Analytics::SetUserProperty("iap_coin", std::to_string(local.iapCoin));
}

// When this is the first use of the flags, LocalData() has already run the same check and saved,
// so the call below normally finds the day handled. The file is written only when something
// changed.
void GameGlobalData::InitEvent() {
    ph::LocalData& local = LocalData();
    if (CheckEventDay(local)) local.SaveData();
}

// Leaves saving to its caller, because RunStartOfRun writes once at the end while InitEvent saves
// at once. It takes the object as a parameter and changes it only when every condition holds.
bool GameGlobalData::CheckEventDay(ph::LocalData& local) {
    const int unlockLevel = EventsRemoteConfig::Current().number_of_levels_required_to_unlock_the_events;
    if (PlayerDataMgr::Instance().playerData.MainLevel < unlockLevel) return false;
    const std::int64_t now = TimeUtil::GetCurrentTimeStamp64();
    // Zero means the dot has not been raised yet, so the date comparison is skipped.
    if (local.lastEventTimestamp != 0 && SameLocalDate(local.lastEventTimestamp, now)) return false;
    // A new events day begins at 03:00 local time.
    if (TimeUtil::ConvertTimeSpanToLocalTime(now).hour < 3) return false;
    SimpleRedData::SetIsShowEventRed(true);
    local.lastEventTimestamp = now;
    return true;
}

void GameGlobalData::RemoveOldConfigCache() {
    const std::string folder = engine::Application::persistentDataPath() + "/levelConfig/";
    std::error_code ec;
    // A missing folder is the normal case once it has been deleted, and it ends here without a
    // report.
    if (!fs::is_directory(folder, ec)) return;
    fs::remove_all(folder, ec);
    if (ec) {
        // The exception is built only to carry the path and error code to the reporter; it is not
        // thrown.
        FirebaseUtil::LogException(fs::filesystem_error("RemoveOldConfigCache", fs::path(folder), ec));
    }
}

// --- Catalogues ---

std::shared_ptr<TypesLevelConfigBase> GameGlobalData::Cached(ELevelType levelType) const {
    // Uses find instead of the index operator, so asking for a type that is not loaded adds no
    // empty entry.
    auto it = _loadAllTypesLevelConfigsDict.find(levelType);
    return it == _loadAllTypesLevelConfigsDict.end() ? nullptr : it->second;
}

std::shared_ptr<TypesLevelConfigBase> GameGlobalData::GetLevelConfigWith(ELevelType levelType, Reader read) {
    // A cached entry is returned without using the reader. It may have been filed as another
    // class, which is why the GetLevelConfig template casts the result and can give null.
    if (std::shared_ptr<TypesLevelConfigBase> cached = Cached(levelType)) return cached;
    const std::string path = TypesLevelConfigBase::GetPath(levelType);
    if (!FileUtil::Exists(path)) return nullptr;
    std::string text;
    try {
        text = FileTools::ReadTextFile(path);
    } catch (const std::exception& e) {
        engine::Console::LogError(e.what());
        return nullptr;
    }
    std::shared_ptr<TypesLevelConfigBase> catalogue = ReadDownloaded(text, path, levelType, read);
    // Only a good catalogue is filed. After a failure, the next call reads the file again and can
    // pick up one downloaded in the meantime.
    if (catalogue) _loadAllTypesLevelConfigsDict[levelType] = catalogue;
    return catalogue;
}

engine::Task<std::shared_ptr<TypesLevelConfigBase>> GameGlobalData::PreLoadLevelTypeConfig(
    ELevelType levelType) {
    switch (levelType) {
        case ELevelType::Find_It:
        case ELevelType::Match:
            return PreLoadWith(levelType, ReaderOf<OneTypesLevelConfig>());
        case ELevelType::Challenge:
        case ELevelType::Events:
            NoCatalogueClass(levelType);
            break;
    }
    // An already finished task with a null result lets callers await all four types in the same
    // way.
    return engine::Task<std::shared_ptr<TypesLevelConfigBase>>::FromResult(
        std::shared_ptr<TypesLevelConfigBase>());
}

engine::Task<std::shared_ptr<TypesLevelConfigBase>> GameGlobalData::PreLoadWith(ELevelType levelType,
                                                                                Reader read) {
    // The cache is checked only here, before the first await, so two overlapping preloads of one
    // type each load it and the last to finish sets the entry. The cache is written after the
    // awaits, so this object must outlive the task.
    if (std::shared_ptr<TypesLevelConfigBase> cached = Cached(levelType)) co_return cached;

    // The downloaded copy, read on the worker pool.
    const std::string path = TypesLevelConfigBase::GetPath(levelType);
    if (FileUtil::Exists(path)) {
        std::optional<std::string> text;
        try {
            text = co_await FileTools::ReadTextFileAsync(path);
        } catch (const std::exception& e) {
            engine::Console::LogError(std::string(e.what()) + "; the file is not used");
        }
        // An unset text means that the read failed. That case, and a text that ReadDownloaded
        // refuses, both fall through to the packaged copy.
        if (text) {
            if (std::shared_ptr<TypesLevelConfigBase> catalogue =
                    ReadDownloaded(*text, path, levelType, read)) {
                _loadAllTypesLevelConfigsDict[levelType] = catalogue;
                co_return catalogue;
            }
        }
    }

    // The packaged copy.
    GameAssetMgr* assets = GameAssetMgr::Instance();
    if (assets == nullptr) {
        engine::Console::LogError("配置不存在");
        co_return nullptr;
    }
    const std::string address = "LevelConfigs/" + ToString(levelType);
    engine::AssetPtr<engine::TextAsset> asset = co_await assets->LoadAssetAsync<engine::TextAsset>(address);
    if (!asset) {
        engine::Console::LogError("配置不存在");
        co_return nullptr;
    }
    // Shipped content that is not a catalogue of its type fails the preload, naming the address.
    std::shared_ptr<TypesLevelConfigBase> packaged = read(asset->text(), address, levelType);
    // Runs before the entry is filed, so a packaged copy of the wrong type leaves the cache as it
    // was. Unlike the downloaded file, nothing here catches the error, and it reaches whoever
    // awaits the task.
    CheckLevelType(*packaged, levelType, address);
    _loadAllTypesLevelConfigsDict[levelType] = packaged;
    co_return packaged;
}

void GameGlobalData::DownLoadWith(const std::string& url, ELevelType levelType, Reader read,
                                  CatalogueCallback success, std::function<void(std::string)> fail) {
    engine::Console::LogWarning("下载关卡配置:" + engine::RedactUrl(url));
    const std::string live = TypesLevelConfigBase::GetPath(levelType);
    // Lies in the same folder as the live file, so the rename below stays within one directory and
    // needs no copy of the data.
    const std::string staging = live + ".staging";
    auto task = std::make_shared<DownLoadTask>(staging, url, NetworkTools::HighPriority, "", 0, 2, false);
    // The handler runs after this function has returned, so it holds copies of the paths, reader
    // and callbacks. It does not capture this object, and so cannot touch the cache.
    task->OnSucceedCallBack().Add(DownLoadTask::SucceedEvent::Handler::Make(
        task.get(), [live, staging, levelType, read, success, fail](std::shared_ptr<DownLoadTask>) {
            std::shared_ptr<TypesLevelConfigBase> catalogue;
            try {
                catalogue = read(FileTools::ReadTextFile(staging), staging, levelType);
                CheckLevelType(*catalogue, levelType, staging);
            } catch (const std::exception& e) {
                // The live catalogue stays as it was; only the new file goes.
                FileUtil::DeleteFile(staging);
                GameLog::LogError(std::string("下载到关卡配置的时候反序列化出了问题") + e.what());
                FirebaseUtil::CrashReportLog(std::string("下载完成关卡配置的时候反序列化出了问题") +
                                             e.what());
                return;
            }
            std::error_code ec;
            // Comes only after the parse and type check, and replaces an existing live file. If it
            // fails, the old catalogue is still in place and the staging file is removed.
            fs::rename(staging, live, ec);
            if (ec) {
                FileUtil::DeleteFile(staging);
                const std::string error = "Cannot replace " + live + ": " + ec.message();
                GameLog::LogError(error);
                if (fail) fail(error);
                return;
            }
            // Called after the rename, so a callback that reads the live path finds the new
            // catalogue there.
            if (success) success(std::move(catalogue));
        }));
    task->OnFailCallBack().Add(DownLoadTask::FailEvent::Handler::Make(
        task.get(), [fail](std::shared_ptr<DownLoadTask>, std::string error) {
            if (fail) fail(std::move(error));
        }));
    // Queued last, once both handlers are attached, so that neither outcome can arrive before
    // something listens for it.
    NetworkTools::AddTask(task, true);
}

void GameGlobalData::HotUpdateMapLevelConfig(ELevelType levelType, const std::string& url,
                                             CatalogueCallback successCallback) {
    switch (levelType) {
        case ELevelType::Find_It:
        case ELevelType::Match:
            // The null failure callback is allowed because DownLoadWith tests it before each use.
            DownLoadWith(url, levelType, ReaderOf<OneTypesLevelConfig>(), std::move(successCallback),
                         nullptr);
            return;
        case ELevelType::Challenge:
        case ELevelType::Events:
            NoCatalogueClass(levelType);
            return;
    }
}

void GameGlobalData::NoCatalogueClass(ELevelType levelType) {
    // insert reports false for a type already in the set, so only the first call for each type
    // logs. Preloads and downloads share the set: a type logged by one is not logged again by the
    // other.
    if (!noClassLogged_.insert(levelType).second) return;
    engine::Console::LogWarning("The " + ToString(levelType) + " catalogue class is not built yet: no " +
                                ToString(levelType) + " catalogue is loaded or downloaded");
}

void GameGlobalData::ResetForTests() {
    _loadAllTypesLevelConfigsDict.clear();
    allTypeViewDict.clear();
    noClassLogged_.clear();
    // Destroys the flags object, so references obtained from LocalData() earlier must not be used
    // afterwards. The object is static, unlike the maps above, and would otherwise outlive this
    // instance.
    _localData.reset();
}

}  // namespace ph
