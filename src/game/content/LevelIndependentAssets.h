#pragma once
// One file a level needs on the device (a picture's map, scene or adapter archive, its treasure
// positions or thumbnail, a challenge level's file, an events theme's adapter): its URL, its live
// copy under the data folder, the staged copy a replacement is downloaded into, the packaged copy
// when it ships inside the app, the state of the live and the staged copy, and their downloads.
//
//     auto entry = MapAssetMgr::Instance()->GetOrCreateLevelIndependentAssets(
//         "ocean", url, "ocean_MapAsset", "MapAsset", false, EAssetType::Other);
//     entry->OnAssetSaveComplete().Add(LevelIndependentAssets::Action::Make(this, [this] { ... }));
//     entry->DownLoad(true);
//
// Paths (P the data folder, M the level id, F the file name):
//   picture and challenge files: live P/AllLevelAssets/M/StorageResources/F,
//                                staged P/AllLevelAssets/M/PreResources/F
//   events files:                live P/AllLevelAssets/Events/F, no staged copy
// Every name passes engine::DataPath: the Create functions refuse (null, and a console error) an
// id, file name or challenge level id that is not a plain safe name. The live copy's folder is
// made when the entry is made.
//
// Downloads go through the download queue (NetworkTools) with two attempts (the second on the
// fallback host). A run that fails is retried after a pause that doubles from 1 s up to 60 s of
// real time, at the back of the queue; a 4xx reply (other than 408 and 429) or a missing URL stops
// the retries. After a failed run the copy's state is DownloadFail, and RetryInfo says whether a
// retry waits and which status the last reply had, so screens can tell the player.
//
// Entries are shared objects: the registry (MapAssetMgr) keeps one per assetID. Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/objects/Routine.h"
#include "framework/assets/DownLoadTask.h"
#include "framework/core/Event.h"
#include "game/content/EAssetType.h"
#include "game/content/LevelAssetState.h"
#include "game/modes/ChallengeType.h"

namespace ph {

class LevelIndependentAssets {
    struct Key {};

public:
    // Handlers of OnAssetSaveComplete and completion actions of the callers.
    using Action = engine::Delegate<void()>;

    // How the downloads of one copy have been going.
    struct RetryInfo {
        // Failed runs since the last success or the last fresh start.
        int failCount = 0;
        // HTTP status of the last failed run's reply; 0 when no reply came.
        long lastStatus = 0;
        // A retry is waiting for its pause to end.
        bool retryPending = false;
        // The retries stopped (a 4xx reply or no URL); only a new DownLoad / DownLoadCover
        // call tries again.
        bool stopped = false;
    };

    // Pause before retrying after `failCount` failed runs: 1, 2, 4 … seconds, at most 60.
    static constexpr double kFirstRetryDelaySeconds = 1;
    static constexpr double kMaxRetryDelaySeconds = 60;
    static double RetryDelaySeconds(int failCount);
    // Whether a run that ended with this reply status is not worth retrying: a 4xx reply other
    // than 408 (timeout) and 429 (too many requests).
    static bool IsPermanentFailure(long status);

    // A picture file: the packaged copy is PackagePictureConfig's thumbnail address for
    // Thumbnail and its package path of the file for Other.
    static std::shared_ptr<LevelIndependentAssets> Create(const std::string& id, std::string url,
                                                          std::string assetId, const std::string& assetType,
                                                          bool isPackageAsset, EAssetType eassetType);
    // An events file: the live copy lies in the shared events folder, nothing is staged.
    static std::shared_ptr<LevelIndependentAssets> CreateEvents(const std::string& id, std::string url,
                                                                std::string assetId,
                                                                const std::string& assetType,
                                                                bool isPackageAsset);
    // A challenge level's file: the packaged copy is the level's archive.
    static std::shared_ptr<LevelIndependentAssets> GetLevelIndependentAssets(
        const std::string& id, std::string url, std::string assetId, const std::string& assetType,
        bool isPackagePkgAsset, ChallengeType challengeType, const std::string& levelID);
    // A challenge level's thumbnail: the packaged copy is the level's thumbnail address.
    static std::shared_ptr<LevelIndependentAssets> CreateChallengeThumbnail(
        const std::string& id, std::string url, std::string assetId, const std::string& assetType,
        bool isPackageThumbnailAsset, ChallengeType challengeType, const std::string& levelID);

    // Made by the Create functions only. A live copy on the device wins over the package:
    // Save2Local and not packaged; else a packaged entry is Save2Local and packaged; else
    // NoDownload. The staged copy starts at NoDownload.
    LevelIndependentAssets(Key, std::string id, std::string url, std::string assetId, std::string localPath,
                           std::string packagePath, std::string localPreResourcesPath, bool isPackageAsset);
    // Takes its waiting downloads off the queue.
    ~LevelIndependentAssets();
    LevelIndependentAssets(const LevelIndependentAssets&) = delete;
    LevelIndependentAssets& operator=(const LevelIndependentAssets&) = delete;

