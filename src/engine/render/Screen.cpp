/*
 * Holds the screen's numbers in process-wide atomics, readable from any thread without a lock; the
 * optional safe area is guarded by a mutex instead.
 */
#include "engine/render/Screen.h"

#include <algorithm>
#include <atomic>
#include <mutex>

namespace engine {
namespace {

std::atomic<int> gWidth{1080};
std::atomic<int> gHeight{1920};
std::atomic<float> gDpi{160};
std::atomic<int> gSleepTimeout{SleepTimeout::SystemSetting};
std::mutex gSafeAreaMutex;
std::optional<Rect> gSafeArea;

}  // namespace

int Screen::width() {
    return gWidth.load();
}
int Screen::height() {
    return gHeight.load();
}

void Screen::SetSize(int width, int height) {
    // At least 1 each way, so readers can divide by the size.
    gWidth.store(std::max(width, 1));
    gHeight.store(std::max(height, 1));
}

}  // namespace engine

namespace engine {

Rect Screen::safeArea() {
    std::lock_guard lock(gSafeAreaMutex);
    if (gSafeArea) return *gSafeArea;
    // Worked out at each call, so it follows later SetSize calls.
    return {0, 0, static_cast<float>(width()), static_cast<float>(height())};
}

void Screen::SetSafeArea(std::optional<Rect> area) {
    std::lock_guard lock(gSafeAreaMutex);
    gSafeArea = area;
}

float Screen::dpi() {
    return gDpi.load();
}

void Screen::SetDpi(float dpi) {
    // 0 is kept as it is; NaN fails the comparison and gives 160, as a negative value does.
    gDpi.store(dpi >= 0 ? dpi : 160);
}

int Screen::sleepTimeout() {
    return gSleepTimeout.load();
}

void Screen::SetSleepTimeout(int timeout) {
    gSleepTimeout.store(timeout);
}

}  // namespace engine
