#pragma once
// The one failure of loading a level: what went wrong (ErrorType), a message, the details of the
// level (its type, map id and archive paths, and an optional "other" text) and the failure that
// caused it, if any. Making one sets the crash reporter's custom key "MapLevelBaseLoadError" to the
// details, so a crash report sent afterwards carries them.
//
//     throw MapLevelBaseLoadError(MapLevelBaseLoadError::ErrorType::PipelineError, "Serialize fail",
//                                 level.GetInformation(), std::current_exception());
//
// A value type; copies share the inner failure.

#include <exception>
#include <optional>
#include <string>

#include "engine/data/OrderedMap.h"

namespace ph::Map {

class MapLevelBaseLoadError : public std::exception {
public:
    enum class ErrorType {
        FileIsNotExists = 0,
        AssetBundleLoadFail = 1,
        AssetBundleLoadAssetNull = 2,
        PipelineError = 3,
        Other = 4,
    };
    // The details, in the order they were added.
    using Details = engine::OrderedMap<std::string, std::string>;

    // Message and msg = "level load fail " + the type's name + " \n" + message; StackTrace = the
    // inner failure's text when there is one; then SetDic().
    MapLevelBaseLoadError(ErrorType errorType, const std::string& message, std::optional<Details> data,
                          std::exception_ptr exception = nullptr);

    // "FileIsNotExists", ..., "Other".
    static std::string ToString(ErrorType type);

    ErrorType errorType() const { return errorType_; }
    const std::string& Message() const { return message_; }
    // The details; none when the error was made without them.
    const std::optional<Details>& Data() const { return data_; }
    // C++ keeps no stack traces: the text of the inner failure stands in for it ("" without one).
    const std::string& StackTrace() const { return stackTrace_; }
    // The failure that caused this one; null when none.
    const std::exception_ptr& InnerException() const { return inner_; }
    const char* what() const noexcept override { return message_.c_str(); }

    // "" without details; else, per entry in order, "\n" + key + ":" + value.
    std::string GetMessage() const;
    // Sets the crash-report custom key "MapLevelBaseLoadError" to GetMessage().
    void SetDic() const;
    // Writes the standard text and then GetMessage() to the error log; returns the standard text
    // ("MapLevelBaseLoadError: " + Message, and " ---> " + the inner failure's text when there is one).
    std::string ToString() const;

    // The message text, as Message holds it.
    std::string msg;

private:
    // What went wrong.
    ErrorType errorType_;
    // "level load fail <type> \n<message>".
    std::string message_;
    // The level's details; none when not given.
    std::optional<Details> data_;
    // The inner failure's text, or "".
    std::string stackTrace_;
    // The inner failure, or null.
    std::exception_ptr inner_;
};

}  // namespace ph::Map
