/*
 * Runs engine::WebRequest against a ContentStoreServer started by the fixture, and checks
 * engine::RedactUrl with a plain table of strings. A test builds a request, sends it and then runs
 * frames on the player until the callback fills an optional or the task completes. The tests look
 * at the result only after running those frames. Default timeouts and internet reachability are
 * static settings shared by the whole process, so the fixture sets them back when a test ends.
 * Paths starting with "stall" hold a reply open halfway, which gives the timeout, abort and drop
 * tests a running request to end.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "engine/core/Application.h"
#include "engine/web/Url.h"
#include "engine/web/WebRequest.h"
#include "support/ContentStoreServer.h"
#include "support/EngineTest.h"
#include "support/FrameWait.h"

namespace {

using namespace std::chrono_literals;
using engine::WebRequest;
using engine::WebResponse;

// Binary mode keeps the bytes as they are, so the result can be compared with the server's
// content. A missing file also gives an empty string, so a check for an empty file needs a
// separate check that the file exists.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class WebRequestTest : public test_support::EngineTest {
protected:
    // saved_ is filled in the initializer list, before the body replaces the defaults, so it holds
    // the earlier values. The second value is the idle timeout: the stalled-reply test expects its
    // 1000 ms in the error text.
    WebRequestTest() : saved_(WebRequest::DefaultTimeouts()) {
        WebRequest::SetDefaultTimeouts({2000ms, 1000ms, 0ms});
    }
    // Runs even when an ASSERT ends a test early. Without it, a test that stopped while the
    // network was set to NotReachable would leave later tests offline, and the short timeouts
    // would stay in force.
    ~WebRequestTest() override {
        WebRequest::SetDefaultTimeouts(saved_);
        engine::Application::SetInternetReachability(
            engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    }

    // Sends the request and runs frames until it is done; the response it delivered.
    WebResponse Fetch(WebRequest& request, std::chrono::milliseconds limit = 5s) {
        // The optional tells "no callback yet" apart from a delivered failure. If the limit
        // passes, the EXPECT records it and the caller gets a default-built response. An ASSERT
        // cannot be used here, because it needs a function that returns void.
        std::optional<WebResponse> delivered;
        request.Send([&](const WebResponse& r) { delivered = r; });
        EXPECT_TRUE(test_support::RunFramesUntil(
            player, [&] { return delivered.has_value(); }, limit));
        return delivered.value_or(WebResponse{});
    }

    std::string Url(const std::string& path) const { return server.base() + path; }
    std::filesystem::path DataFile(const std::string& name) const {
        return std::filesystem::path(engine::Application::persistentDataPath()) / name;
    }

    // GoogleTest builds a new fixture for each test, so each has its own server and a check such
    // as TotalHits() does not see requests from other tests.
    test_support::ContentStoreServer server;

private:
    engine::WebTimeouts saved_;
};

TEST_F(WebRequestTest, ARepliedGetDeliversBodyAndStatusOnTheMainThreadBeforeTheTask) {
    WebRequest request = WebRequest::Get(Url("level_config/Find_It.release.json"));
    // Both start values are chosen so that a callback that does not run fails the test: a default
    // thread id equals no running thread, and taskDoneInCallback is already true.
    std::thread::id callbackThread;
    bool taskDoneInCallback = true;
    // Declared before Send so that the callback can capture it by reference. The callback is
    // expected while frames run below, when the assignment has already happened, so it asks the
    // real task whether it is completed.
    engine::Task<WebResponse> task;
    task = request.Send([&](const WebResponse&) {
        callbackThread = std::this_thread::get_id();
        taskDoneInCallback = task.IsCompleted();
    });
    // No frame has run since Send, so the request has to count as running however fast the local
    // server answers.
    EXPECT_FALSE(request.isDone());
    ASSERT_TRUE(test_support::RunFramesUntil(player, [&] { return task.IsCompleted(); }));

    EXPECT_EQ(callbackThread, std::this_thread::get_id());
    EXPECT_FALSE(taskDoneInCallback);
    const WebResponse& r = task.Result();
    EXPECT_TRUE(r.succeeded);
    EXPECT_EQ(r.statusCode, 200);
    EXPECT_EQ(r.text(), "[]");
    EXPECT_EQ(r.error, "");
    EXPECT_TRUE(request.isDone());
    EXPECT_EQ(request.response().text(), "[]");
    EXPECT_EQ(request.downloadProgress(), 1.0f);
    // A request can be sent once. A second Send throws even though the first one has finished, so
    // a retry needs a new WebRequest.
    EXPECT_THROW(request.Send(), std::logic_error);
}

// For a failed status the error is the reply's status line, and for a 2xx it is empty. A redirect
// that names a target is followed, and the final 200 is what the caller sees. Without a target the
// 302 itself is the result and counts as a failure.
TEST_F(WebRequestTest, OnlyA2xxReplySucceeds) {
    struct Case {
        std::string path;
        bool succeeded;
        long status;
        std::string error;
    };
    const Case cases[] = {
        {"base/map/sample_map.bin", true, 200, ""},
        {"redirect/base/map/sample_map.bin", true, 200, ""},
        {"status/204", true, 204, ""},
        {"status/404", false, 404, "HTTP/1.1 404 Not Found"},
        {"no/such/file.bin", false, 404, "HTTP/1.1 404 Not Found"},
        {"status/500", false, 500, "HTTP/1.1 500 Internal Server Error"},
        {"status/503", false, 503, "HTTP/1.1 503 Service Unavailable"},
        {"status/302", false, 302, "HTTP/1.1 302 Found"},  // a redirect without a target
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // A new request for each row, since one that was sent cannot be sent again.
        WebRequest request = WebRequest::Get(Url(c.path));
        const WebResponse r = Fetch(request);
        EXPECT_EQ(r.succeeded, c.succeeded);
        EXPECT_EQ(r.statusCode, c.status);
        EXPECT_EQ(r.error, c.error);
        // A bad status is a failure but not an abort; callers can tell the two apart by this flag.
        EXPECT_FALSE(r.aborted);
    }
}

// The content type is not set here, so application/json in the echo shows what Post adds by
// itself. The echo writes header names in lower case, which is why X-Test comes back as x-test.
TEST_F(WebRequestTest, PostSendsHeadersAndBody) {
    WebRequest request = WebRequest::Post(Url("echo"), R"({"a":1})");
    request.SetRequestHeader("X-Test", "yes");
    const WebResponse r = Fetch(request);
    EXPECT_TRUE(r.succeeded);
    EXPECT_EQ(r.text(), "method=POST\nx-test=yes\ncontent-type=application/json\nbody={\"a\":1}");

    // Headers are fixed once the request was sent; a late one throws instead of being dropped
    // silently.
    EXPECT_THROW(request.SetRequestHeader("X-Late", "1"), std::logic_error);
    WebRequest bad = WebRequest::Get(Url("echo"));
    // A line break in a value would end the header line and begin another, and a space cannot be
    // part of a header name. Both are refused when the header is set, before anything is sent.
    EXPECT_THROW(bad.SetRequestHeader("X-Test", "a\r\nInjected: 1"), std::invalid_argument);
    EXPECT_THROW(bad.SetRequestHeader("Bad Name", "1"), std::invalid_argument);
}

// Covers a full body, an empty one, a failed status, a body that breaks off and a target that
// cannot be written. A 204 still leaves a file, of zero bytes, while the three failures leave
// none. The test does not create the "out" folder itself, so the successful rows also need the
// request to make it.
TEST_F(WebRequestTest, SavingToAFileKeepsOnlyACompleteSuccessfulBody) {
    const std::string map = server.Content("/base/map/sample_map.bin");
    struct Case {
        std::string path;
        std::string file;
        bool succeeded;
        bool fileLeft;
    };
    // A folder where a file stands makes the write fail.
    std::ofstream(DataFile("blocker")) << "x";
    const Case cases[] = {
        {"base/map/sample_map.bin", "out/map.bin", true, true},
        {"status/204", "out/empty.bin", true, true},
        {"status/404", "out/missing.bin", false, false},
        {"truncated/base/map/sample_map.bin", "out/truncated.bin", false, false},
        {"base/map/sample_map.bin", "blocker/map.bin", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + " -> " + c.file);
        WebRequest request = WebRequest::Get(Url(c.path));
        // Has to come before the send inside Fetch, as the target decides where the body goes.
        request.SaveToFile(DataFile(c.file));
        const WebResponse r = Fetch(request);
        EXPECT_EQ(r.succeeded, c.succeeded) << r.error;
        // For "blocker/map.bin" the parent is a regular file. std::filesystem::exists answers
        // false for such a path instead of throwing, so the row needs no special case.
        EXPECT_EQ(std::filesystem::exists(DataFile(c.file)), c.fileLeft);
        if (c.succeeded) {
            // The body went to the file, so the response does not carry a second copy in memory.
            EXPECT_TRUE(r.body.empty());
        } else {
            EXPECT_NE(r.error, "");
        }
    }
    EXPECT_EQ(ReadFile(DataFile("out/map.bin")), map);
    EXPECT_EQ(ReadFile(DataFile("out/empty.bin")), "");
}

// With a target file set, a 404 does not write its body there but keeps it in the response, so a
// caller can still read the server's explanation. The text "status 404" is that body, not the
// status line found in r.error.
TEST_F(WebRequestTest, AFailedReplyMeantForAFileKeepsItsBodyInMemory) {
    WebRequest request = WebRequest::Get(Url("status/404"));
    request.SaveToFile(DataFile("missing.bin"));
    const WebResponse r = Fetch(request);
    EXPECT_EQ(r.text(), "status 404");
    EXPECT_TRUE(r.isClientError());
}

TEST_F(WebRequestTest, AStalledReplyEndsAtTheIdleTimeoutAndShowsItsProgressMeanwhile) {
    const std::string map = server.Content("/base/map/sample_map.bin");
    WebRequest request = WebRequest::Get(Url("stall/base/map/sample_map.bin"));
    request.SaveToFile(DataFile("stalled.bin"));
    std::optional<WebResponse> delivered;
    request.Send([&](const WebResponse& r) { delivered = r; });

    // Waits until exactly half has arrived, the point where the server stops sending. The file
    // needs an even size for the 0.5 below: with 101 bytes the half would be 50, and 50/101 is
    // about 0.495.
    ASSERT_TRUE(
        test_support::RunFramesUntil(player, [&] { return request.downloadedBytes() == map.size() / 2; }));
    EXPECT_EQ(request.expectedBytes(), map.size());
    EXPECT_FLOAT_EQ(request.downloadProgress(), 0.5f);
    EXPECT_FALSE(request.isDone());

    // The server stays silent for five seconds: only the idle timeout of one second ends it sooner.
    ASSERT_TRUE(test_support::RunFramesUntil(
        player, [&] { return delivered.has_value(); }, 4s));
    EXPECT_FALSE(delivered->succeeded);
    EXPECT_FALSE(delivered->aborted);
    // The status line had arrived before the stall, so the code is 200 although the request
    // failed. Callers have to look at succeeded and not at the status alone.
    EXPECT_EQ(delivered->statusCode, 200);
    EXPECT_EQ(delivered->error, "Idle timeout: no data for 1000 ms");
    // The half that was already received must not stay behind, or it could pass for a complete
    // download.
    EXPECT_FALSE(std::filesystem::exists(DataFile("stalled.bin")));
}

// The total limit of 200 ms is shorter than the fixture's idle timeout of 1000 ms, so it ends the
// request first. The idle error reads "Idle timeout: no data for 1000 ms" and does not contain
// "timed out", so the text search tells which limit fired.
TEST_F(WebRequestTest, ATotalTimeoutEndsARequestBeforeTheIdleTimeout) {
    WebRequest request = WebRequest::Get(Url("stall/base/map/sample_map.bin"));
    request.SetTotalTimeout(200ms);
    const WebResponse r = Fetch(request, 4s);
    EXPECT_FALSE(r.succeeded);
    EXPECT_NE(r.error.find("timed out"), std::string::npos) << r.error;
}

TEST_F(WebRequestTest, AbortEndsARunningRequestAndRemovesItsFile) {
    WebRequest request = WebRequest::Get(Url("stall/base/map/sample_map.bin"));
    request.SaveToFile(DataFile("aborted.bin"));
    std::optional<WebResponse> delivered;
    request.Send([&](const WebResponse& r) { delivered = r; });
    // Waiting for the first bytes makes sure the abort meets a running transfer with its file
    // already open on disk. Otherwise the later check that the file is gone would prove nothing.
    ASSERT_TRUE(test_support::RunFramesUntil(player, [&] { return request.downloadedBytes() > 0; }));
    EXPECT_TRUE(std::filesystem::exists(DataFile("aborted.bin")));

    request.Abort();
    // The 500 ms limit is well below the idle timeout of one second, so an end within it comes
    // from Abort and not from the stall.
    ASSERT_TRUE(test_support::RunFramesUntil(
        player, [&] { return delivered.has_value(); }, 500ms));
    EXPECT_TRUE(delivered->aborted);
    EXPECT_EQ(delivered->error, WebRequest::kAbortedError);
    EXPECT_FALSE(std::filesystem::exists(DataFile("aborted.bin")));
    request.Abort();  // done: nothing happens
}

// The task outlives the request. When the request goes out of scope, the task still completes,
// with an aborted response, so code waiting on it does not hang. The callback is left out, because
// the objects it captured may be gone together with the request's owner.
TEST_F(WebRequestTest, DroppingARunningRequestAbortsItWithoutItsCallback) {
    bool called = false;
    engine::Task<WebResponse> task;
    {
        WebRequest request = WebRequest::Get(Url("stall/base/map/sample_map.bin"));
        task = request.Send([&](const WebResponse&) { called = true; });
        // The request must have received data before the closing brace destroys it, so that a
        // running transfer is dropped and not one that has yet to start.
        ASSERT_TRUE(test_support::RunFramesUntil(player, [&] { return request.downloadedBytes() > 0; }));
    }
    ASSERT_TRUE(test_support::RunFramesUntil(
        player, [&] { return task.IsCompleted(); }, 500ms));
    EXPECT_TRUE(task.Result().aborted);
    EXPECT_FALSE(called);
}

TEST_F(WebRequestTest, RequestsThatCannotReachTheNetworkFailAtOnce) {
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    WebRequest offline = WebRequest::Get(Url("base/map/sample_map.bin"));
    // The limit of 100 ms is far below the timeouts, so the failure has to come from the
    // reachability check. The hit count of zero below confirms that nothing reached the server.
    const WebResponse r = Fetch(offline, 100ms);
    EXPECT_FALSE(r.succeeded);
    EXPECT_EQ(r.statusCode, 0);
    EXPECT_EQ(r.error, WebRequest::kNotReachableError);
    EXPECT_EQ(server.TotalHits(), 0);

    // A mobile data connection counts as reachable; the same URL that failed offline now succeeds.
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    WebRequest online = WebRequest::Get(Url("base/map/sample_map.bin"));
    EXPECT_TRUE(Fetch(online).succeeded);

    WebRequest empty = WebRequest::Get("");
    EXPECT_EQ(Fetch(empty, 100ms).error, "The URL is empty");

    // A port nobody listens on: the connection is refused, no reply.
    int closedPort = 0;
    {
        // This server is started just to learn a port number. Leaving the block destroys it, and
        // the port is then closed for the request below.
        test_support::ContentStoreServer gone;
        closedPort = gone.port();
    }
    WebRequest refused = WebRequest::Get("http://127.0.0.1:" + std::to_string(closedPort) + "/x");
    const WebResponse failed = Fetch(refused);
    EXPECT_FALSE(failed.succeeded);
    EXPECT_EQ(failed.statusCode, 0);
    // The wording of a refused connection is left open here. What counts is that there is a
    // message and that the status stays 0, as no reply came.
    EXPECT_NE(failed.error, "");

    // A scheme for local files has to fail, so a request cannot be used to read from the disk.
    WebRequest otherScheme = WebRequest::Get("file:///etc/passwd");
    EXPECT_FALSE(Fetch(otherScheme).succeeded);
}

TEST(RedactUrlTest, DropsQueryFragmentAndCredentials) {
    struct Case {
        std::string url;
        std::string logged;
    };
    const Case cases[] = {
        {"http://127.0.0.1:8765/base/map/a.ab", "http://127.0.0.1:8765/base/map/a.ab"},
        {"https://host/level/a.ab?alt=media&token=secret", "https://host/level/a.ab"},
        {"https://host/a#frag", "https://host/a"},
        {"https://user:pw@host/a?x=1", "https://host/a"},
        {"https://user@host", "https://host"},
        {"https://host/path@odd?x", "https://host/path@odd"},
        {"level%2Fmap%2Fa.ab?generation=17", "level%2Fmap%2Fa.ab"},
        {"", ""},
        // Credentials of a URL inside the path, as a content-store URL carries a catalogue's base.
        {"http://127.0.0.1:8765/https://u:pw@cdn/level/a.ab", "http://127.0.0.1:8765/https://cdn/level/a.ab"},
        {"http://main/https://token@cdn/a", "http://main/https://cdn/a"},
        {"https://a:b@main/https://c:d@cdn/x", "https://main/https://cdn/x"},
        {"https://u:p@ss@host/a", "https://host/a"},
        {"http://main/https:%2F%2Fu:pw@cdn%2Fa.ab", "http://main/cdn%2Fa.ab"},
        {"http://main/https%3A%2F%2Ftoken@cdn%2Fa.ab", "http://main/cdn%2Fa.ab"},
        {"u:pw@cdn/a", "cdn/a"},
        {"http://main/img/logo@2x.png", "http://main/img/logo@2x.png"},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::RedactUrl(c.url), c.logged) << c.url;
}

}  // namespace
