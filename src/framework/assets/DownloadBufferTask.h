#pragma once
// A download task whose reply is kept in memory as text instead of a file: 90 seconds of base time
// limit, three attempts, re-queued at the back.

#include <optional>
#include <string>

#include "framework/assets/DownLoadTask.h"

namespace ph {

class DownloadBufferTask : public DownLoadTask {
public:
    DownloadBufferTask(std::string url, int priority, std::string taskID);

    // The reply's text after success; none before.
    std::optional<std::string> data;

    // Stores the reply's text in `data`.
    void SetData(engine::WebRequest& completed) override;
    // Nothing to move: true.
    bool MakeCorrectionsName() override { return true; }

protected:
    bool SavesToFile() const override { return false; }
};

}  // namespace ph
