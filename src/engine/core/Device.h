#pragma once
// Facts about the device and the engine's rendering limits that the game reads and sets.

#include <cstdint>

namespace engine {

class SystemInfo {
public:
    // The device's memory in megabytes (the machine's physical memory, unless a test set it).
    static int systemMemorySize();
    // Overrides the reported memory; 0 or less restores the real figure.
    static void SetSystemMemorySizeForTests(int megabytes);
};

class QualitySettings {
public:
    static int GetQualityLevel();
    // 0 is the lowest level.
    static void SetQualityLevel(int level);
};

class Shader {
public:
    static int globalMaximumLOD();
    static void SetGlobalMaximumLOD(int lod);
};

class FrameRate {
public:
    // The frame rate a windowed run aims at; -1 means the platform default.
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
};

}  // namespace engine
