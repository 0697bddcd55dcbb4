#pragma once
// The local stand-in of the cloud SDK's analytics, as far as the game asks it: the app-instance
// id. The id is made once per install, 32 lower-case hexadecimal digits, and kept in
// "<data>/sdk/cloud/analytics_instance_id" (a file holding anything else is replaced by a new id).
// A request is answered on a worker thread, as the SDK answers; tests can make the answers fail or
// be cancelled. Events and user properties join this stand-in with the analytics service.
// Any thread.

#include <atomic>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>

namespace sdk::cloud {

// How a request for the app-instance id ended.
struct InstanceIdAnswer {
    enum class Outcome { Completed, Faulted, Canceled };
    Outcome outcome = Outcome::Completed;
    // The id; empty unless completed.
    std::string id;
    // Why a faulted request failed; empty otherwise.
    std::string error;
};

class CloudAnalytics {
public:
    static CloudAnalytics& Instance();

    // Reads (or makes) the id on the worker pool and calls `onAnswer` there, on that worker.
    void GetAnalyticsInstanceIdAsync(std::function<void(const InstanceIdAnswer&)> onAnswer);

    // For tests: how the next requests end (Completed by default).
    void SetOutcomeForTests(InstanceIdAnswer::Outcome outcome);
    // For tests: back to answering with the id.
    void ResetForTests();

private:
    CloudAnalytics() = default;
    // The stored id, or a new one written in its place; faulted when a new one cannot be kept.
    InstanceIdAnswer ReadOrMakeId(const std::filesystem::path& file);

    // How the next requests end.
    std::atomic<InstanceIdAnswer::Outcome> outcome_{InstanceIdAnswer::Outcome::Completed};
    // Held by the worker that reads or makes the id, so two first requests agree on one id.
    std::mutex idFileMutex_;
};

}  // namespace sdk::cloud
