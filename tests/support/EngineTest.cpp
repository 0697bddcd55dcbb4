#include "support/EngineTest.h"

#include <atomic>
#include <mutex>
#include <random>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/data/ComponentRegistry.h"

namespace test_support {

struct ConsoleCapture::Shared {
    std::mutex mutex;
    std::vector<engine::ConsoleLine> lines;
};

ConsoleCapture::ConsoleCapture() : shared_(std::make_shared<Shared>()) {
    auto shared = shared_;
    sink_ = engine::Console::AddSink([shared](const engine::ConsoleLine& line) {
        std::lock_guard lock(shared->mutex);
        shared->lines.push_back(line);
    });
}

ConsoleCapture::~ConsoleCapture() { engine::Console::RemoveSink(sink_); }

std::vector<engine::ConsoleLine> ConsoleCapture::lines() const {
    std::lock_guard lock(shared_->mutex);
    return shared_->lines;
}

std::vector<std::string> ConsoleCapture::errors() const {
    std::vector<std::string> out;
    for (const auto& l : lines()) {
        if (l.level == engine::LogLevel::Error) out.push_back(l.text);
    }
    return out;
}

void ConsoleCapture::clear() {
    std::lock_guard lock(shared_->mutex);
    shared_->lines.clear();
}

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() /
            ("ph-test-" + std::to_string(rd()) + "-" + std::to_string(counter.fetch_add(1)));
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

EngineTest::EngineTest()
    : runtimeOwner(std::make_unique<engine::Runtime>()), runtime(*runtimeOwner), player(runtime) {
    engine::RegisterEngineComponents();
    engine::Application::SetPersistentDataPath(dataDir.path() / "data");
    engine::Time::SetTimeScale(1);
}

EngineTest::~EngineTest() {
    runtimeOwner.reset();
    engine::Time::SetTimeScale(1);
}

}  // namespace test_support
