/*
 * Plays a start-up check whose result comes from a small JSON file. Each check reads the file
 * afresh, logs why it was unusable if so, and returns a task whose producer goes one of two ways:
 * into a list where it stays pending, or to AnswerWhenDue, which reposts itself to the main thread
 * until the delay is over. The list has no lock, so checks must start on the main thread.
 */
#include "sdk/cloud/DependencyCheck.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/async/MainThread.h"
#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/core/Time.h"

namespace sdk::cloud {
namespace {

// Completes `done` with `status` in the first main-thread pump at or after `dueAt` (unscaled frame
// time); until then it hands itself to the next pump.
void AnswerWhenDue(engine::TaskCompletionSource<DependencyStatus> done, double dueAt,
                   DependencyStatus status) {
    // The first test runs inside CheckAndFixDependenciesAsync itself, so with a delay of 0 the
    // task is already complete when it is returned.
    if (engine::Time::realtimeSinceStartup() >= dueAt) {
        done.TrySetResult(status);
        return;
    }
    // Waiting this way blocks no thread, but the answer can only come at a pump: due at 5.20 with
    // pumps at 5.19 and 5.21, it comes at 5.21. The lambda is mutable so that the producer can be
    // moved on to the next round.
    engine::MainThread::Post(
        [done = std::move(done), dueAt, status]() mutable { AnswerWhenDue(std::move(done), dueAt, status); });
}

// Returns a fresh default answer, so one bad member discards the whole file: a valid "never"
// beside a negative delay still gives the default.
DependencyAnswerRead Bad(const std::filesystem::path& file, const std::string& why) {
    return {DependencyAnswer{},
            "The cloud dependency answer " + file.string() + " " + why + "; the default is used"};
}

}  // namespace

std::string_view DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission:
            return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdateRequired:
            return "UnavailableUpdateRequired";
        case DependencyStatus::UnavailableUpdating:
            return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    // Reached only by a value outside the enum, such as one cast from a number.
    return "Unknown";
}

DependencyCheck& DependencyCheck::Instance() {
    static DependencyCheck check;
    return check;
}

std::filesystem::path DependencyCheck::AnswerFile() {
    return std::filesystem::path(engine::Application::persistentDataPath()) / "sdk" / "cloud" /
           "dependency.json";
}

DependencyAnswerRead DependencyCheck::ReadAnswerFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened gives the default answer with an empty error, so nothing is
    // logged.
    if (!in) return {};
    std::ostringstream text;
    text << in.rdbuf();
    // The last argument turns parse exceptions off; bad text comes back as a discarded value
    // instead, tested next.
    const nlohmann::json body = nlohmann::json::parse(text.str(), nullptr, false);
    if (body.is_discarded()) return Bad(file, "is not JSON");
    if (!body.is_object()) return Bad(file, "is not a JSON object");

    DependencyAnswer answer;
    if (const auto it = body.find("answer"); it != body.end()) {
        // A value that is not a string becomes empty text, which matches no kind and ends in the
        // error below instead of a throwing conversion.
        const std::string kind = it->is_string() ? it->get<std::string>() : std::string();
        if (kind == "available") {
            answer.kind = DependencyAnswer::Kind::Available;
        } else if (kind == "unavailable") {
            answer.kind = DependencyAnswer::Kind::Unavailable;
        } else if (kind == "never") {
            answer.kind = DependencyAnswer::Kind::Never;
        } else {
            return Bad(file, "has an \"answer\" other than \"available\", \"unavailable\" or \"never\"");
        }
    }
    if (const auto it = body.find("delaySeconds"); it != body.end()) {
        const double delay = it->is_number() ? it->get<double>() : -1;
        // A delay that is not a number arrives here as -1. The negated comparison also refuses
        // NaN, and an infinite delay is refused because it would never come due.
        if (!(delay >= 0) || !std::isfinite(delay)) {
            return Bad(file, "has a \"delaySeconds\" that is not a number of at least 0");
        }
        answer.delaySeconds = delay;
    }
    return {answer, {}};
}

engine::Task<DependencyStatus> DependencyCheck::CheckAndFixDependenciesAsync() {
    const DependencyAnswerRead read = ReadAnswerFile(AnswerFile());
    if (!read) engine::Console::LogError(read.error);
    engine::TaskCompletionSource<DependencyStatus> done;
    // The task is taken before the switch, because both branches move the producer away.
    engine::Task<DependencyStatus> task = done.task();
    switch (read.answer.kind) {
        case DependencyAnswer::Kind::Never:
            unanswered_.push_back(std::move(done));
            break;
        case DependencyAnswer::Kind::Available:
        case DependencyAnswer::Kind::Unavailable: {
            const DependencyStatus status = read.answer.kind == DependencyAnswer::Kind::Available
                                                ? DependencyStatus::Available
                                                : DependencyStatus::UnavailableOther;
            AnswerWhenDue(std::move(done), engine::Time::realtimeSinceStartup() + read.answer.delaySeconds,
                          status);
            break;
        }
    }
    return task;
}

void DependencyCheck::ResetForTests() {
    unanswered_.clear();
}

}  // namespace sdk::cloud
