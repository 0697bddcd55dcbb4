#include "engine/render/Screen.h"

#include <algorithm>
#include <atomic>

namespace engine {
namespace {

std::atomic<int> gWidth{1080};
std::atomic<int> gHeight{1920};

}  // namespace

int Screen::width() {
    return gWidth.load();
}
int Screen::height() {
    return gHeight.load();
}

void Screen::SetSize(int width, int height) {
    gWidth.store(std::max(width, 1));
    gHeight.store(std::max(height, 1));
}

}  // namespace engine
