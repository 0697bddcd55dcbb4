#pragma once
// The game's log: info, warning and error lines on the engine console, optionally copied into a
// log file under the data folder ("/Log/yyyy_MM_dd_HH_mm_ss.log").
//
// The info, warning, assert and colour operations are reached only through the GAME_LOG... macros
// below (they are private; the macros go through game_log_detail::MacroGate): in a build without
// ENABLE_LOG (release) the macros vanish and their arguments are not evaluated, so release builds
// log errors only. Errors are plain calls, always present:
//
//     GAME_LOG("level loaded");
//     GAME_LOG_FORMAT("loaded {0} of {1}", n, total);
//     GAME_LOG_WARNING("Map", "no thumbnail");    // tagged: "> [Map]::no thumbnail"
//     GameLog::LogError("save failed");
//
// Lines, with T the local time stamp (when EnableLogTime) and M the message's text:
//   message form:   console PreFix + T + M,        file marker + T + M
//   format form:    console S = (PreFix + T + format) filled, file marker + S
//   tagged form:    console PreFix + T + " [tag]::" + M,  file marker + T + " [tag]::" + M
// File markers are "[I]", "[W]" and "[E]". Logging never throws; it may be used from any thread.

#include <atomic>
#include <concepts>
#include <fstream>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Color.h"
#include "engine/core/Console.h"
#include "engine/core/Guard.h"
#include "framework/core/TextFormat.h"

namespace ph {

// A context argument: an object pointer handed along with a message (not a text pointer).
template <typename C>
concept LogContext = std::is_null_pointer_v<C> ||
    (std::is_pointer_v<C> && !std::is_convertible_v<C, std::string_view>);

class GameLogExtension;
namespace game_log_detail {
struct MacroGate;
}

class GameLog {
public:
    // Put the local time "yyyy-MM-dd-HH-mm-ss" in front of each message.
    static inline std::atomic<bool> EnableLogTime{false};
    // Copy each line into the log file.
    static inline std::atomic<bool> EnableLogFile{false};
    // After each line in the log file, also write the current stack trace.
    static inline std::atomic<bool> EnableLogStack{true};
    // Prefix of every console line. Set it before logging starts.
    static inline std::string PreFix = "> ";
    // Folder of the log file, with a trailing separator; empty until InitGameLog. Set before logging.
    static inline std::string LogFileDir;
    // Name of the open log file; empty while none is open. Written under the log's lock.
    static inline std::string LogFileName;
    // The open log file (appended to, flushed after every line). Written under the log's lock.
    static inline std::ofstream LogFileWriter;

    // Names of the build switches.
    static constexpr std::string_view MACRO_LOG = "ENABLE_LOG";
    static constexpr std::string_view MACRO_DEBUG = "DEBUG";
    static constexpr std::string_view MACRO_RELEASE = "RELEASE";

    // Sets LogFileDir to the persistent data folder + "/Log/".
    static void InitGameLog();
    // Closes the log file if one is open; the next line written with EnableLogFile opens a new one.
    static void CloseLogFile() noexcept;

    // Error: always present.
    template <typename T>
    static void LogError(const T& message) noexcept {
        Message(engine::LogLevel::Error, message);
    }
    template <typename T, LogContext C>
    static void LogError(const T& message, C /*context*/) noexcept {
        Message(engine::LogLevel::Error, message);
    }
    template <typename... Args>
    static void LogErrorFormat(std::string_view message, const Args&... values) noexcept {
        Formatted(engine::LogLevel::Error, message, values...);
    }
    template <typename T>
    requires(!LogContext<T>) static void LogError(std::string_view tag, const T& message) noexcept {
        Tagged(engine::LogLevel::Error, tag, message);
    }
    template <typename... Args>
    requires(sizeof...(Args) > 0) static void LogError(std::string_view tag, std::string_view format,
                                                       const Args&... args) noexcept {
        TaggedFormat(engine::LogLevel::Error, tag, format, args...);
    }

