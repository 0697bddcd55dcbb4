/*
 * Runs an httplib server on a thread of its own and answers with added content first, then with
 * files below the root folder. A request is counted before routing, then goes to the first route
 * whose pattern matches; the routes that need a file get it through serve and Load. Handlers run
 * on the server's threads while the test uses the object from its own, so the maps are guarded by
 * mutex_ and the simple flags are atomic.
 */
#include "support/ContentStoreServer.h"

#include <httplib.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace test_support {
namespace {

constexpr auto kStallLimit = std::chrono::seconds(5);
constexpr auto kStartLimit = std::chrono::seconds(5);

}  // namespace

std::filesystem::path ContentStoreServer::DefaultRoot() {
    return std::filesystem::path(PH_SOURCE_DIR) / "content-store";
}

ContentStoreServer::ContentStoreServer(std::filesystem::path root)
    : root_(std::move(root)), server_(std::make_unique<httplib::Server>()) {
    // The routes are in place before the server listens, so no request can meet a half-filled
    // table.
    Route();
    // One request per connection: a kept-alive connection would hold the server's stop for seconds.
    server_->set_keep_alive_max_count(1);
    // Binding is separate from listening, so the port is known here and base() is valid once the
    // constructor returns.
    port_ = server_->bind_to_any_port("127.0.0.1");
    // Thrown before the thread exists, so no running thread is left behind by the failed
    // constructor.
    if (port_ <= 0) throw std::runtime_error("the loopback content store cannot bind a port");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    const auto deadline = std::chrono::steady_clock::now() + kStartLimit;
    // Listening starts on the other thread. Without this wait a test's first request could come
    // before the server runs.
    while (!server_->is_running() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

ContentStoreServer::~ContentStoreServer() {
    // Set before the server is stopped, because a stalled reply watches this flag. Otherwise the
    // join could wait for the rest of the stall limit.
    stopping_ = true;
    server_->stop();
    if (thread_.joinable()) thread_.join();
}

std::string ContentStoreServer::base() const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/";
}

void ContentStoreServer::AddFile(const std::string& path, std::string content) {
    std::lock_guard lock(mutex_);
    // The leading slash makes the key match a request's path: a file added as "a/b.bin" is found
    // as "/a/b.bin".
    added_["/" + path] = std::move(content);
}

int ContentStoreServer::Hits(const std::string& path) const {
    std::lock_guard lock(mutex_);
    // Paths are counted as requested, so "/flaky/a" and "/a" have separate counts. Using find
    // keeps a query for an unseen path from adding an entry.
    auto it = hits_.find(path);
    return it == hits_.end() ? 0 : it->second;
}

int ContentStoreServer::TotalHits() const {
    std::lock_guard lock(mutex_);
    int total = 0;
    for (const auto& [path, n] : hits_) total += n;
    return total;
}

std::string ContentStoreServer::Content(const std::string& path) const {
    // Reads past the HTTP side, so it adds no hit. The path needs its leading slash here, unlike
    // in AddFile, and a missing file throws std::out_of_range.
    return Load(path);
}

// The bytes of "/<path>", or throws std::out_of_range when there is no such file.
std::string ContentStoreServer::Load(const std::string& path) const {
    {
        // The lock covers only the lookup and the copy of the added content; reading from disk
        // below does not hold up other requests.
        std::lock_guard lock(mutex_);
        if (auto it = added_.find(path); it != added_.end()) return it->second;
    }
    if (path.find("..") != std::string::npos) throw std::out_of_range(path);
    // The leading slash is cut off because joining an absolute path would replace the root instead
    // of extending it.
    const std::filesystem::path file = root_ / path.substr(1);
    std::ifstream in(file, std::ios::binary);
    // The check for a regular file is needed since some systems let a stream open a folder.
    if (!std::filesystem::is_regular_file(file) || !in) throw std::out_of_range(path);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void ContentStoreServer::Route() {
    httplib::Server& s = *server_;
    s.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response&) {
        std::lock_guard lock(mutex_);
        ++hits_[req.path];
        // Unhandled passes the request on to the routes. The count is already taken, so requests
        // that end in 404 are included.
        return httplib::Server::HandlerResponse::Unhandled;
    });

    // Turns a missing file into a 404 and otherwise hands the bytes to withContent. The routes
    // capture this lambda by value because they run long after Route has returned.
    auto serve = [this](const std::string& path, httplib::Response& res, auto&& withContent) {
        std::string content;
        try {
            content = Load(path);
        } catch (const std::out_of_range&) {
            res.status = 404;
            res.set_content("not found", "text/plain");
            return;
        }
        withContent(std::move(content));
    };

    // Routes are tried in the order they are added, so the scripted ones must stay ahead of the
    // catch-all at the end.
    s.Get(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
        res.status = std::stoi(req.matches[1]);
        // HTTP gives replies with status 204 or 304 no body.
        if (res.status != 204 && res.status != 304)
            res.set_content("status " + req.matches[1].str(), "text/plain");
    });

    s.Get(R"(/flaky(/.+))", [this, serve](const httplib::Request& req, httplib::Response& res) {
        int seen = 0;
        {
            std::lock_guard lock(mutex_);
            // Counted by the path behind /flaky and apart from hits_. With two failures set, the
            // first and second requests get 500 and the third gets the file.
            seen = ++flakyHits_[req.matches[1]];
        }
        if (seen <= failuresBefore_) {
            res.status = 500;
            res.set_content("try again", "text/plain");
            return;
        }
        serve(req.matches[1], res,
              [&](std::string content) { res.set_content(content, "application/octet-stream"); });
    });

    s.Get(R"(/stall(/.+))", [this, serve](const httplib::Request& req, httplib::Response& res) {
        serve(req.matches[1], res, [&](std::string content) {
            const std::size_t size = content.size();
            // httplib calls the provider again with the offset reached so far. For 9 bytes half is
            // 4: the first call sends bytes 0 to 3, and the next one, at offset 4, goes silent.
            const std::size_t half = size / 2;
            res.set_content_provider(size, "application/octet-stream",
                                     [this, content = std::move(content), half](
                                         std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                         if (offset < half)
                                             return sink.write(content.data() + offset, half - offset);
                                         const auto until = std::chrono::steady_clock::now() + kStallLimit;
                                         // Sleeping in short slices lets the reply notice the
                                         // server's stop within about 10 ms.
                                         while (!stopping_ && std::chrono::steady_clock::now() < until) {
                                             std::this_thread::sleep_for(std::chrono::milliseconds(10));
                                         }
                                         // Returning false breaks the reply off, so the client
                                         // never receives the announced length.
                                         return false;
                                     });
        });
    });

    s.Get(R"(/truncated(/.+))", [serve](const httplib::Request& req, httplib::Response& res) {
        serve(req.matches[1], res, [&](std::string content) {
            // Taken before the content is moved into the provider. A 3-byte file is announced as
            // 1003 bytes; the provider sends the 3 and then gives up at offset 3.
            const std::size_t announced = content.size() + 1000;
            res.set_content_provider(
                announced, "application/octet-stream",
                [content = std::move(content)](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                    if (offset < content.size())
                        return sink.write(content.data() + offset, content.size() - offset);
                    return false;  // hang up short of the announced length
                });
        });
    });

    s.Get(R"(/redirect(/.+))", [](const httplib::Request& req, httplib::Response& res) {
        // The match keeps its leading slash and is not looked up here, so a missing file shows as
        // a 404 only on the request that follows the redirect.
        res.set_redirect(req.matches[1].str(), 302);
    });

    s.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
        // The body comes last, so line breaks inside it cannot be mistaken for the fields before
        // it.
        res.set_content("method=" + req.method + "\nx-test=" + req.get_header_value("X-Test") +
                            "\ncontent-type=" + req.get_header_value("Content-Type") + "\nbody=" + req.body,
                        "text/plain");
    });

    // Everything else: a file of the folder (or one added).
    s.Get(R"(/.*)", [serve](const httplib::Request& req, httplib::Response& res) {
        serve(req.path, res,
              [&](std::string content) { res.set_content(content, "application/octet-stream"); });
    });
}

}  // namespace test_support
