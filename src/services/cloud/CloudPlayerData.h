#pragma once
// The player's cloud document: the fields a restore reads, and the uploads the game state asks for.
// Placeholder until the cloud document store exists: uploads are recorded, not sent.

#include <string>
#include <vector>

#include "game/state/PropsType.h"

namespace ph {

class CloudPlayerData {
public:
    std::string uuid;
    int coin = 0;
    int magnifier = 0;
    int hourglass = 0;
    bool is_no_ad = false;
    bool is_payer = false;
    bool has_free_trial = false;
    std::string subscription;
    double pay_money = 0;
    int main_level = 0;
    int played_level_count = 0;
    int c_balloon = 0;
    int c_thief = 0;
    int c_puppies = 0;
    int c_diamond = 0;
    std::vector<int> main_pass_arr;
    std::vector<int> match_pass_arr;

    // Merges one item count into the document (recorded for now).
    static void UploadUserItemCount(PropsType propsType, int value);
    // Merges the whole record into the document (recorded for now).
    static void UploadAllPlayerData();

    struct Upload {
        std::string what;  // "item" or "all"
        int id = 0;
        int value = 0;
    };
    static const std::vector<Upload>& RecordedUploads();
    static void ClearRecordedUploads();
};

}  // namespace ph
