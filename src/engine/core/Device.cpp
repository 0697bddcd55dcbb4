/*
 * Holds a few process-wide device and rendering numbers in atomics, so that threads can read and
 * set them without a lock. Each value stands alone: no call keeps two of them in step.
 */
#include "engine/core/Device.h"

#include <unistd.h>

#include <atomic>

namespace engine {
namespace {

std::atomic<int> gMemoryOverride{0};
std::atomic<int> gQualityLevel{2};
std::atomic<int> gShaderLod{600};
std::atomic<int> gTargetFps{-1};

}  // namespace

int SystemInfo::systemMemorySize() {
    // The override is loaded once, so the value tested is the value returned.
    if (const int overridden = gMemoryOverride.load(); overridden > 0) return overridden;
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0) return 0;
    // Widening before the multiplication keeps the byte count in 64 bits: 2097152 pages of 4096
    // bytes give 8192.
    return static_cast<int>(static_cast<std::int64_t>(pages) * pageSize / (1024 * 1024));
}

void SystemInfo::SetSystemMemorySizeForTests(int megabytes) { gMemoryOverride.store(megabytes); }

int QualitySettings::GetQualityLevel() { return gQualityLevel.load(); }
// Negative levels become 0; there is no upper limit.
void QualitySettings::SetQualityLevel(int level) { gQualityLevel.store(level < 0 ? 0 : level); }

int Shader::globalMaximumLOD() { return gShaderLod.load(); }
void Shader::SetGlobalMaximumLOD(int lod) { gShaderLod.store(lod); }

int FrameRate::targetFrameRate() { return gTargetFps.load(); }
void FrameRate::SetTargetFrameRate(int fps) { gTargetFps.store(fps); }

}  // namespace engine
