/*
 * Turns finished message text into console lines and, when EnableLogFile is on, file lines. The
 * message, tagged and formatted writers each send to the console first and then pass a marked copy
 * to LogToCache, which opens the file on demand. The writer and file name are shared state under
 * one mutex, while console output happens outside it. InitGameLog has to run before the first file
 * line, since an empty folder makes LogToCache report and give up.
 */
#include "framework/core/GameLog.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <system_error>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/StackTrace.h"

namespace ph {
namespace {

// Guards the log file, its name and its writer, so lines from several threads never interleave.
std::mutex& FileMutex() {
    // A function-local static is built on first use, so logging from another file's static
    // initialiser still finds a live mutex.
    static std::mutex m;
    return m;
}

std::string_view Marker(engine::LogLevel level) {
    switch (level) {
        case engine::LogLevel::Info:
            return "[I]";
        case engine::LogLevel::Warning:
            return "[W]";
        case engine::LogLevel::Error:
            return "[E]";
    }
    // Reached only by a value outside the three cases, which is then marked as info.
    return "[I]";
}

// One colour part as a byte: clamped to 0..1, then rounded.
int ColorByte(float part) {
    if (!(part > 0.0f)) return 0;  // also NaN
    if (part >= 1.0f) return 255;
    // A part of 0.5 gives 127.5, which lround takes to 128, printed as 80 in hex.
    return static_cast<int>(std::lround(part * 255.0f));
}

std::string HexRGB(const engine::Color& c) {
    // Six hex digits and the terminator need seven bytes; ColorByte's 0 to 255 range keeps each
    // part at two digits.
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X", ColorByte(c.r), ColorByte(c.g), ColorByte(c.b));
    return buf;
}

// "yyyy_MM_dd_HH_mm_ss.log" of the local time now.
std::string NewLogFileName() {
    std::string name = engine::Clock::Current().LocalNow().ToStampText();
    std::replace(name.begin(), name.end(), '-', '_');
    return name + ".log";
}

// Goes straight to the console because LogToCache calls it with FileMutex held; GameLog's own
// error path could lock that non-recursive mutex again.
void ReportOpenFailure(std::string_view what) noexcept {
    try {
        engine::Console::LogError("LogToCache() " + std::string(what) + "\n" + engine::StackTraceText());
    } catch (...) {
    }
}

}  // namespace

void GameLog::InitGameLog() {
    LogFileDir = engine::Application::persistentDataPath() + "/Log/";
}

void GameLog::CloseLogFile() noexcept {
    std::lock_guard lock(FileMutex());
    try {
        if (LogFileWriter.is_open()) LogFileWriter.close();
        LogFileWriter.clear();
        LogFileName.clear();
    } catch (...) {
    }
}

std::string GameLog::TimeText() {
    return EnableLogTime ? engine::Clock::Current().LocalNow().ToStampText() : std::string();
}

void GameLog::WriteMessage(engine::LogLevel level, std::string_view text) noexcept {
    try {
        // The stamp is taken once, so the console and file copies agree even if the clock ticks
        // between them.
        const std::string body = TimeText() + std::string(text);
        engine::Console::Write(level, PreFix + body);
        LogToCache(std::string(Marker(level)) + body);
    } catch (...) {
        ReportUnwritable();
    }
}

void GameLog::WriteTagged(engine::LogLevel level, std::string_view tag, std::string_view text) noexcept {
    try {
        std::string body = TimeText();
        body += " [";
        body += tag;
        body += "]::";
        body += text;
        engine::Console::Write(level, PreFix + body);
        LogToCache(std::string(Marker(level)) + body);
    } catch (...) {
        ReportUnwritable();
    }
}

void GameLog::WriteFormatted(engine::LogLevel level, std::string_view line) noexcept {
    try {
        // Formatted has already put the prefix and stamp into the line, so neither is added here.
        engine::Console::Write(level, line);
        LogToCache(std::string(Marker(level)) + std::string(line));
    } catch (...) {
        ReportUnwritable();
    }
}

void GameLog::WriteColored(std::string_view text, const engine::Color& color) noexcept {
    try {
        engine::Console::Log("<color=#" + HexRGB(color) + ">" + std::string(text) + "</color>");
    } catch (...) {
        ReportUnwritable();
    }
}

void GameLog::LogToCache(std::string_view line) noexcept {
    // Tested before locking, so disabled file logging costs no lock. Switching it off leaves an
    // open file open until CloseLogFile.
    if (!EnableLogFile) return;
    std::lock_guard lock(FileMutex());
    try {
        if (!LogFileWriter.is_open()) {
            if (LogFileDir.empty()) {
                ReportOpenFailure("the log folder is not set (InitGameLog was not called)");
                return;
            }
            const std::string name = NewLogFileName();
            const std::string path = LogFileDir + name;
            std::error_code ec;
            if (!std::filesystem::is_directory(LogFileDir, ec)) {
                // Overwrites the error code left by is_directory, so only a failed creation stops
                // the line.
                std::filesystem::create_directories(LogFileDir, ec);
                if (ec) {
                    ReportOpenFailure("cannot create " + LogFileDir + ": " + ec.message());
                    return;
                }
            }
            LogFileWriter.clear();
            // Cleared so that a stale code from an earlier call is not reported as the reason for
            // this open failing.
            errno = 0;
            // File names resolve to one second, so reopening within that second picks the same
            // file; append mode keeps its earlier lines.
            LogFileWriter.open(path, std::ios::out | std::ios::app);
            if (!LogFileWriter.is_open()) {
                // Saved at once, because later calls may change errno. The writer stays closed, so
                // the next line tries again with a new name.
                const int err = errno;
                LogFileWriter.clear();
                ReportOpenFailure("cannot open " + path + ": " +
                                  (err != 0 ? std::generic_category().message(err) : "unknown error"));
                return;
            }
            LogFileName = name;
        }
        LogFileWriter << line << '\n';
        if (EnableLogStack) LogFileWriter << engine::StackTraceText() << '\n';
        LogFileWriter.flush();
    } catch (...) {
        // A failed write loses this line only.
    }
}

void GameLog::ReportUnwritable() noexcept {
    // An exception escaping a noexcept function would end the program, so a failure here is
    // dropped.
    try {
        engine::Console::LogError("GameLog: a message could not be written");
    } catch (...) {
    }
}

}  // namespace ph
