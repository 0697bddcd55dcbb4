// Downloads of 50 files of 1 MB from a loopback server: through the download queue (a task per
// file, run by the worker on the frame loop, streamed to "<file>.download", synced and renamed), and
// with plain libcurl in one loop over one reused handle, into memory and into synced files. The
// ratio of the queue's MB/s to plain libcurl's is the queue's overhead.

#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <fcntl.h>
#include <httplib.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/EngineComponents.h"
#include "engine/core/Application.h"
#include "engine/loop/Player.h"
#include "engine/objects/Runtime.h"
#include "framework/assets/CDNConfig.h"
#include "framework/assets/DownLoadTask.h"
#include "framework/assets/NetworkTools.h"
#include "framework/config/GameConfig.h"

namespace {

constexpr int kFiles = 50;
constexpr std::size_t kFileSize = 1024 * 1024;
// Megabytes here are 1024 * 1024 bytes, so one iteration moves 50 * 1048576 / 1048576 = 50 of
// them.
constexpr double kMegabytes = kFiles * static_cast<double>(kFileSize) / (1024.0 * 1024.0);

std::string FileName(int i) {
    return "file" + std::to_string(i) + ".bin";
}

// The loopback server and a frame loop with the queue, made once for every benchmark.
struct Setup {
    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::string blob;
    std::filesystem::path data;
    // The runtime is declared before the player because members are built in declaration order and
    // the player is constructed from it; destruction then runs the other way round.
    engine::Runtime runtime;
    engine::Player player{runtime};

    Setup() : blob(kFileSize, '\0') {
        // Fills the blob with a repeating pattern: byte 1 is 131, byte 2 is 262 % 251 = 11. As 251
        // is prime, the pattern repeats only after 251 bytes.
        for (std::size_t i = 0; i < blob.size(); ++i) blob[i] = static_cast<char>((i * 131) % 251);
        // Any path below /bench/ gets the same blob, so the file names differ only in the URL and
        // on disk. The handler keeps `this`, which stays valid because the destructor joins the
        // server thread before the members go.
        server.Get(R"(/bench/.+)", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(blob, "application/octet-stream");
        });
        // Binding comes before the thread starts, so the port is known when base() is used below
        // and a failed bind throws while there is no thread to join.
        port = server.bind_to_any_port("127.0.0.1");
        if (port <= 0) throw std::runtime_error("cannot bind a loopback port");
        thread = std::thread([this] { server.listen_after_bind(); });

        data = std::filesystem::temp_directory_path() / ("ph-download-bench-" + std::to_string(::getpid()));
        engine::RegisterEngineComponents();
        engine::Application::SetPersistentDataPath(data);
        auto config = std::make_shared<ph::CDNConfig>();
        // All three settings name the loopback server, so whichever one a download takes its
        // address from leads there.
        config->main = base();
        config->fallback = base();
        config->replace = {base()};
        ph::GameConfig::RegisterConfig(config);
    }
    ~Setup() {
        ph::NetworkTools::ResetForTests();
        // Stopping the server makes listen_after_bind return, which lets the join finish;
        // destroying a thread that is still joinable would end the process.
        server.stop();
        thread.join();
        std::error_code ec;
        std::filesystem::remove_all(data, ec);
    }
    // Ends in a slash, so callers append a relative path such as "bench/file0.bin".
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port) + "/"; }
};

Setup& S() {
    static Setup setup;
    return setup;
}

