/*
 * Runs the downloads of one level file and keeps the state of its live and staged copies in step
 * with them. Each copy has its own Fetch record, and Start puts a new task in it and queues that
 * task. The task's callbacks lead to OnStored, which raises the save event, or to OnFailed, which
 * either stops or lets RetryLater queue the same task again after a pause. Late callbacks and
 * retries are sorted out by three checks: the life_ token, the task pointer and the generation
 * number. PreAssetsMoveToAssets finally renames the staged file over the live one.
 */
#include "game/content/LevelIndependentAssets.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <system_error>

#include "engine/core/DataPath.h"
#include "engine/web/Url.h"
#include "framework/assets/NetworkTools.h"
#include "framework/core/CoroutineTools.h"
#include "framework/core/GameLog.h"
#include "framework/core/TextFormat.h"
#include "framework/storage/FileUtil.h"
#include "game/content/PackagePictureConfig.h"
#include "services/cloud/FirebaseUtil.h"

namespace ph {
namespace {

namespace fs = std::filesystem;

constexpr const char* kTag = "LevelIndependentAssets";

// Whether every name is one plain safe file name (no folder parts). The callers log a refusal
// without repeating the name, which comes from outside.
bool SafeNames(std::initializer_list<const std::string*> names) {
    return std::all_of(names.begin(), names.end(),
                       [](const std::string* name) { return engine::DataPath::IsSafeName(*name); });
}

// The result is relative to the data folder and ends in a slash, so the file name can be appended
// directly: "ocean" and "PreResources" give "/AllLevelAssets/ocean/PreResources/".
std::string PictureFolder(const std::string& id, const char* copy) {
    return "/AllLevelAssets/" + id + "/" + copy + "/";
}

}  // namespace

// Four failures give exponent 3 and a pause of 8 s; seven give 64 s, which is cut to 60 s. Counts
// of 0 and 1 both give the first pause.
double LevelIndependentAssets::RetryDelaySeconds(int failCount) {
    if (failCount <= 1) return kFirstRetryDelaySeconds;
    // 2^(failCount - 1), the exponent capped well before a double could overflow.
    const int exponent = std::min(failCount - 1, 16);
    return std::min(kMaxRetryDelaySeconds, kFirstRetryDelaySeconds * std::ldexp(1.0, exponent));
}

// 404 is permanent, 503 is not. A status of 0, meaning no reply came, is not permanent either, so
// a lost connection leads to a retry.
bool LevelIndependentAssets::IsPermanentFailure(long status) {
    return status >= 400 && status < 500 && status != 408 && status != 429;
}

// Both paths are resolved before anything is created, so a refused path leaves no folder behind.
// Only the live folder is made here; the staged one is left to later steps.
std::shared_ptr<LevelIndependentAssets> LevelIndependentAssets::Make(
    std::string id, std::string url, std::string assetId, const std::string& liveRelative,
    const std::string& stagedRelative, bool isPackageAsset, std::string packagePath) {
    const std::optional<fs::path> live = engine::DataPath::Resolve(liveRelative);
    if (!live) return nullptr;
    std::string staged;
    if (!stagedRelative.empty()) {
        const std::optional<fs::path> resolved = engine::DataPath::Resolve(stagedRelative);
        if (!resolved) return nullptr;
        staged = resolved->string();
    }
    FileUtil::CreateDir(live->parent_path().string());
    // make_shared needs a public constructor, which is why the private Key type is passed along. A
    // package path is dropped unless the entry is packaged, so PackagePath() stays empty for the
    // others.
    return std::make_shared<LevelIndependentAssets>(
        Key{}, std::move(id), std::move(url), std::move(assetId), live->string(),
        isPackageAsset ? std::move(packagePath) : "", std::move(staged), isPackageAsset);
}

std::shared_ptr<LevelIndependentAssets> LevelIndependentAssets::Create(const std::string& id, std::string url,
                                                                       std::string assetId,
                                                                       const std::string& assetType,
                                                                       bool isPackageAsset,
                                                                       EAssetType eassetType) {
    // Both names become parts of the paths below, so they are checked before any path is built.
    if (!SafeNames({&id, &assetType})) {
        GameLog::LogError(kTag, "refused a level file: its level id or file name is not a safe name");
        return nullptr;
    }
    std::string packagePath;
    if (isPackageAsset) {
        packagePath = eassetType == EAssetType::Thumbnail
                          ? PackagePictureConfig::GetPackageThumbnailAssetABPath(id)
                          : PackagePictureConfig::GetPackageAssetPath(id, assetType);
    }
    return Make(id, std::move(url), std::move(assetId), PictureFolder(id, "StorageResources") + assetType,
                PictureFolder(id, "PreResources") + assetType, isPackageAsset, std::move(packagePath));
}

// The live path depends on assetType alone: entries with different ids but the same assetType use
// the same file. The empty staged path makes DownLoadCover return early and MoveFile refuse.
std::shared_ptr<LevelIndependentAssets> LevelIndependentAssets::CreateEvents(const std::string& id,
                                                                             std::string url,
                                                                             std::string assetId,
                                                                             const std::string& assetType,
                                                                             bool isPackageAsset) {
    if (!SafeNames({&id, &assetType})) {
        GameLog::LogError(kTag, "refused an events file: its level id or file name is not a safe name");
        return nullptr;
    }
    std::string packagePath = isPackageAsset ? PackagePictureConfig::GetPackageAssetPath(id, assetType) : "";
    return Make(id, std::move(url), std::move(assetId), "/AllLevelAssets/Events/" + assetType, "",
                isPackageAsset, std::move(packagePath));
}

// id chooses the folders on the device, while levelID serves only to find the packaged copy.
// levelID is checked as well because it goes into that package path.
std::shared_ptr<LevelIndependentAssets> LevelIndependentAssets::GetLevelIndependentAssets(
    const std::string& id, std::string url, std::string assetId, const std::string& assetType,
    bool isPackagePkgAsset, ChallengeType challengeType, const std::string& levelID) {
    if (!SafeNames({&id, &assetType, &levelID})) {
        GameLog::LogError(kTag, "refused a challenge file: its level id or file name is not a safe name");
        return nullptr;
    }
    std::string packagePath =
        isPackagePkgAsset ? PackagePictureConfig::GetPackageAssetABPathChallenge(challengeType, levelID) : "";
    return Make(id, std::move(url), std::move(assetId), PictureFolder(id, "StorageResources") + assetType,
                PictureFolder(id, "PreResources") + assetType, isPackagePkgAsset, std::move(packagePath));
}

std::shared_ptr<LevelIndependentAssets> LevelIndependentAssets::CreateChallengeThumbnail(
    const std::string& id, std::string url, std::string assetId, const std::string& assetType,
    bool isPackageThumbnailAsset, ChallengeType challengeType, const std::string& levelID) {
    if (!SafeNames({&id, &assetType, &levelID})) {
        GameLog::LogError(kTag,
                          "refused a challenge thumbnail: its level id or file name is not a safe name");
        return nullptr;
    }
    // The packaged address is built from the challenge type and level id; assetType names only the
    // copies on the device.
    std::string packagePath =
        isPackageThumbnailAsset
            ? PackagePictureConfig::GetPackageThumbnailAssetABPathChallenge(challengeType, levelID)
            : "";
    return Make(id, std::move(url), std::move(assetId), PictureFolder(id, "StorageResources") + assetType,
                PictureFolder(id, "PreResources") + assetType, isPackageThumbnailAsset,
                std::move(packagePath));
}

LevelIndependentAssets::LevelIndependentAssets(Key, std::string id, std::string url, std::string assetId,
                                               std::string localPath, std::string packagePath,
                                               std::string localPreResourcesPath, bool isPackageAsset)
    : id_(std::move(id)),
      assetID_(std::move(assetId)),
      url_(std::move(url)),
      localPath_(std::move(localPath)),
      packagePath_(std::move(packagePath)),
      localPreResourcesPath_(std::move(localPreResourcesPath)) {
    // Reads the member, because the parameter of nearly the same name has already been moved from.
    // Only the file's existence is tested, so a copy kept from an earlier run counts as stored,
    // whatever its content.
    if (FileUtil::Exists(localPath_)) {
        assetState_ = LevelAssetState::Save2Local;
        isPackageAsset_ = false;
    } else if (isPackageAsset) {
        assetState_ = LevelAssetState::Save2Local;
        isPackageAsset_ = true;
    }
}

// Both copies may have a task in the queue, so both are taken off. A callback that still arrives
// afterwards finds life_ expired and does nothing.
LevelIndependentAssets::~LevelIndependentAssets() {
    for (const Fetch* fetch : {&live_, &staged_}) {
        if (fetch->task) NetworkTools::TryRemoveTask(fetch->task);
    }
}

// The state alone is not enough: a live file deleted after it was stored leaves Save2Local behind,
// so the disk is asked on each call. A packaged entry needs no file on disk.
bool LevelIndependentAssets::IsSaveComplete() const {
    return assetState_ == LevelAssetState::Save2Local && (isPackageAsset_ || FileUtil::Exists(localPath_));
}

void LevelIndependentAssets::SetState(bool staged, LevelAssetState state) {
    (staged ? preAssetState_ : assetState_) = state;
}

bool LevelIndependentAssets::IsBusy(const Fetch& fetch) const {
    // During a pause the task is not in the queue, so its status would not show that a retry is
    // coming. Without this test DownLoad would start a second run in that time.
    if (fetch.retry.retryPending) return true;
    if (!fetch.task) return false;
    const DownLoadTaskStatus status = fetch.task->Status();
    return status == DownLoadTaskStatus::LineUping || status == DownLoadTaskStatus::DownLoading;
}

// RefreshState comes first so that a live file that has appeared meanwhile is noticed and not
// fetched again. A packaged entry counts as complete, so it downloads nothing here; DownLoadCover
// can still fetch a replacement for it.
void LevelIndependentAssets::DownLoad(bool addfirst) {
    RefreshState();
    if (IsSaveComplete() || IsBusy(live_)) return;
    Start(false, addfirst);
}

void LevelIndependentAssets::DownLoadCover(bool addfirst) {
    RefreshState();
    if (localPreResourcesPath_.empty()) {
        GameLog::LogError(kTag, assetID_ + " has no staging folder; nothing to download into");
        return;
    }
    if (IsBusy(staged_)) return;
    Start(true, addfirst);
}

// Callers check IsBusy first, since this replaces the record's task without taking the old one off
// the queue. Raising the generation makes a retry still waiting from an earlier run give up when
// it wakes.
void LevelIndependentAssets::Start(bool staged, bool addFirst) {
    Fetch& fetch = FetchOf(staged);
    fetch.retry = {};
    ++fetch.generation;
    // The queue refuses a second task with the same id, so the staged task gets the "_pre" suffix
    // and both copies can be queued together.
    auto task = std::make_shared<ph::DownLoadTask>(staged ? localPreResourcesPath_ : localPath_, url_,
                                                   NetworkTools::HighPriority,
                                                   staged ? assetID_ + "_pre" : assetID_, 0, 2, false);
    // The handlers test this token before they touch the entry, as a task can outlive it.
    // Comparing the task pointer as well ignores the result of a run that has since been replaced.
    const std::weak_ptr<char> life = life_;
    const int tag = staged ? 1 : 0;
    task->OnSucceedCallBack().Add(ph::DownLoadTask::SucceedEvent::Handler::Make(
        this,
        [life, this, staged](const std::shared_ptr<ph::DownLoadTask>& done) {
            if (!life.expired() && done == FetchOf(staged).task) OnStored(staged);
        },
        tag));
    task->OnFailCallBack().Add(ph::DownLoadTask::FailEvent::Handler::Make(
        this,
        [life, this, staged](const std::shared_ptr<ph::DownLoadTask>& failed, const std::string& message) {
            if (!life.expired()) OnFailed(staged, failed, message);
        },
        tag));
    // Stored before the task is queued, because the callbacks compare their task with this one and
    // would otherwise ignore their own result.
    fetch.task = task;
    SetState(staged, LevelAssetState::StartDownload);
    if (!NetworkTools::AddTask(task, addFirst)) {
        GameLog::LogError(kTag,
                          "the download queue refused " + task->GetID() + ": a task with that id is queued");
        // The refused task is dropped and no retry is planned, so the copy is not busy and a later
        // call can start again.
        fetch.task.reset();
        SetState(staged, LevelAssetState::NoDownload);
    }
}

// The event comes last, so handlers already see the new state. It is the same event for both
// copies; a handler has to look at the states to learn which one was stored.
void LevelIndependentAssets::OnStored(bool staged) {
    FetchOf(staged).retry = {};
    if (staged) {
        preAssetState_ = LevelAssetState::Save2Local;
    } else {
        assetState_ = LevelAssetState::Save2Local;
        // Clears the packaged flag once the live file exists, so that GetEventsLocalPath switches
        // from the package to the downloaded copy.
        RefreshState();
    }
    onAssetSaveComplete_.Invoke();
}

void LevelIndependentAssets::OnFailed(bool staged, const std::shared_ptr<ph::DownLoadTask>& task,
                                      const std::string& message) {
    Fetch& fetch = FetchOf(staged);
    if (task != fetch.task) return;
    // Counted before the delay is worked out: the first failure makes this 1 and gives a 1 s
    // pause, the second makes it 2 and gives 2 s.
    fetch.retry.failCount += 1;
    fetch.retry.lastStatus = task->LastResponseCode();
    SetState(staged, LevelAssetState::DownloadFail);

    const std::string what = engine::RedactUrl(url_) + " 资源下载失败 (" + task->GetID() + ", status " +
                             std::to_string(fetch.retry.lastStatus) + ": " + message + ")";
    if (task->Url().empty() || IsPermanentFailure(fetch.retry.lastStatus)) {
        // With no retry pending the copy no longer counts as busy on that account, so a new
        // DownLoad or DownLoadCover call can get past the check and start over.
        fetch.retry.stopped = true;
        GameLog::LogError(what + "; not retried");
        return;
    }
    CoroutineTools* host = CoroutineTools::Instance();
    if (host == nullptr) {
        fetch.retry.stopped = true;
        GameLog::LogError(what + "; no frame loop to retry on");
        return;
    }
    const double delay = RetryDelaySeconds(fetch.retry.failCount);
    // Has to be set before the coroutine starts: RetryLater gives up when it is false, and IsBusy
    // uses it to hold off other downloads during the pause.
    fetch.retry.retryPending = true;
    GameLog::LogError(what + "; retried in " + std::to_string(static_cast<int>(delay)) + " s");
    host->StartCoroutine(RetryLater(life_, this, staged, fetch.generation, delay));
}

// Static and passed its arguments by value, because the entry may be destroyed during the wait.
// self is a plain pointer and must not be used until life has been checked after the wait.
engine::Routine LevelIndependentAssets::RetryLater(std::weak_ptr<char> life, LevelIndependentAssets* self,
                                                   bool staged, int generation, double seconds) {
    co_await engine::WaitForSecondsRealtime(seconds);
    if (life.expired()) co_return;
    Fetch& fetch = self->FetchOf(staged);
    // Gives up when a newer run was started, when the retry is no longer pending, or when the task
    // was dropped after the queue refused it.
    if (fetch.generation != generation || !fetch.retry.retryPending || !fetch.task) co_return;
    // Cleared before queueing, so that from here on the task's own status decides whether the copy
    // is busy. failCount is kept, which is what makes the next pause longer.
    fetch.retry.retryPending = false;
    if (!staged) {
        // A copy moved in meanwhile makes the retry needless.
        self->RefreshState();
        if (self->IsSaveComplete()) co_return;
    }
    self->SetState(staged, LevelAssetState::StartDownload);
    // The same task object goes back in, so its handlers still match fetch.task and no new
    // generation is needed.
    if (!NetworkTools::AddTask(fetch.task, false)) {
        GameLog::LogError(kTag, "the download queue refused the retry of " + fetch.task->GetID());
        fetch.retry.stopped = true;
        self->SetState(staged, LevelAssetState::DownloadFail);
    }
}

// The staged state is not consulted. If no staged file is there, the rename fails, the live copy
// stays and the result is false.
bool LevelIndependentAssets::PreAssetsMoveToAssets() {
    return MoveFile(localPreResourcesPath_, localPath_);
}

// Both ends must lie inside the data folder, since the rename overwrites whatever is at newPath.
// Empty paths, as events files have for the staged copy, are refused before the folder checks.
bool LevelIndependentAssets::MoveFile(const std::string& oldPath, const std::string& newPath) {
    if (oldPath.empty() || newPath.empty() || !engine::DataPath::IsInsideDataFolder(oldPath) ||
        !engine::DataPath::IsInsideDataFolder(newPath)) {
        GameLog::LogError(kTag, assetID_ + ": refused to move a file that is not inside the data folder");
        return false;
    }
    try {
        fs::create_directories(fs::path(oldPath).parent_path());
        fs::create_directories(fs::path(newPath).parent_path());
        // One rename replaces the live copy: it is never missing or half written meanwhile.
        fs::rename(oldPath, newPath);
    } catch (const std::exception& e) {
        const std::string text = FormatText("移动更新{0}资源时出错{1}", newPath, std::string(e.what()));
        GameLog::LogError(text);
        FirebaseUtil::CrashReportLog(text);
        // Reads the disk again after the failure, so a live copy that is still there goes on being
        // used.
        RefreshState();
        return false;
    }
    // The staged state is left as it is: it says a replacement was downloaded, not that one is
    // waiting; the next DownLoadCover starts it over.
    RefreshState();
    return true;
}

// Works in one direction only: a missing file never lowers the state, which is why IsSaveComplete
// checks the disk itself. A file that exists also overrides DownloadFail or StartDownload.
void LevelIndependentAssets::RefreshState() {
    if (!localPath_.empty() && FileUtil::Exists(localPath_)) {
        assetState_ = LevelAssetState::Save2Local;
        isPackageAsset_ = false;
    }
}

void LevelIndependentAssets::TryMoveFirst() {
    // There is no task before the first download or after a refused one.
    if (live_.task) live_.task->MoveFirst(true);
}

void LevelIndependentAssets::RetryNow(bool addfirst) {
    RefreshState();
    if (IsSaveComplete()) return;
    // IsBusy is also true during a retry pause, so that case is let through first. Start then
    // resets the retry record and raises the generation, and the sleeping RetryLater ends without
    // queueing anything.
    if (!live_.retry.retryPending && IsBusy(live_)) return;
    Start(false, addfirst);
}

// Changes the states only; tasks, retry records and files are left as they are.
void LevelIndependentAssets::ResetError() {
    if (assetState_ == LevelAssetState::Error) assetState_ = LevelAssetState::NoDownload;
    if (preAssetState_ == LevelAssetState::Error) preAssetState_ = LevelAssetState::NoDownload;
}

}  // namespace ph
