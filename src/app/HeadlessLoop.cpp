#include "app/HeadlessLoop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "app/StopSignal.h"
#include "engine/core/Application.h"
#include "engine/loop/Player.h"

namespace ph::app {
namespace {

constexpr auto kStopCheck = std::chrono::milliseconds(20);

}  // namespace

HeadlessLoop::HeadlessLoop(engine::Player& player, double delta, std::optional<int> frames,
                           const StopSignal& stop)
    : player_(player), delta_(delta), frames_(frames), stop_(stop) {}

int HeadlessLoop::Run() {
    int ran = 0;
    if (frames_) {
        while (ran < *frames_ && !stop_.requested() && !engine::Application::quitRequested()) {
            player_.Step(delta_);
            ++ran;
        }
        return ran;
    }
    // Unbounded: one frame per `delta` of wall time, so an idle server does not spin a core.
    using Clock = std::chrono::steady_clock;
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(delta_));
    auto next = Clock::now();
    while (!stop_.requested() && !engine::Application::quitRequested()) {
        player_.Step(delta_);
        ++ran;
        if (engine::Application::quitRequested()) break;
        next += period;
        const auto now = Clock::now();
        if (next < now) next = now;  // fell behind: do not try to catch up in a burst
        // Sleep in short slices, so a stop signal is honoured even when frames are long.
        for (auto t = now; t < next && !stop_.requested() && !engine::Application::quitRequested(); t = Clock::now()) {
            std::this_thread::sleep_for(std::min<Clock::duration>(next - t, kStopCheck));
        }
    }
    return ran;
}

}  // namespace ph::app
