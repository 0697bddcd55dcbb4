/*
 * Gives callers a movable handle on a transfer that the transport thread shares. Setters fill the
 * shared WebTransfer through Editable, which refuses them once the request is sent. Send marks it
 * sent, then hands it to CurlTransport or fails it through PostCompletion, so both paths finish on
 * the main thread. Abort and Detach only raise flags and wake the transport, which does the actual
 * ending. A moved-from request holds no transfer, so its getters return fixed defaults and its
 * setters and Send throw.
 */
#include "engine/web/WebRequest.h"

#include <algorithm>
#include <mutex>
#include <stdexcept>
#include <utility>

#include "engine/core/Application.h"
#include "engine/web/WebTransfer.h"

namespace engine {
namespace {

// The mutex is needed because the timeouts are several values that must be read and replaced
// together.
struct Defaults {
    std::mutex mutex;
    WebTimeouts timeouts;
};

Defaults& D() {
    static Defaults d;
    return d;
}

// The ranges are spelled out because the standard character tests depend on the locale. A space, a
// colon or a non-ASCII byte is refused.
bool IsTokenChar(char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
    return std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

// One static object, so response() can return a reference even when there is no finished transfer.
const WebResponse& NoResponse() {
    static const WebResponse none;
    return none;
}

// Completes a request that never reaches the network.
void FailAtOnce(const std::shared_ptr<detail::WebTransfer>& t, std::string_view error) {
    t->result.error = std::string(error);
    detail::PostCompletion(t);
}

}  // namespace

WebTimeouts WebRequest::DefaultTimeouts() {
    std::lock_guard lock(D().mutex);
    return D().timeouts;
}

void WebRequest::SetDefaultTimeouts(const WebTimeouts& timeouts) {
    std::lock_guard lock(D().mutex);
    D().timeouts = timeouts;
}

WebRequest::WebRequest(Method method, std::string url) : transfer_(std::make_shared<detail::WebTransfer>()) {
    transfer_->method = method;
    transfer_->url = std::move(url);
    // A copy taken now: later changes to the defaults do not affect this request.
    transfer_->timeouts = DefaultTimeouts();
}

WebRequest WebRequest::Get(std::string url) {
    return WebRequest(Method::Get, std::move(url));
}

WebRequest WebRequest::Post(std::string url, std::string body, std::string contentType) {
    WebRequest request(Method::Post, std::move(url));
    request.transfer_->body = std::move(body);
    if (!contentType.empty()) request.SetRequestHeader("Content-Type", contentType);
    return request;
}

WebRequest::WebRequest(WebRequest&& other) noexcept : transfer_(std::move(other.transfer_)) {}

WebRequest& WebRequest::operator=(WebRequest&& other) noexcept {
    if (this != &other) {
        // The request being replaced is given up as in the destructor, so one still running is
        // aborted.
        Detach();
        transfer_ = std::move(other.transfer_);
    }
    return *this;
}

WebRequest::~WebRequest() {
    Detach();
}

void WebRequest::Detach() noexcept {
    if (!transfer_) return;
    if (transfer_->sent.load() && !transfer_->done) {
        // Set before the abort flag, so that a completion caused by the abort already finds the
        // callback dropped.
        transfer_->dropCallback.store(true);
        transfer_->abortRequested.store(true);
        detail::CurlTransport::WakeIfRunning();
    }
    // Gives up only this share; the transport or the queued completion keeps a running transfer
    // alive until it is done.
    transfer_.reset();
}

detail::WebTransfer& WebRequest::Editable() {
    if (!transfer_) throw std::logic_error("the web request was moved from");
    if (transfer_->sent.load()) throw std::logic_error("the web request was already sent");
    return *transfer_;
}

WebRequest& WebRequest::SetRequestHeader(std::string_view name, std::string_view value) {
    detail::WebTransfer& t = Editable();
    if (name.empty() || !std::all_of(name.begin(), name.end(), IsTokenChar)) {
        throw std::invalid_argument("not a header name: " + std::string(name));
    }
    // The length 3 is given explicitly because a view made from the bare literal would end at the
    // zero byte and miss it. A line break in a value could otherwise start another header.
    if (value.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos) {
        throw std::invalid_argument("the value of header " + std::string(name) + " holds a line break");
    }
    // "Name;" sends a header with an empty value ("Name:" would remove curl's own header).
    t.headerLines.push_back(value.empty() ? std::string(name) + ";"
                                          : std::string(name) + ": " + std::string(value));
    return *this;
}

WebRequest& WebRequest::SetTimeouts(const WebTimeouts& timeouts) {
    Editable().timeouts = timeouts;
    return *this;
}

WebRequest& WebRequest::SetTotalTimeout(std::chrono::milliseconds total) {
    Editable().timeouts.total = total;
    return *this;
}

WebRequest& WebRequest::SaveToFile(std::filesystem::path path) {
    Editable().filePath = std::move(path);
    return *this;
}

Task<WebResponse> WebRequest::Send(Callback onDone) {
    detail::WebTransfer& t = Editable();
    t.sent.store(true);
    t.callback = std::move(onDone);
    // The task is taken before the transfer starts, and completes through the same completion
    // source on either path.
    Task<WebResponse> task = t.completion.task();
    if (Application::internetReachability() == NetworkReachability::NotReachable) {
        FailAtOnce(transfer_, kNotReachableError);
    } else if (t.url.empty()) {
        FailAtOnce(transfer_, "The URL is empty");
    } else {
        detail::CurlTransport::Instance().Start(transfer_);
    }
    return task;
}

void WebRequest::Abort() {
    // Before Send this has no effect: the request is not marked and can still be sent.
    if (!transfer_ || !transfer_->sent.load() || transfer_->done) return;
    transfer_->abortRequested.store(true);
    detail::CurlTransport::WakeIfRunning();
}

WebRequest::Method WebRequest::method() const {
    return transfer_ ? transfer_->method : Method::Get;
}

const std::string& WebRequest::url() const {
    static const std::string none;
    return transfer_ ? transfer_->url : none;
}

const std::filesystem::path& WebRequest::filePath() const {
    static const std::filesystem::path none;
    return transfer_ ? transfer_->filePath : none;
}

const WebTimeouts& WebRequest::timeouts() const {
    static const WebTimeouts none;
    return transfer_ ? transfer_->timeouts : none;
}

bool WebRequest::isSent() const {
    return transfer_ && transfer_->sent.load();
}
bool WebRequest::isDone() const {
    return transfer_ && transfer_->done;
}

std::uint64_t WebRequest::downloadedBytes() const {
    return transfer_ ? transfer_->received.load() : 0;
}
std::uint64_t WebRequest::expectedBytes() const {
    return transfer_ ? transfer_->expected.load() : 0;
}

// Success gives 1 even when no length was announced; a failed request keeps the fraction it
// reached. With 512 of 2048 bytes the result is 0.25, and the min caps it at 1 if more arrives
// than announced.
float WebRequest::downloadProgress() const {
    if (!transfer_) return 0;
    if (transfer_->done && transfer_->response.succeeded) return 1;
    const std::uint64_t expected = transfer_->expected.load();
    if (expected == 0) return 0;
    return std::min(1.0f, static_cast<float>(static_cast<double>(transfer_->received.load()) /
                                             static_cast<double>(expected)));
}

const WebResponse& WebRequest::response() const {
    // The transport fills a separate result, so this reference shows nothing of a transfer still
    // in progress.
    return transfer_ && transfer_->done ? transfer_->response : NoResponse();
}

}  // namespace engine
