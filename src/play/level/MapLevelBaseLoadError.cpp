/*
 * Builds a level-load failure and turns it into text for two readers. The crash reporter gets the
 * details as soon as the error is made; the error log gets them when ToString() is called.
 */
#include "play/level/MapLevelBaseLoadError.h"

#include "engine/core/Guard.h"
#include "framework/core/GameLog.h"
#include "services/cloud/FirebaseUtil.h"

namespace ph::Map {

MapLevelBaseLoadError::MapLevelBaseLoadError(ErrorType errorType, const std::string& message,
                                             std::optional<Details> data, std::exception_ptr exception)
    : errorType_(errorType), data_(std::move(data)), inner_(std::move(exception)) {
    // PipelineError with the message "Serialize fail" gives "level load fail PipelineError ", a
    // line break and "Serialize fail".
    message_ = "level load fail " + ToString(errorType) + " \n" + message;
    msg = message_;
    if (inner_) stackTrace_ = engine::ExceptionText(inner_);
    // Runs for an error that is constructed but not thrown, too; copying an error does not set the
    // key again.
    SetDic();
}

std::string MapLevelBaseLoadError::ToString(ErrorType type) {
    switch (type) {
        case ErrorType::FileIsNotExists:
            return "FileIsNotExists";
        case ErrorType::AssetBundleLoadFail:
            return "AssetBundleLoadFail";
        case ErrorType::AssetBundleLoadAssetNull:
            return "AssetBundleLoadAssetNull";
        case ErrorType::PipelineError:
            return "PipelineError";
        case ErrorType::Other:
            return "Other";
    }
    // Reached by a value outside the enumerators, such as a cast 7, which gives "7".
    return std::to_string(static_cast<int>(type));
}

std::string MapLevelBaseLoadError::GetMessage() const {
    if (!data_) return {};
    std::string text;
    for (const auto& [key, value] : *data_) text += "\n" + key + ":" + value;
    return text;
}

void MapLevelBaseLoadError::SetDic() const {
    FirebaseUtil::SetCustomData("MapLevelBaseLoadError", GetMessage());
}

std::string MapLevelBaseLoadError::ToString() const {
    std::string standard = "MapLevelBaseLoadError: " + message_;
    if (inner_) standard += " ---> " + stackTrace_;
    GameLog::LogError(standard + GetMessage());
    return standard;
}

}  // namespace ph::Map
