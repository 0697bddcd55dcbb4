#pragma once
// Keeps SDL_ttf initialised while any holder lives: the first holder calls TTF_Init, the last
// TTF_Quit. Fonts hold one, so the library outlives every font. Main thread.

namespace engine {

class TtfLibrary {
public:
    TtfLibrary();
    ~TtfLibrary();
    TtfLibrary(const TtfLibrary& other);
    TtfLibrary& operator=(const TtfLibrary& other) = default;

    // Whether TTF_Init succeeded.
    bool ready() const { return ready_; }
    // Number of live holders.
    static int holders();

private:
    bool ready_ = false;
};

}  // namespace engine
