#pragma once
// The outcome of one web request.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct WebResponse {
    // A 2xx reply received in full (and, for a request saved to a file, stored in full).
    bool succeeded = false;
    // The HTTP status of the last reply (after redirects); 0 when no reply came.
    long statusCode = 0;
    // Why the request failed: the transport's error, or the status line of a non-2xx reply
    // ("HTTP/1.1 404 Not Found"); empty on success.
    std::string error;
    // The body held in memory. For a request saved to a file: empty on success, the start of the
    // reply's body on failure.
    std::vector<std::uint8_t> body;
    // Bytes of the body received, wherever they went.
    std::uint64_t bytesReceived = 0;
    // The request was aborted (or dropped when the program ended).
    bool aborted = false;

    // A status of 400 to 499: asking again gives the same answer.
    bool isClientError() const { return statusCode >= 400 && statusCode < 500; }
    std::string text() const { return std::string(body.begin(), body.end()); }
};

}  // namespace engine
