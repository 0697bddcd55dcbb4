// The transport thread: one curl multi handle that runs every transfer, checks abort requests, and
// hands each finished transfer to the main thread.

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/async/MainThread.h"
#include "engine/core/Console.h"
#include "engine/core/Guard.h"
#include "engine/web/Url.h"
#include "engine/web/WebTransfer.h"

namespace engine::detail {
namespace {

// The multi handle of the running transport; null before it starts and after it stopped.
std::atomic<CURLM*> gRunning{nullptr};

// The start of a failed reply's body that is kept when the body was meant for a file.
constexpr std::size_t kFailedBodyLimit = 64 * 1024;

// Takes the errno value as an argument, so callers read errno before building the message can
// overwrite it.
std::string SystemError(int error) {
    return std::generic_category().message(error);
}

// Rounds up to whole seconds, so a limit is never shortened: 1500 ms gives 2499 / 1000 = 2, and
// 200 ms gives 1. Results below atLeast are raised to it.
long Seconds(std::chrono::milliseconds ms, long atLeast) {
    const auto s = (ms.count() + 999) / 1000;
    return std::max<long>(atLeast, static_cast<long>(s));
}

void CloseFile(WebTransfer& t) {
    if (t.fd >= 0) {
        ::close(t.fd);
        // The -1 marks the file as closed, so a second call, such as the one from the destructor,
        // does nothing.
        t.fd = -1;
    }
}

// Creates (or truncates) the target file; false with writeError set on failure.
bool OpenFile(WebTransfer& t) {
    // The error_code overload reports a failure through ec instead of throwing. Without a parent
    // path nothing is created and ec stays clear.
    std::error_code ec;
    if (t.filePath.has_parent_path()) std::filesystem::create_directories(t.filePath.parent_path(), ec);
    if (ec) {
        t.writeError = "Cannot write " + t.filePath.string() + ": " + ec.message();
        return false;
    }
    const int fd = ::open(t.filePath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        t.writeError = "Cannot write " + t.filePath.string() + ": " + SystemError(errno);
        return false;
    }
    t.fd = fd;
    // Set as soon as the open succeeds, before any byte is written: O_TRUNC has already emptied an
    // older file, so a failed transfer must remove what is left.
    t.fileWritten = true;
    return true;
}

// write may accept only part of the data, so the loop advances by what was taken until nothing
// remains. With 100 bytes and a first write of 60, the second pass offers the other 40. EINTR
// means a signal came before any byte was written, so the same range is tried again.
bool WriteAll(WebTransfer& t, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(t.fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            t.writeError = "Cannot write " + t.filePath.string() + ": " + SystemError(errno);
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

std::size_t ReadHeader(WebTransfer& t, char* data, std::size_t bytes) {
    t.lastActivity = std::chrono::steady_clock::now();
    std::string_view line(data, bytes);
    if (line.starts_with("HTTP/")) {
        // A new reply (the first, or one after a redirect): its status line names a failure.
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
        t.statusLine.assign(line);
        // Each reply chooses its body's destination from its own status, so a choice made for an
        // earlier reply must not carry over.
        t.sinkChosen = false;
    }
    return bytes;
}

// Sends a piece of the body to the file or to memory. The destination is chosen once per reply, at
// its first piece, when the status is already known. Returning fewer bytes than were given makes
// curl end the transfer with a write error, so 0 signals a failed file, while a body cut at the
// limit still returns the full count.
std::size_t ReadBody(WebTransfer& t, char* data, std::size_t bytes) {
    t.lastActivity = std::chrono::steady_clock::now();
    if (!t.sinkChosen) {
        long status = 0;
        curl_easy_getinfo(t.easy.get(), CURLINFO_RESPONSE_CODE, &status);
        t.bodyToFile = !t.filePath.empty() && status >= 200 && status < 300;
        t.sinkChosen = true;
    }
    if (t.bodyToFile) {
        // The file is opened only when the first piece of a 2xx body arrives, so a failed reply
        // leaves an existing file at that path untouched.
        if (t.fd < 0 && !OpenFile(t)) return 0;
        if (!WriteAll(t, data, bytes)) return 0;
    } else if (t.filePath.empty()) {
        t.result.body.insert(t.result.body.end(), data, data + bytes);
    } else {
        // The inner min keeps the unsigned subtraction from wrapping. With 65,000 bytes held, room
        // is 65,536 - 65,000 = 536, so a piece of 1,000 bytes adds 536 and later pieces add none.
        const std::size_t room = kFailedBodyLimit - std::min(kFailedBodyLimit, t.result.body.size());
        t.result.body.insert(t.result.body.end(), data, data + std::min(room, bytes));
    }
    // Counts what arrived, including the part of a failed body that was not kept.
    t.received.fetch_add(bytes);
    return bytes;
}

// Stores the announced length and renews the activity time when either direction has moved, so a
// long upload does not count as idle. curl calls this repeatedly even when nothing moves, hence
// the comparison with the last counts. A total of zero means the length is unknown and leaves the
// stored value alone. A result of 1 makes curl abort the transfer.
int NoteProgress(WebTransfer& t, curl_off_t downloadTotal, curl_off_t downloadNow, curl_off_t uploadNow) {
    if (downloadTotal > 0) t.expected.store(static_cast<std::uint64_t>(downloadTotal));
    if (downloadNow != t.lastDown || uploadNow != t.lastUp) {
        t.lastDown = downloadNow;
        t.lastUp = uploadNow;
        t.lastActivity = std::chrono::steady_clock::now();
    }
    return t.abortRequested.load() ? 1 : 0;
}

// libcurl's callbacks: nothing may be thrown through its C frames, so each runs guarded and a
// failure ends the transfer (a write error, or an abort for the progress callback).
auto CallbackOf(const char* what, const WebTransfer& t) {
    // The lambda holds the transfer by reference, so it must be used while the transfer lives.
    // RedactUrl keeps the query and any credentials in the URL out of the text.
    return [what, &t] { return std::string(what) + " of the web request to " + RedactUrl(t.url); };
}

std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto& t = *static_cast<WebTransfer*>(user);
    return Guarded(CallbackOf("The header reader", t), [&] { return ReadHeader(t, data, size * count); })
        .value_or(0);
}

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& t = *static_cast<WebTransfer*>(user);
    return Guarded(CallbackOf("The body writer", t), [&] { return ReadBody(t, data, size * count); })
        .value_or(0);
}

// Unlike the data callbacks, where 0 signals failure, here 0 means continue, so a caught exception
// has to become 1.
int OnProgress(void* user, curl_off_t downloadTotal, curl_off_t downloadNow, curl_off_t,
               curl_off_t uploadNow) {
    auto& t = *static_cast<WebTransfer*>(user);
    return Guarded(CallbackOf("The progress callback", t),
                   [&] { return NoteProgress(t, downloadTotal, downloadNow, uploadNow); })
        .value_or(1);
}

// Builds the easy handle; false when curl cannot (out of memory).
bool Prepare(WebTransfer& t) {
    t.easy.reset(curl_easy_init());
    if (!t.easy) return false;
    CURL* e = t.easy.get();
    bool ok = true;
    // After the first failure the remaining options are skipped, and ok stays false for the
    // caller.
    auto set = [&](CURLoption option, auto value) {
        ok = ok && curl_easy_setopt(e, option, value) == CURLE_OK;
    };

    set(CURLOPT_URL, t.url.c_str());
    set(CURLOPT_PRIVATE, static_cast<void*>(&t));
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_ERRORBUFFER, t.errorBuffer.data());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, 5L);
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(std::max<std::int64_t>(1, t.timeouts.connect.count())));
    // curl judges the speed over a window of several seconds, so it notices a stall late; the
    // transport's own idle check (below) ends it on time, this stays as the backstop.
    set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    set(CURLOPT_LOW_SPEED_TIME, Seconds(t.timeouts.idle, 1));
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(std::max<std::int64_t>(0, t.timeouts.total.count())));
    set(CURLOPT_USERAGENT, "PictureHunt-engine/1");
    set(CURLOPT_HEADERFUNCTION, &OnHeader);
    set(CURLOPT_HEADERDATA, static_cast<void*>(&t));
    set(CURLOPT_WRITEFUNCTION, &OnBody);
    set(CURLOPT_WRITEDATA, static_cast<void*>(&t));
    set(CURLOPT_NOPROGRESS, 0L);
    set(CURLOPT_XFERINFOFUNCTION, &OnProgress);
    set(CURLOPT_XFERINFODATA, static_cast<void*>(&t));

    // curl keeps the POSTFIELDS pointer without copying the data, so the body must stay unchanged
    // in the transfer until the handle is gone. The explicit size lets the body contain zero
    // bytes.
    if (t.method == WebRequest::Method::Post) {
        set(CURLOPT_POST, 1L);
        set(CURLOPT_POSTFIELDS, t.body.data());
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.body.size()));
        // No "Expect: 100-continue" round trip.
        ok = ok && Append(t.headers, "Expect:");
    } else {
        set(CURLOPT_HTTPGET, 1L);
    }
    for (const auto& line : t.headerLines) ok = ok && Append(t.headers, line.c_str());
    // curl does not copy the list either, which is why the transfer owns it.
    if (t.headers) set(CURLOPT_HTTPHEADER, t.headers.get());
    return ok;
}

