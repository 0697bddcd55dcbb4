/*
 * Counts holders under one mutex and ties the start and stop of SDL video and SDL_image to the
 * count's first rise from 0 and its return to 0. The handles' deleters are defined here too, where
 * SDL's headers are known.
 */
#include "engine/render/SdlContext.h"

#include <SDL.h>
#include <SDL_image.h>

#include <mutex>
#include <string>

#include "engine/core/Console.h"
#include "engine/render/SdlHandles.h"

namespace engine {
namespace {

std::mutex gMutex;
int gHolders = 0;
bool gVideoReady = false;
std::string gVideoError;

bool Acquire() {
    std::lock_guard lock(gMutex);
    // The count rises even when video fails, so a failed start is tried again only after every
    // holder has gone.
    if (gHolders++ == 0) {
        // Without video, off-screen drawing still works; a window reports the reason.
        gVideoReady = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
        // Copied at once, because later SDL calls may overwrite SDL's error text.
        gVideoError = gVideoReady ? std::string() : std::string(SDL_GetError());
        if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
            Console::LogError(std::string("SDL_image has no PNG support: ") + IMG_GetError());
        }
    }
    return gVideoReady;
}

void Release() {
    std::lock_guard lock(gMutex);
    if (--gHolders > 0) return;
    IMG_Quit();
    if (gVideoReady) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    gVideoReady = false;
    // SDL as a whole stops only when no other subsystem is still running.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

}  // namespace

SdlContext::SdlContext() : videoReady_(Acquire()) {}
SdlContext::~SdlContext() {
    Release();
}
// The copied holder is alive, so the count is already at least 1 and nothing needs starting.
SdlContext::SdlContext(const SdlContext& other) : videoReady_(other.videoReady_) {
    std::lock_guard lock(gMutex);
    ++gHolders;
}

std::string SdlContext::videoError() {
    std::lock_guard lock(gMutex);
    return gVideoError;
}

int SdlContext::holders() {
    std::lock_guard lock(gMutex);
    return gHolders;
}

void SdlDeleter::operator()(SDL_Surface* surface) const noexcept {
    SDL_FreeSurface(surface);
}
void SdlDeleter::operator()(SDL_Texture* texture) const noexcept {
    SDL_DestroyTexture(texture);
}
void SdlDeleter::operator()(SDL_Renderer* renderer) const noexcept {
    SDL_DestroyRenderer(renderer);
}
void SdlDeleter::operator()(SDL_Window* window) const noexcept {
    SDL_DestroyWindow(window);
}

}  // namespace engine
