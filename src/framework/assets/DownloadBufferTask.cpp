/*
 * Keeps a finished reply as text, and clears the text when the request is unfinished or has a file
 * path.
 */
#include "framework/assets/DownloadBufferTask.h"

namespace ph {

DownloadBufferTask::DownloadBufferTask(std::string url_, int priority_, std::string taskID_)
    : DownLoadTask("", std::move(url_), priority_, std::move(taskID_), 90, 3, false) {}

void DownloadBufferTask::SetData(engine::WebRequest& completed) {
    if (completed.isDone() && completed.filePath().empty()) {
        data = completed.response().text();
    } else {
        data.reset();
    }
}

}  // namespace ph
