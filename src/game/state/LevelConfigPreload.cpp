#include "game/state/LevelConfigPreload.h"

#include <memory>
#include <optional>

#include "engine/content/TextAsset.h"
#include "engine/core/Console.h"
#include "engine/data/JsonUtility.h"
#include "framework/assets/GameAssetMgr.h"
#include "game/content/OneTypesLevelConfig.h"
#include "game/state/GameGlobalData.h"

namespace ph {

engine::Task<void> PreloadPackagedLevelConfig(ELevelType type) {
    if (type != ELevelType::Find_It && type != ELevelType::Match) co_return;
    if (GameGlobalData::Instance().GetLevelConfig(type)) co_return;
    GameAssetMgr* mgr = GameAssetMgr::Instance();
    if (mgr == nullptr) co_return;
    engine::AssetPtr<engine::TextAsset> text =
        co_await mgr->LoadAssetAsync<engine::TextAsset>("LevelConfigs/" + ToString(type));
    std::optional<OneTypesLevelConfig> config;
    if (text) config = engine::JsonUtility::FromJson<OneTypesLevelConfig>(text->text());
    if (!config) {
        engine::Console::LogError("配置不存在");
        co_return;
    }
    auto filed = std::make_shared<OneTypesLevelConfig>(std::move(*config));
    GameGlobalData::Instance().SetLevelConfig(filed->LevelsType(), filed);
}

}  // namespace ph