    const std::string& id() const { return id_; }
    const std::string& assetID() const { return assetID_; }
    const std::string& url() const { return url_; }
    LevelAssetState AssetState() const { return assetState_; }
    LevelAssetState PreAssetState() const { return preAssetState_; }
    // The live copy.
    const std::string& LocalPath() const { return localPath_; }
    // The packaged copy (a file path or an addressable address); empty unless made as packaged.
    const std::string& PackagePath() const { return packagePath_; }
    // The staged copy; empty for events files.
    const std::string& LocalPreResourcesPath() const { return localPreResourcesPath_; }
    // The file is used from the app package: true only while no live copy exists.
    bool IsPackageAsset() const { return isPackageAsset_; }
    // The live copy's current download task, or null.
    const std::shared_ptr<ph::DownLoadTask>& GetDownLoadTask() const { return live_.task; }
    // The downloads of the live and of the staged copy.
    const RetryInfo& LiveRetry() const { return live_.retry; }
    const RetryInfo& StagedRetry() const { return staged_.retry; }

    // Raised each time a download of the live or of the staged copy has been stored. A handler
    // added several times runs that many times per save.
    Event<>& OnAssetSaveComplete() { return onAssetSaveComplete_; }

    // Save2Local, and the live file exists or the package is used.
    bool IsSaveComplete() const;
    bool IsPreAssetsSaveComplete() const { return preAssetState_ == LevelAssetState::Save2Local; }

    // Fetches the live copy unless it is stored, or a download of it is queued, running or
    // waiting to be retried. `addfirst` puts it at the front of its priority.
    void DownLoad(bool addfirst);
    // Fetches a replacement into the staged copy unless one is queued, running or waiting to be
    // retried; a stored staged copy is fetched again. Refused (logged) for events files.
    void DownLoadCover(bool addfirst);
    // Puts the staged copy live; true when it moved. PreAssetState is not reset by the move, so
    // IsPreAssetsSaveComplete stays true until the next DownLoadCover.
    bool PreAssetsMoveToAssets();
    // Save2Local and not packaged when the live file exists; otherwise nothing changes.
    void RefreshState();
    // Moves the live copy's waiting download to the front of its priority.
    void TryMoveFirst();
    // Starts the live copy's download afresh at once (a waiting retry pause is cut short and the
    // retry count starts over), unless it is stored or a run of it is queued or running.
    void RetryNow(bool addfirst);
    // 1 when IsSaveComplete, else 0.
    float DownLoadProgress() const { return IsSaveComplete() ? 1.0f : 0.0f; }
    // The file to open: the packaged copy while it is used, else the live copy.
    const std::string& GetEventsLocalPath() const { return isPackageAsset_ ? packagePath_ : localPath_; }
    // Error becomes NoDownload; other states stay.
    void ResetError();

private:
    struct Fetch {
        std::shared_ptr<ph::DownLoadTask> task;
        RetryInfo retry;
        // Counts started runs, so a retry scheduled for an earlier run is ignored.
        int generation = 0;
    };

    // Resolves the live and staged paths (relative to the data folder; no staged copy when empty)
    // and makes the entry with the live copy's folder; null when a path is refused.
    static std::shared_ptr<LevelIndependentAssets> Make(std::string id, std::string url, std::string assetId,
                                                        const std::string& liveRelative,
                                                        const std::string& stagedRelative,
                                                        bool isPackageAsset, std::string packagePath);

    Fetch& FetchOf(bool staged) { return staged ? staged_ : live_; }
    void SetState(bool staged, LevelAssetState state);
    // Whether a download of the copy is queued, running or waiting to be retried.
    bool IsBusy(const Fetch& fetch) const;
    // A fresh download of the copy at the front or the back of the queue.
    void Start(bool staged, bool addFirst);
    void OnStored(bool staged);
    void OnFailed(bool staged, const std::shared_ptr<ph::DownLoadTask>& task, const std::string& message);
    // Queues the same task again after the pause, unless the entry is gone or started afresh.
    static engine::Routine RetryLater(std::weak_ptr<char> life, LevelIndependentAssets* self, bool staged,
                                      int generation, double seconds);
    // Replaces newPath with oldPath in one rename; false after a logged failure.
    bool MoveFile(const std::string& oldPath, const std::string& newPath);

    std::string id_;
    std::string assetID_;
    LevelAssetState assetState_ = LevelAssetState::NoDownload;
    LevelAssetState preAssetState_ = LevelAssetState::NoDownload;
    std::string url_;
    std::string localPath_;
    std::string packagePath_;
    std::string localPreResourcesPath_;
    bool isPackageAsset_ = false;
    Fetch live_;
    Fetch staged_;
    Event<> onAssetSaveComplete_;
    // Expires with the entry; callbacks that may outlive it hold a weak reference.
    std::shared_ptr<char> life_ = std::make_shared<char>();
};

}  // namespace ph
