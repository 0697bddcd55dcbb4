// The main() of every test program. Tests run without a display or a sound card: unless the caller
// chose other drivers, SDL gets its dummy video and audio drivers here, so a test program behaves the
// same under ctest and when started by hand. Each test runs inside an ErrorWatch, so an error line
// it logs without announcing it fails the test.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "support/ErrorWatch.h"

namespace {

// Opens an ErrorWatch as each test starts and verifies it once the test and its fixture are gone,
// so lines logged by fixture set-up and tear-down count as well.
class ErrorWatchPerTest : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override { watch_.emplace(); }
    void OnTestEnd(const ::testing::TestInfo& test) override {
        if (!watch_) return;
        watch_->Verify(test.file(), test.line());
        watch_.reset();
    }

private:
    // The running test's watch.
    std::optional<test_support::ErrorWatch> watch_;
};

}  // namespace

int main(int argc, char** argv) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    ::testing::InitGoogleMock(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ErrorWatchPerTest);
    return RUN_ALL_TESTS();
}