void BM_DownloadQueue(benchmark::State& state) {
    Setup& s = S();
    for (auto _ : state) {
        int done = 0;
        int failed = 0;
        std::vector<std::shared_ptr<ph::DownLoadTask>> tasks;
        for (int i = 0; i < kFiles; ++i) {
            auto task = std::make_shared<ph::DownLoadTask>(s.data.string() + "/queue/" + FileName(i),
                                                           "bench/" + FileName(i), 0, "", 0, 2, false);
            // Both handlers are attached before the task is queued, so no outcome is missed. They
            // refer to this iteration's counters, and the wait below lasts until the two add up to
            // kFiles.
            task->OnSucceedCallBack().Add(ph::DownLoadTask::SucceedEvent::Handler::Make(
                &done, [&](std::shared_ptr<ph::DownLoadTask>) { ++done; }));
            task->OnFailCallBack().Add(ph::DownLoadTask::FailEvent::Handler::Make(
                &done, [&](std::shared_ptr<ph::DownLoadTask>, std::string) { ++failed; }));
            ph::NetworkTools::AddTask(task, false);
            tasks.push_back(std::move(task));
        }
        while (done + failed < kFiles) s.player.Step(1.0 / 60.0);
        if (failed > 0) state.SkipWithError("a download failed");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kFiles * kFileSize);
    state.counters["MB"] =
        benchmark::Counter(kMegabytes * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
// Wall time is measured because the server works on its own thread, outside this thread's CPU
// time.
BENCHMARK(BM_DownloadQueue)->Unit(benchmark::kMillisecond)->UseRealTime();

// libcurl write callback: `user` is the pointer given as CURLOPT_WRITEDATA, and returning anything
// but the chunk's byte count makes the transfer fail.
std::size_t ToMemory(char* data, std::size_t size, std::size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

std::size_t ToFile(char* data, std::size_t size, std::size_t count, void* user) {
    const int fd = *static_cast<int*>(user);
    std::size_t left = size * count;
    // write may take only part of a chunk: if 10000 of 16384 bytes go out, the next turn starts
    // 10000 bytes on with 6384 left. Returning 0 for an unfinished chunk aborts the transfer.
    while (left > 0) {
        const ssize_t n = ::write(fd, data, left);
        if (n <= 0) return 0;
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    return size * count;
}

// Plain libcurl: one reused handle, the files one after another; with `toFile`, each written to
// "<name>.download", synced and renamed as the queue does.
void PlainCurl(benchmark::State& state, bool toFile) {
    Setup& s = S();
    curl_global_init(CURL_GLOBAL_DEFAULT);
    CURL* curl = curl_easy_init();
    std::filesystem::create_directories(s.data / "plain");
    // Kept outside the loops so that clearing it can leave its capacity in place for the next
    // file.
    std::string body;
    for (auto _ : state) {
        for (int i = 0; i < kFiles; ++i) {
            const std::string url = s.base() + "bench/" + FileName(i);
            const std::string path = (s.data / "plain" / FileName(i)).string();
            curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
            int fd = -1;
            if (toFile) {
                fd = ::open((path + ".download").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
                curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &ToFile);
                // libcurl keeps only the address of `fd`, so the option is set again for each
                // file; the variable outlives the blocking perform call below.
                curl_easy_setopt(curl, CURLOPT_WRITEDATA, static_cast<void*>(&fd));
            } else {
                body.clear();
                curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &ToMemory);
                curl_easy_setopt(curl, CURLOPT_WRITEDATA, static_cast<void*>(&body));
            }
            const CURLcode code = curl_easy_perform(curl);
            // The descriptor is synced and closed before the final name is given, and that cost
            // counts in the measured time. The rename replaces the file left by an earlier
            // iteration.
            if (toFile) {
                ::fsync(fd);
                ::close(fd);
                std::filesystem::rename(path + ".download", path);
            }
            if (code != CURLE_OK) state.SkipWithError(curl_easy_strerror(code));
        }
        benchmark::DoNotOptimize(body.data());
    }
    curl_easy_cleanup(curl);
    curl_global_cleanup();
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kFiles * kFileSize);
    state.counters["MB"] =
        benchmark::Counter(kMegabytes * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_PlainCurlToMemory(benchmark::State& state) {
    PlainCurl(state, false);
}
void BM_PlainCurlToFile(benchmark::State& state) {
    PlainCurl(state, true);
}
BENCHMARK(BM_PlainCurlToMemory)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlainCurlToFile)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