// Picks the most specific cause first. An abort or idle expiry also reaches Settle as a curl error
// code, and a failed file write appears in curl only as a general write error, so those are tested
// before curl's own text. The status line comes last, for transfers that curl completed but whose
// status is not 2xx.
std::string ErrorText(const WebTransfer& t, CURLcode code, long status) {
    if (t.abortRequested.load()) return std::string(WebRequest::kAbortedError);
    if (t.idleExpired) {
        return "Idle timeout: no data for " + std::to_string(t.timeouts.idle.count()) + " ms";
    }
    if (!t.writeError.empty()) return t.writeError;
    if (code != CURLE_OK) {
        return t.errorBuffer[0] != '\0' ? std::string(t.errorBuffer.data())
                                        : std::string(curl_easy_strerror(code));
    }
    if (!t.statusLine.empty()) return t.statusLine;
    return "HTTP " + std::to_string(status);
}

// Settles the outcome on the transport thread: closes (and on success syncs) the file, removes it on
// failure, and frees the curl handles.
void Settle(WebTransfer& t, CURLcode code) {
    WebResponse& r = t.result;
    long status = 0;
    // Without an easy handle, as after an abort before the start, or without any reply, the status
    // stays 0. It has to be read before the handle is freed below.
    if (t.easy) curl_easy_getinfo(t.easy.get(), CURLINFO_RESPONSE_CODE, &status);
    r.statusCode = status;
    r.bytesReceived = t.received.load();
    bool ok = code == CURLE_OK && status >= 200 && status < 300 && t.writeError.empty() &&
              !t.abortRequested.load() && !t.idleExpired;
    if (ok && !t.filePath.empty()) {
        // An empty body still makes an (empty) file.
        if (t.fd < 0) ok = OpenFile(t);
        if (ok && ::fsync(t.fd) != 0) {
            t.writeError = "Cannot write " + t.filePath.string() + ": " + SystemError(errno);
            ok = false;
        }
        if (ok) {
            // The descriptor is taken out of the transfer before close, so the cleanup below
            // cannot close the same number again if close reports an error. A close error counts
            // as a failed write.
            const int fd = std::exchange(t.fd, -1);
            if (::close(fd) != 0) {
                t.writeError = "Cannot write " + t.filePath.string() + ": " + SystemError(errno);
                ok = false;
            }
        }
    }
    if (!ok) {
        CloseFile(t);
        // Only a file this transfer opened is removed; one that could not be opened stays as it
        // was.
        if (t.fileWritten) {
            std::error_code ec;
            std::filesystem::remove(t.filePath, ec);
        }
        r.error = ErrorText(t, code, status);
        r.aborted = t.abortRequested.load();
    }
    r.succeeded = ok;
    t.headers.reset();
    t.easy.reset();
}

}  // namespace

