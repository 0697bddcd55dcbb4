#include "services/cloud/CloudPlayerData.h"

namespace ph {
namespace {

std::vector<CloudPlayerData::Upload>& Uploads() {
    static std::vector<CloudPlayerData::Upload> uploads;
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
