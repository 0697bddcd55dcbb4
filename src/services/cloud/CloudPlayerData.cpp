#include "services/cloud/CloudPlayerData.h"

namespace ph {
namespace {

// The recording keeps the latest uploads only, so a long run does not grow without bound.
constexpr std::size_t kKept = 1000;

std::vector<CloudPlayerData::Upload>& Uploads() {
    static std::vector<CloudPlayerData::Upload> uploads;
    if (uploads.size() >= kKept) uploads.erase(uploads.begin(), uploads.begin() + static_cast<std::ptrdiff_t>(kKept / 2));
    return uploads;
}

}  // namespace

void CloudPlayerData::UploadUserItemCount(PropsType propsType, int value) {
    Uploads().push_back({"item", static_cast<int>(propsType), value});
}

void CloudPlayerData::UploadAllPlayerData() { Uploads().push_back({"all", 0, 0}); }

const std::vector<CloudPlayerData::Upload>& CloudPlayerData::RecordedUploads() { return Uploads(); }

void CloudPlayerData::ClearRecordedUploads() { Uploads().clear(); }

}  // namespace ph
