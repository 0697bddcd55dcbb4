/*
 * Holds what the download queue needs for one file and carries out the steps of an attempt.
 * CreateRequest builds the request for an attempt number and streams the reply into a side file;
 * MakeCorrectionsName then moves that file onto the final path. Redeploy and MoveFirst hand the
 * task back to NetworkTools through shared_from_this, so the task must be owned by a shared_ptr.
 */
#include "framework/assets/DownLoadTask.h"

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "engine/web/Url.h"
#include "framework/assets/CDNConfig.h"
#include "framework/assets/NetworkTools.h"
#include "framework/core/GameLog.h"
#include "services/cloud/FirebaseUtil.h"

namespace ph {

// Members are initialised in the order the class declares them. originUrl has to stay declared
// before url, which is computed from it after url_ has been moved away.
DownLoadTask::DownLoadTask(std::string filePath_, std::string url_, int priority_, std::string taskID_,
                           int timeout_, int restartCount_, bool failAddFirst_)
    : priority(priority_),
      restartCount(restartCount_),
      timeout(timeout_),
      filePath(std::move(filePath_)),
      originUrl(std::move(url_)),
      url(originUrl.empty() ? std::string() : CDNConfig::Current()->GetUrl(originUrl, false)),
      taskID(std::move(taskID_)),
      failAddFirst(failAddFirst_) {}

std::string DownLoadTask::GetUrl(bool isLastRequest) const {
    if (originUrl.empty()) return "";
    // The section is looked up on each call, so a configuration registered after the task was made
    // applies to its next attempt.
    return CDNConfig::Current()->GetUrl(originUrl, isLastRequest);
}

engine::WebRequest* DownLoadTask::CreateRequest(int retryCount) {
    // With restartCount 3 and timeout 10, attempts 0 and 1 use the main host and attempt 2 the
    // fallback, with limits of none, 10 and 20 seconds. With restartCount 1 the sole attempt goes
    // to the fallback.
    const std::string target = GetUrl(retryCount == restartCount - 1);
    FirebaseUtil::CrashReportLog("Start request url : " + engine::RedactUrl(target));
    auto created = std::make_unique<engine::WebRequest>(engine::WebRequest::Get(target));
    created->SetTotalTimeout(std::chrono::seconds(static_cast<long long>(retryCount) * timeout));
    if (SavesToFile()) created->SaveToFile(downloadName());
    // This destroys the previous attempt's request. The returned pointer stays owned by the task
    // and is valid until the next CreateRequest or SetRequestNull.
    request = std::move(created);
    return request.get();
}

void DownLoadTask::SetData(engine::WebRequest&) {}

bool DownLoadTask::MakeCorrectionsName() {
    const std::string side = downloadName();
    // The filesystem calls here are the throwing forms, so a denied or failed move lands in the
    // catch and becomes a false result.
    try {
        if (!std::filesystem::exists(side)) {
            GameLog::LogError("文件不存在：" + side);
            FirebaseUtil::CrashReportLog("文件不存在：" + side);
            return false;
        }
        // rename replaces an existing file in one step: filePath is never missing meanwhile.
        std::filesystem::rename(side, filePath);
        return true;
    } catch (const std::exception& e) {
        GameLog::LogError(std::string(e.what()));
        FirebaseUtil::CrashReportLog(e.what());
        FirebaseUtil::LogException(std::runtime_error("move file fail"));
        return false;
    }
}

void DownLoadTask::MoveFirst(bool isFirst) {
    NetworkTools::MoveFirst(shared_from_this(), isFirst);
}

bool DownLoadTask::Redeploy() {
    status = DownLoadTaskStatus::None;
    return NetworkTools::AddTask(shared_from_this(), failAddFirst);
}

std::string DownLoadTask::GetID() const {
    if (!taskID.empty()) return taskID;
    // Both separators count: "levels/map\\a.ab" gives "a.ab". Tasks without a taskID that share a
    // file name in different folders therefore get the same ID.
    const std::size_t slash = filePath.find_last_of("/\\");
    return slash == std::string::npos ? filePath : filePath.substr(slash + 1);
}

void DownLoadTask::LogInfo([[maybe_unused]] std::string_view info,
                           [[maybe_unused]] engine::LogLevel type) const {
#ifdef ENABLE_LOG
    if (type != engine::LogLevel::Error) return;
    // The live request shows the host in use, which is the fallback on the last attempt; without
    // one, the stored main-host URL is shown.
    const std::string& shown = request ? request->url() : url;
    GameLog::LogError(NetworkTools::TAG,
                      "[ID:" + GetID() + ", URL:" + engine::RedactUrl(shown) + "] " + std::string(info));
#endif
}

}  // namespace ph
