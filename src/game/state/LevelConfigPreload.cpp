#include "game/state/LevelConfigPreload.h"

#include <memory>
#include <string>

#include "engine/content/TextAsset.h"
#include "engine/core/Console.h"
#include "framework/assets/GameAssetMgr.h"
#include "game/content/OneTypesLevelConfig.h"
#include "game/state/GameGlobalData.h"

namespace ph {

engine::Task<void> PreloadPackagedLevelConfig(ELevelType type) {
    if (type != ELevelType::Find_It && type != ELevelType::Match) co_return;
    if (GameGlobalData::Instance().GetLevelConfig(type)) co_return;
    GameAssetMgr* mgr = GameAssetMgr::Instance();
    if (mgr == nullptr) co_return;
    const std::string address = "LevelConfigs/" + ToString(type);
    engine::AssetPtr<engine::TextAsset> text = co_await mgr->LoadAssetAsync<engine::TextAsset>(address);
    if (!text) {
        engine::Console::LogError("配置不存在");
        co_return;
    }
    // The same reader as every catalogue: unsafe entries are kept in place as unusable, and a text
    // that is not a catalogue throws ContentFileError naming the address.
    auto filed = std::make_shared<OneTypesLevelConfig>(OneTypesLevelConfig::Parse(text->text(), address));
    GameGlobalData::Instance().SetLevelConfig(filed->LevelsType(), filed);
}

}  // namespace ph
