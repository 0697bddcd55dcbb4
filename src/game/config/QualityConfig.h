#pragma once
// The memory thresholds of the quality tiers and the camera's zoom limits ("sl_quality_config").
// A copy of the last fetched values is kept in "quality_config.json" in the data folder, so the tier
// of the next start, computed before remote configuration arrives, uses them.

#include <string>

#include "framework/config/RemoteConfig.h"

namespace ph {

class QualityConfig : public RemoteConfig<QualityConfig> {
public:
    int memory_low = 3000;       // megabytes: this much or less is LOW
    int memory_medium = 6000;    // megabytes: more than this is HIGH
    float low_view_max = 12;     // maximum camera zoom on the LOW tier
    float normal_view_max = 16;  // maximum camera zoom on the other tiers

    std::string remoteKey() const override { return "sl_quality_config"; }
    // The local copy when there is one, else the defaults above.
    void OnInitDefaultValue() override;
    // Writes the local copy.
    void OnFetchConfigSuccess() override;

    // "<data>/quality_config.json".
    static std::string LocalCopyPath();

    template <typename V>
    void Fields(V& v) {
        v("memory_low", memory_low);
        v("memory_medium", memory_medium);
        v("low_view_max", low_view_max);
        v("normal_view_max", normal_view_max);
    }
};

}  // namespace ph
