// The main() of every test program. Tests run without a display or a sound card: unless the caller
// chose other drivers, SDL gets its dummy video and audio drivers here, so a test program behaves the
// same under ctest and when started by hand.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