    // The engine's guarded call (engine/core/Guard.h) with the failure written as a game-log error
    // "<what> failed: <reason>": catches everything, including values that are not exceptions.
    template <typename F>
    static auto Guarded(std::string_view what, F&& fn) {
        return engine::GuardedWith(
            [what](const std::exception_ptr& error) {
                LogError(std::string(what) + " failed: " + engine::ExceptionText(error));
            },
            std::forward<F>(fn));
    }

private:
    friend class GameLogExtension;
    friend struct game_log_detail::MacroGate;

    // Info, warning, assert and colour: only through the GAME_LOG... macros, so that a build
    // without ENABLE_LOG has none of them.

    // Info (GAME_LOG / GAME_LOG_FORMAT).
    template <typename T>
    static void Log(const T& message) noexcept {
        Message(engine::LogLevel::Info, message);
    }
    template <typename T, LogContext C>
    static void Log(const T& message, C /*context*/) noexcept {
        Message(engine::LogLevel::Info, message);
    }
    template <typename... Args>
    static void LogFormat(std::string_view message, const Args&... values) noexcept {
        Formatted(engine::LogLevel::Info, message, values...);
    }
    template <typename T>
    requires(!LogContext<T>) static void Log(std::string_view tag, const T& message) noexcept {
        Tagged(engine::LogLevel::Info, tag, message);
    }
    template <typename... Args>
    requires(sizeof...(Args) > 0) static void Log(std::string_view tag, std::string_view format,
                                                  const Args&... args) noexcept {
        TaggedFormat(engine::LogLevel::Info, tag, format, args...);
    }

    // Warning (GAME_LOG_WARNING / GAME_LOG_WARNING_FORMAT).
    template <typename T>
    static void LogWarning(const T& message) noexcept {
        Message(engine::LogLevel::Warning, message);
    }
    template <typename T, LogContext C>
    static void LogWarning(const T& message, C /*context*/) noexcept {
        Message(engine::LogLevel::Warning, message);
    }
    template <typename... Args>
    static void LogWarningFormat(std::string_view message, const Args&... values) noexcept {
        Formatted(engine::LogLevel::Warning, message, values...);
    }
    template <typename T>
    requires(!LogContext<T>) static void LogWarning(std::string_view tag, const T& message) noexcept {
        Tagged(engine::LogLevel::Warning, tag, message);
    }
    template <typename... Args>
    requires(sizeof...(Args) > 0) static void LogWarning(std::string_view tag, std::string_view format,
                                                         const Args&... args) noexcept {
        TaggedFormat(engine::LogLevel::Warning, tag, format, args...);
    }

    // Asserts write nothing (GAME_LOG_ASSERT / GAME_LOG_ASSERT_FORMAT).
    template <typename... Args>
    static void LogAssert(bool /*condition*/, const Args&... /*messageAndMore*/) noexcept {}
    template <typename... Args>
    static void LogAssertFormat(bool /*condition*/, std::string_view /*message*/,
                                const Args&... /*values*/) noexcept {}

    // "<color=#RRGGBB>" + M + "</color>" as an info line on the console only (GAME_LOG_COLOR).
    template <typename T>
    static void LogColor(const T& msg, const engine::Color& color) noexcept {
        try {
            WriteColored(ToText(msg), color);
        } catch (...) {
            ReportUnwritable();
        }
    }

    template <typename T>
    static void Message(engine::LogLevel level, const T& message) noexcept {
        try {
            WriteMessage(level, ToText(message));
        } catch (...) {
            ReportUnwritable();
        }
    }
    template <typename... Args>
    static void Formatted(engine::LogLevel level, std::string_view format, const Args&... values) noexcept {
        try {
            WriteFormatted(level, FormatText(PreFix + TimeText() + std::string(format), values...));
        } catch (...) {
            ReportUnwritable();
        }
    }
    template <typename T>
    static void Tagged(engine::LogLevel level, std::string_view tag, const T& message) noexcept {
        try {
            WriteTagged(level, tag, ToText(message));
        } catch (...) {
            ReportUnwritable();
        }
    }
    template <typename... Args>
    static void TaggedFormat(engine::LogLevel level, std::string_view tag, std::string_view format,
                             const Args&... args) noexcept {
        try {
            WriteTagged(level, tag, FormatText(format, args...));
        } catch (...) {
            ReportUnwritable();
        }
    }