WebTransfer::~WebTransfer() {
    CloseFile(*this);
}

// Moves the outcome to the main thread, where it becomes visible. The order matters: the response
// and done are set first, so the callback sees a finished request, and the task completes after
// the callback. The queued function shares ownership, so the transfer survives even if the
// callback destroys its WebRequest.
void PostCompletion(std::shared_ptr<WebTransfer> transfer) {
    MainThread::Post([t = std::move(transfer)] {
        t->response = std::move(t->result);
        t->done = true;
        if (t->callback && !t->dropCallback.load()) {
            // Moved into a local so that the callback and everything it captured are destroyed
            // before the task completes.
            WebRequest::Callback callback = std::move(t->callback);
            Guarded(CallbackOf("The completion callback", *t), [&] { callback(t->response); });
        }
        // Also releases a callback that was dropped and never ran.
        t->callback = nullptr;
        t->completion.TrySetResult(t->response);
    });
}

// The mutex guards inbox and stopping, which other threads write. The multi handle belongs to the
// loop's thread while that runs; other threads may only call curl_multi_wakeup on it, as curl's
// other multi functions are not made for concurrent use.
struct CurlTransport::Impl {
    std::mutex mutex;
    std::vector<std::shared_ptr<WebTransfer>> inbox;
    bool stopping = false;
    bool globalInit = false;
    CurlMulti multi;
    std::thread thread;

