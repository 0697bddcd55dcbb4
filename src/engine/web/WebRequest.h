#pragma once
// HTTP requests over libcurl: GET into memory or into a file, POST with headers and a body.
//
//     auto request = engine::WebRequest::Get(url);
//     request.Send([](const engine::WebResponse& r) { if (r.succeeded) Use(r.text()); });
//
// Every request verifies TLS peers and host names, and carries a connect timeout and an idle timeout
// (the transfer ends when no byte arrives for that long), plus an optional total timeout; new requests
// take the process defaults (SetDefaultTimeouts). Transfers run on one background thread that drives
// a curl multi handle; the completion (the callback, then the task's continuations) is delivered on the
// main thread by MainThread::Pump, so isDone() and response() change only there. A reply whose status
// is not 2xx is a failure. While the application reports no network, Send fails at once.
//
// A request is sent once. Destroying a request that is still running aborts it and drops its
// callback; the task still completes (as aborted) for whoever holds it.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/core/UniqueFunction.h"
#include "engine/web/WebResponse.h"

namespace engine {

namespace detail {
struct WebTransfer;
}

// Time limits of one request.
struct WebTimeouts {
    // Longest wait for the connection (name lookup and TLS handshake included).
    std::chrono::milliseconds connect{10'000};
    // The transfer ends when no byte moved (either way) for this long, counted from its start;
    // zero for none.
    std::chrono::milliseconds idle{30'000};
    // Longest time for the whole request; zero for none.
    std::chrono::milliseconds total{0};
};

class WebRequest {
public:
    enum class Method { Get, Post };
    using Callback = UniqueFunction<void(const WebResponse&)>;

    // The error text of a request sent while the application reports no network.
    static constexpr std::string_view kNotReachableError = "Cannot connect to destination host: no network";
    // The error text of an aborted request.
    static constexpr std::string_view kAbortedError = "Request aborted";

    static WebRequest Get(std::string url);
    // A POST of `body`, sent with the header "Content-Type: <contentType>" (none when empty).
    static WebRequest Post(std::string url, std::string body, std::string contentType = "application/json");

    WebRequest(WebRequest&& other) noexcept;
    WebRequest& operator=(WebRequest&& other) noexcept;
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;
    ~WebRequest();

    // Adds a request header; a later header of the same name is sent as well. Throws
    // std::invalid_argument for a name that is not an HTTP token or a value holding CR, LF or NUL,
    // and std::logic_error once the request was sent (as the other setters do).
    WebRequest& SetRequestHeader(std::string_view name, std::string_view value);
    WebRequest& SetTimeouts(const WebTimeouts& timeouts);
    // Only the total limit; zero for none.
    WebRequest& SetTotalTimeout(std::chrono::milliseconds total);
    // Streams the body of a 2xx reply into `path` (missing folders are made), synced to the disk
    // when the transfer ends. Whenever the request fails, the file it wrote is removed. The body of
    // a failed reply stays in memory instead (its first 64 KiB).
    WebRequest& SaveToFile(std::filesystem::path path);

    // Starts the transfer. `onDone` runs on the main thread when it ends, before the task completes;
    // the task never faults. Throws std::logic_error when the request was already sent.
    Task<WebResponse> Send(Callback onDone = {});
    // Ends a running transfer; it completes with kAbortedError. Does nothing once done.
    void Abort();

    Method method() const;
    const std::string& url() const;
    const std::filesystem::path& filePath() const;
    const WebTimeouts& timeouts() const;
    bool isSent() const;
    // True from the main-thread delivery of the completion on.
    bool isDone() const;
    // Bytes of the body received so far (any thread).
    std::uint64_t downloadedBytes() const;
    // The announced length of the body; zero while unknown.
    std::uint64_t expectedBytes() const;
    // downloadedBytes over expectedBytes, 0 while unknown, 1 once done.
    float downloadProgress() const;
    // The outcome; an empty failure until done.
    const WebResponse& response() const;

    // Timeouts that new requests start with (any thread; tests shorten them).
    static WebTimeouts DefaultTimeouts();
    static void SetDefaultTimeouts(const WebTimeouts& timeouts);

private:
    WebRequest(Method method, std::string url);
    detail::WebTransfer& Editable();
    void Detach() noexcept;

    std::shared_ptr<detail::WebTransfer> transfer_;
};

}  // namespace engine
