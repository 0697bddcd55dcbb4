#pragma once
// A content store on loopback for tests: an HTTP server on 127.0.0.1 with a port of the system's
// choosing, serving the repository's content-store/ folder, plus scripted routes:
//
//   /<path>               the file content-store/<path> (404 when missing)
//   /status/<code>        that status, body "status <code>"
//   /flaky/<path>         500 for the first FailuresBefore() hits of that path, then the file
//   /stall/<path>         announces the file's length, sends its first half, then goes silent
//   /truncated/<path>     announces 1000 bytes more than the file has, sends the file and hangs up
//   /redirect/<path>      302 to /<path>
//   POST /echo            "method=...\nx-test=...\ncontent-type=...\nbody=..."
//
// Files added with AddFile are served like those of the folder (and through the scripted routes).
// Every request is counted by its path. The server stops, and its stalled replies end, when it is
// destroyed; a stalled reply also ends by itself after five seconds.

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace test_support {

class ContentStoreServer {
public:
    explicit ContentStoreServer(std::filesystem::path root = DefaultRoot());
    ~ContentStoreServer();
    ContentStoreServer(const ContentStoreServer&) = delete;
    ContentStoreServer& operator=(const ContentStoreServer&) = delete;

    // The repository's content-store/ folder.
    static std::filesystem::path DefaultRoot();

    int port() const { return port_; }
    // "http://127.0.0.1:<port>/"
    std::string base() const;

    // Serves `content` at "/<path>" (overrides a file of the folder).
    void AddFile(const std::string& path, std::string content);
    // How many /flaky/ hits of one path fail before it is served (1 unless set).
    void SetFailuresBefore(int count) { failuresBefore_ = count; }

    // Requests seen for a path ("/base/map/sample_map.bin"), and in all.
    int Hits(const std::string& path) const;
    int TotalHits() const;
    // The bytes of a served file, as the server has them.
    std::string Content(const std::string& path) const;

private:
    std::string Load(const std::string& path) const;
    void Route();

    std::filesystem::path root_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = -1;
    std::atomic<bool> stopping_{false};
    std::atomic<int> failuresBefore_{1};
    mutable std::mutex mutex_;
    std::map<std::string, int> hits_;
    std::map<std::string, int> flakyHits_;
    std::map<std::string, std::string> added_;
};

}  // namespace test_support
