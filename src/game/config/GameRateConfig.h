#pragma once
// The rate prompt's thresholds ("sl_game_rate"): when the first find-it level and the level-complete
// view may ask for a rating, and how many days lie at least between two prompts.

#include <string>

#include "framework/config/RemoteConfig.h"

namespace ph {

class GameRateConfig : public RemoteConfig<GameRateConfig> {
public:
    int treasures_no = 100;     // finds in the first find-it level at which the prompt is queued
    int finish_games = 3;       // the prompt follows completed find-it levels of index finish_games - 1 on
    int last_pop_gap_days = 7;  // least whole days between two prompts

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
