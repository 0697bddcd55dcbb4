#pragma once
// The local stand-in of the cloud SDK's dependency check: the first step of the cloud start-up,
// which asks whether the platform services the SDK needs are there. A person or a test picks the
// answer with the file "<data>/sdk/cloud/dependency.json", read when a check starts:
//
//     {"answer": "available", "delaySeconds": 0.2}
//
// "answer" is "available" (the check passes), "unavailable" (it fails with UnavailableOther) or
// "never" (it never answers, as a hanging SDK would); "delaySeconds" is the wait before the answer,
// in unscaled seconds of frame time, a number of at least 0. Without the file, or for a member the
// file leaves out, the default holds: available after 0.2 s. A file that is not such an object is
// written to the console as an error naming the file, and the default is used; the file is only
// read, never moved or rewritten (the game does not own it).
//
// The answer completes the check's task, so it reaches its continuations on the main thread. The
// check owns the tasks that never answer until ResetForTests. Main thread only.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"

namespace sdk::cloud {

// The SDK's dependency status; 0 is the one that lets the SDK start.
enum class DependencyStatus {
    Available = 0,
    UnavailableDisabled = 1,
    UnavailableInvalid = 2,
    UnavailableMissing = 3,
    UnavailablePermission = 4,
    UnavailableUpdateRequired = 5,
    UnavailableUpdating = 6,
    UnavailableOther = 7,
};

// "Available", "UnavailableOther", ...
std::string_view DependencyStatusName(DependencyStatus status);

// What the stand-in answers.
struct DependencyAnswer {
    enum class Kind { Available, Unavailable, Never };
    Kind kind = Kind::Available;
    // The wait before the answer, in seconds.
    double delaySeconds = 0.2;
};

// The answer read from the file.
struct DependencyAnswerRead {
    // The file's answer; the default when the file is missing or bad.
    DependencyAnswer answer;
    // Why the file was not used, naming it; empty when it was used or is missing.
    std::string error;

    explicit operator bool() const { return error.empty(); }
};

class DependencyCheck {
public:
    static DependencyCheck& Instance();

    // "<data>/sdk/cloud/dependency.json" of the current data folder.
    static std::filesystem::path AnswerFile();
    // Reads an answer file (no console lines).
    static DependencyAnswerRead ReadAnswerFile(const std::filesystem::path& file);

    // Starts one check: reads the answer file (a bad one is logged) and completes the task with
    // the answer once its delay has passed; with "never", not at all.
    engine::Task<DependencyStatus> CheckAndFixDependenciesAsync();

    // For tests: drops the checks that never answer (their tasks fail as abandoned).
    void ResetForTests();

private:
    DependencyCheck() = default;

    // The producers of the checks whose answer is "never"; kept so their tasks stay pending.
    std::vector<engine::TaskCompletionSource<DependencyStatus>> unanswered_;
};

}  // namespace sdk::cloud
