/*
 * The constructors and the destructor share a process-wide holder count and the result of the last
 * TTF_Init, with no locking.
 */
#include "engine/ui/TtfLibrary.h"

#include <SDL_ttf.h>

#include <string>

#include "engine/core/Console.h"

namespace engine {
namespace {

int gHolders = 0;
bool gReady = false;

}  // namespace

TtfLibrary::TtfLibrary() {
    // After a failed start, later holders are not ready either; TTF_Init is tried again only once
    // the count has fallen to 0.
    if (gHolders++ == 0) {
        gReady = TTF_Init() == 0;
        if (!gReady) Console::LogError(std::string("Cannot start SDL_ttf: ") + TTF_GetError());
    }
    ready_ = gReady;
}

TtfLibrary::TtfLibrary(const TtfLibrary& other) : ready_(other.ready_) {
    ++gHolders;
}

TtfLibrary::~TtfLibrary() {
    if (--gHolders == 0 && gReady) {
        TTF_Quit();
        gReady = false;
    }
}

int TtfLibrary::holders() {
    return gHolders;
}

}  // namespace engine
