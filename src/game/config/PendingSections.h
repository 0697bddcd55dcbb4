#pragma once
// The least of the rate prompt's section ("sl_game_rate") that the local flags read: the section
// class with its defaults. It is not in the registration list, so GameConfig holds it only when
// something registers it; readers fall back to a new object's values.

#include <string>

#include "framework/config/RemoteConfig.h"

namespace ph {

class GameRateConfig : public RemoteConfig<GameRateConfig> {
public:
    int treasures_no = 100;
    int finish_games = 3;
    // Least whole days between two rate prompts.
    int last_pop_gap_days = 7;

    std::string remoteKey() const override { return "sl_game_rate"; }
    void OnInitDefaultValue() override { *this = GameRateConfig(); }
    void OnFetchConfigSuccess() override {}

    template <typename V>
    void Fields(V& v) {
        v("treasures_no", treasures_no);
        v("finish_games", finish_games);
        v("last_pop_gap_days", last_pop_gap_days);
    }
};

}  // namespace ph
