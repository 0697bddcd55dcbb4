/*
 * Sorts the device into a tier by its memory size and hands the engine the matching limits; the
 * lazy first computation and the explicit setter share one stored tier and one done flag.
 */
#include "game/state/GameQuality.h"

#include "engine/core/Device.h"
#include "framework/config/GameConfig.h"
#include "game/config/QualityConfig.h"

namespace ph {

EGameQuality GameQuality::Quality() {
    Init();
    return _quality;
}

void GameQuality::SetQuality(EGameQuality quality) {
    _quality = quality;
    // Marks the tier as settled, so a later Quality() or Init() keeps this choice instead of
    // computing one from memory.
    _isInit = true;
    Apply();
}

// Both thresholds are inclusive for the lower tier: with memory_low 2000 and memory_medium 4000,
// 2000 gives LOW, 4000 MEDIUM and 4001 HIGH. Without a loaded section the defaults of
// QualityConfig decide.
EGameQuality GameQuality::TierFor(int memory) {
    std::shared_ptr<QualityConfig> config = GameConfig::GetConfig<QualityConfig>();
    const QualityConfig fallback;
    const QualityConfig& c = config ? *config : fallback;
    if (memory <= c.memory_low) return EGameQuality::LOW;
    if (memory > c.memory_medium) return EGameQuality::HIGH;
    return EGameQuality::MEDIUM;
}

void GameQuality::Init() {
    if (_isInit) return;
    _quality = TierFor(engine::SystemInfo::systemMemorySize());
    Apply();
    _isInit = true;
}

void GameQuality::Apply() {
    if (_quality == EGameQuality::LOW) {
        engine::QualitySettings::SetQualityLevel(0);
        engine::Shader::SetGlobalMaximumLOD(200);
    } else {
        engine::Shader::SetGlobalMaximumLOD(600);
    }
    engine::FrameRate::SetTargetFrameRate(60);
}

void GameQuality::ResetForTests() {
    _quality = EGameQuality::LOW;
    _isInit = false;
}

}  // namespace ph