    // T: the local time stamp when EnableLogTime is on, else empty.
    static std::string TimeText();
    // Console PreFix + T + text; file marker + T + text.
    static void WriteMessage(engine::LogLevel level, std::string_view text) noexcept;
    // Console PreFix + G; file marker + G, with G = T + " [" + tag + "]::" + text.
    static void WriteTagged(engine::LogLevel level, std::string_view tag, std::string_view text) noexcept;
    // Console `line` as it is; file marker + line.
    static void WriteFormatted(engine::LogLevel level, std::string_view line) noexcept;
    static void WriteColored(std::string_view text, const engine::Color& color) noexcept;
    // Appends one line (and the stack when EnableLogStack) to the log file, opening it first.
    static void LogToCache(std::string_view line) noexcept;
    // A message whose text could not be made (out of memory, a throwing ToString).
    static void ReportUnwritable() noexcept;
};

namespace game_log_detail {

// The GAME_LOG... macros' way in to GameLog's private info, warning, assert and colour operations.
// Only the macros use it: a direct call would stay in a build without ENABLE_LOG.
struct MacroGate {
    template <typename... A>
    static void Log(const A&... a) noexcept {
        GameLog::Log(a...);
    }
    template <typename... A>
    static void LogFormat(const A&... a) noexcept {
        GameLog::LogFormat(a...);
    }
    template <typename... A>
    static void LogWarning(const A&... a) noexcept {
        GameLog::LogWarning(a...);
    }
    template <typename... A>
    static void LogWarningFormat(const A&... a) noexcept {
        GameLog::LogWarningFormat(a...);
    }
    template <typename... A>
    static void LogAssert(const A&... a) noexcept {
        GameLog::LogAssert(a...);
    }
    template <typename... A>
    static void LogAssertFormat(const A&... a) noexcept {
        GameLog::LogAssertFormat(a...);
    }
    template <typename... A>
    static void LogColor(const A&... a) noexcept {
        GameLog::LogColor(a...);
    }
};

}  // namespace game_log_detail
}  // namespace ph

// The compile-time switch. With ENABLE_LOG the macros call GameLog; without it they compile to
// nothing: the arguments are only type-checked, never evaluated.
#ifdef ENABLE_LOG
#define PH_GAME_LOG_CALL(call) (call)
#else
#define PH_GAME_LOG_CALL(call) ((void)sizeof(((call), 0)))
#endif

// GAME_LOG(message), GAME_LOG(message, context), GAME_LOG(tag, message), GAME_LOG(tag, format, args...)
#define GAME_LOG(...) PH_GAME_LOG_CALL(::ph::game_log_detail::MacroGate::Log(__VA_ARGS__))
// GAME_LOG_FORMAT(format, values...)
#define GAME_LOG_FORMAT(...) PH_GAME_LOG_CALL(::ph::game_log_detail::MacroGate::LogFormat(__VA_ARGS__))
// The same forms as GAME_LOG, at warning level.
#define GAME_LOG_WARNING(...) PH_GAME_LOG_CALL(::ph::game_log_detail::MacroGate::LogWarning(__VA_ARGS__))
#define GAME_LOG_WARNING_FORMAT(...) PH_GAME_LOG_CALL(::ph::game_log_detail::MacroGate::LogWarningFormat(__VA_ARGS__))
// GAME_LOG_ASSERT(condition, the forms of GAME_LOG...), GAME_LOG_ASSERT_FORMAT(condition, format, values...)
#define GAME_LOG_ASSERT(...) PH_GAME_LOG_CALL(::ph::game_log_detail::MacroGate::LogAssert(__VA_ARGS__))
#define GAME_LOG_ASSERT_FORMAT(...) PH_GAME_LOG_CALL(::ph::game_log_detail::MacroGate::LogAssertFormat(__VA_ARGS__))
// GAME_LOG_COLOR(message, color)
#define GAME_LOG_COLOR(...) PH_GAME_LOG_CALL(::ph::game_log_detail::MacroGate::LogColor(__VA_ARGS__))