    void Loop();
};

CurlTransport& CurlTransport::Instance() {
    // The main-thread queue must outlive this thread, which posts to it: make it first.
    static_cast<void>(MainThread::PendingCount());
    static CurlTransport transport;
    return transport;
}

CurlTransport::CurlTransport() : impl_(std::make_unique<Impl>()) {
    impl_->globalInit = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (impl_->globalInit) impl_->multi.reset(curl_multi_init());
    // Also reached when the global init failed, since multi is then still null. Start tests the
    // same pointer and fails every transfer, so callers still get a completion.
    if (!impl_->multi) {
        Console::LogError("The web transport cannot start: libcurl failed to initialise");
        return;
    }
    impl_->thread = std::thread([impl = impl_.get()] { impl->Loop(); });
    gRunning.store(impl_->multi.get());
}

// Shutdown runs in a fixed order: later WakeIfRunning calls find null, the loop is told to stop
// and woken, and the thread is joined. Only then can the multi handle be freed, because the loop
// uses it to its last step, and curl's global state goes after that.
CurlTransport::~CurlTransport() {
    gRunning.store(nullptr);
    if (impl_->thread.joinable()) {
        {
            std::lock_guard lock(impl_->mutex);
            impl_->stopping = true;
        }
        curl_multi_wakeup(impl_->multi.get());
        impl_->thread.join();
    }
    impl_->multi.reset();
    if (impl_->globalInit) curl_global_cleanup();
}

void CurlTransport::Start(std::shared_ptr<WebTransfer> transfer) {
    if (!impl_->multi) {
        transfer->result.error = "The web transport is not available";
        // Even this failure goes through the main-thread queue, so the callback does not run
        // inside the call that sends the request.
        PostCompletion(std::move(transfer));
        return;
    }
    {
        std::lock_guard lock(impl_->mutex);
        impl_->inbox.push_back(std::move(transfer));
    }
    // A wakeup sent while the loop is not polling is remembered by curl and makes the next poll
    // return at once, so a transfer queued between two polls does not wait out the timeout.
    curl_multi_wakeup(impl_->multi.get());
}

