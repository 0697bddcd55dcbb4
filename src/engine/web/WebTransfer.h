#pragma once
// Inside the web layer: the state of one request, shared by the request object, the transport
// thread and the main-thread delivery of its completion.

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <curl/curl.h>

#include "engine/async/Task.h"
#include "engine/web/CurlHandles.h"
#include "engine/web/WebRequest.h"
#include "engine/web/WebResponse.h"

namespace engine::detail {

struct WebTransfer {
    // Set before Send, read-only afterwards.
    WebRequest::Method method = WebRequest::Method::Get;
    std::string url;
    std::vector<std::string> headerLines;  // "Name: value"
    std::string body;
    WebTimeouts timeouts;
    std::filesystem::path filePath;  // empty: the body stays in memory

    // Any thread.
    std::atomic<bool> sent{false};
    std::atomic<bool> abortRequested{false};
    std::atomic<bool> dropCallback{false};
    std::atomic<std::uint64_t> received{0};
    std::atomic<std::uint64_t> expected{0};

    // The transport thread, while the transfer runs.
    CurlEasy easy;
    CurlSlist headers;
    std::array<char, CURL_ERROR_SIZE> errorBuffer{};
    std::string statusLine;   // of the latest reply
    bool sinkChosen = false;  // whether the body of the latest reply goes to the file
    bool bodyToFile = false;
    int fd = -1;               // the open file, or -1
    bool fileWritten = false;  // the file was created (or truncated) by this transfer
    std::string writeError;
    // Idle tracking: the last time a byte moved either way, and the counts seen then.
    std::chrono::steady_clock::time_point lastActivity;
    curl_off_t lastDown = 0;
    curl_off_t lastUp = 0;
    bool idleExpired = false;
    WebResponse result;  // built here, then moved into `response` by the delivery

    // The main thread.
    bool done = false;
    WebResponse response;
    WebRequest::Callback callback;
    TaskCompletionSource<WebResponse> completion;

    ~WebTransfer();
};

// Hands the finished transfer to the main thread: `result` becomes `response`, the callback runs
// (unless dropped), then the task completes.
void PostCompletion(std::shared_ptr<WebTransfer> transfer);

// The thread that runs every transfer (started on first use, stopped when the program ends).
class CurlTransport {
public:
    static CurlTransport& Instance();

    // Queues a transfer (any thread).
    void Start(std::shared_ptr<WebTransfer> transfer);
    // Makes the thread look at abort requests now (any thread). Does nothing once the transport has
    // stopped at the end of the program (a request dropped then has nothing left to abort).
    static void WakeIfRunning();

    ~CurlTransport();
    CurlTransport(const CurlTransport&) = delete;
    CurlTransport& operator=(const CurlTransport&) = delete;

private:
    CurlTransport();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine::detail
