/*
 * Answers requests for an install id by reading it from a file, or by making and storing one, on a
 * worker thread. The requesting thread only works out the path and notes the outcome set at that
 * moment; the worker then builds the answer and calls the callback. A mutex covers the whole
 * read-or-make step, while the outcome is atomic because requests read it without that mutex.
 */
#include "sdk/cloud/CloudAnalytics.h"

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>
#include <utility>

#include "engine/async/WorkerPool.h"
#include "engine/core/Application.h"
#include "engine/core/AtomicFile.h"

namespace sdk::cloud {
namespace {

constexpr std::size_t kIdLength = 32;
// The id names the install, so only its user may read it.
constexpr auto kIdFilePermissions = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;

// The match is exact: an upper-case digit or a trailing newline makes the text no id, and
// ReadOrMakeId then replaces the file.
bool IsId(const std::string& text) {
    return text.size() == kIdLength && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

std::string NewId() {
    std::random_device device;
    std::uniform_int_distribution<int> digit(0, 15);
    std::string id(kIdLength, '0');
    for (char& c : id) c = "0123456789abcdef"[digit(device)];
    return id;
}

}  // namespace

InstanceIdAnswer CloudAnalytics::ReadOrMakeId(const std::filesystem::path& file) {
    std::lock_guard lock(idFileMutex_);
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    // A file that cannot be opened leaves the text empty, which IsId rejects, so a first run and a
    // damaged file both go on to make an id.
    if (in) text << in.rdbuf();
    if (IsId(text.str())) return {InstanceIdAnswer::Outcome::Completed, text.str(), {}};
    const std::string id = NewId();
    // The new id is handed out only once it is stored; otherwise the next request would make a
    // different one.
    if (const auto written = engine::AtomicFile::Write(file, id, kIdFilePermissions); !written) {
        return {InstanceIdAnswer::Outcome::Faulted, {}, written.error};
    }
    return {InstanceIdAnswer::Outcome::Completed, id, {}};
}

CloudAnalytics& CloudAnalytics::Instance() {
    static CloudAnalytics analytics;
    return analytics;
}

void CloudAnalytics::GetAnalyticsInstanceIdAsync(std::function<void(const InstanceIdAnswer&)> onAnswer) {
    const std::filesystem::path file = std::filesystem::path(engine::Application::persistentDataPath()) /
                                       "sdk" / "cloud" / "analytics_instance_id";
    // Read here rather than in the worker, so a later SetOutcomeForTests does not alter a request
    // already made.
    const InstanceIdAnswer::Outcome outcome = outcome_.load();
    engine::WorkerPool::Run([this, file, outcome, onAnswer = std::move(onAnswer)] {
        InstanceIdAnswer answer;
        switch (outcome) {
            case InstanceIdAnswer::Outcome::Completed:
                answer = ReadOrMakeId(file);
                break;
            case InstanceIdAnswer::Outcome::Faulted:
                answer = {outcome, {}, "the analytics instance id is not available"};
                break;
            case InstanceIdAnswer::Outcome::Canceled:
                answer = {outcome, {}, {}};
                break;
        }
        if (onAnswer) onAnswer(answer);
    });
}

void CloudAnalytics::SetOutcomeForTests(InstanceIdAnswer::Outcome outcome) {
    outcome_.store(outcome);
}

void CloudAnalytics::ResetForTests() {
    outcome_.store(InstanceIdAnswer::Outcome::Completed);
}

}  // namespace sdk::cloud