void CurlTransport::WakeIfRunning() {
    if (CURLM* multi = gRunning.load()) curl_multi_wakeup(multi);
}

void CurlTransport::Impl::Loop() {
    // Owns the running transfers, so they outlive a destroyed WebRequest. The raw pointer is the
    // key because curl hands back just that pointer with a finished handle.
    std::unordered_map<WebTransfer*, std::shared_ptr<WebTransfer>> active;
    CURLM* m = multi.get();
    auto finish = [&](const std::shared_ptr<WebTransfer>& t, CURLcode code) {
        // An easy handle must leave the multi handle before it is cleaned up, which Settle does.
        if (t->easy) curl_multi_remove_handle(m, t->easy.get());
        Settle(*t, code);
        PostCompletion(t);
    };

    for (;;) {
        std::vector<std::shared_ptr<WebTransfer>> incoming;
        {
            std::lock_guard lock(mutex);
            if (stopping) break;
            // Swapping keeps the lock short: preparing and settling run without it, so Start is
            // not held up by them.
            incoming.swap(inbox);
        }
        for (auto& t : incoming) {
            if (t->abortRequested.load()) {
                finish(t, CURLE_ABORTED_BY_CALLBACK);
            } else if (!Prepare(*t) || curl_multi_add_handle(m, t->easy.get()) != CURLM_OK) {
                finish(t, CURLE_OUT_OF_MEMORY);
            } else {
                // The idle time counts from here, not from Send, so time spent in the inbox is not
                // charged to the transfer.
                t->lastActivity = std::chrono::steady_clock::now();
                active.emplace(t.get(), t);
            }
        }
        const auto now = std::chrono::steady_clock::now();
        // Ends aborted and idle transfers before curl runs again. With an idle limit of 200 ms and
        // polls of at most 50 ms, a stall is normally noticed by about 250 ms. An idle limit of
        // zero skips this check.
        for (auto it = active.begin(); it != active.end();) {
            WebTransfer& t = *it->second;
            if (t.abortRequested.load()) {
                finish(it->second, CURLE_ABORTED_BY_CALLBACK);
                it = active.erase(it);
            } else if (t.timeouts.idle.count() > 0 && now - t.lastActivity >= t.timeouts.idle) {
                t.idleExpired = true;
                finish(it->second, CURLE_OPERATION_TIMEDOUT);
                it = active.erase(it);
            } else {
                ++it;
            }
        }

        int running = 0;
        // The header, body and progress callbacks run inside this call on this thread, so fields
        // used only by them and the loop need no lock. The byte counts are atomic because other
        // threads read them.
        curl_multi_perform(m, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(m, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            // Both values are copied out first, because removing the handle in finish invalidates
            // msg.
            CURL* easy = msg->easy_handle;
            const CURLcode code = msg->data.result;
            char* raw = nullptr;
            curl_easy_getinfo(easy, CURLINFO_PRIVATE, &raw);
            auto it = active.find(reinterpret_cast<WebTransfer*>(raw));
            if (it == active.end()) {
                curl_multi_remove_handle(m, easy);
                continue;
            }
            finish(it->second, code);
            active.erase(it);
        }
        // Sleeps until a socket is ready, a wakeup arrives or the time is up. Running transfers
        // need the short limit because a silent connection causes no event that would trigger the
        // idle check. With nothing running, a wakeup announces new work and one second is enough.
        curl_multi_poll(m, nullptr, 0, active.empty() ? 1000 : 50, nullptr);
    }

    // The program is ending: drop what is left without telling anyone (nobody pumps any more).
    for (auto& [raw, t] : active) {
        curl_multi_remove_handle(m, t->easy.get());
        t->abortRequested.store(true);
        // Settling still matters here: it closes and removes partly written files and frees the
        // easy handles before the multi handle goes.
        Settle(*t, CURLE_ABORTED_BY_CALLBACK);
    }
    std::lock_guard lock(mutex);
    inbox.clear();
}

}  // namespace engine::detail
