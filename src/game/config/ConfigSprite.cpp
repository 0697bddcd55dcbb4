/*
 * Resolves a config object's sprite address through the asset cache on each call, answering null
 * instead of letting a wrong asset kind throw.
 */
#include "game/config/ConfigSprite.h"

#include "framework/assets/GameAssetMgr.h"
#include "framework/core/GameLog.h"

namespace ph {

engine::SpritePtr ConfigSprite::Get() const {
    if (address.empty()) return nullptr;
    try {
        return GameAssetMgr::GetAddressAsset<engine::Sprite>(address);
    } catch (const engine::InvalidAssetCast& e) {
        GameLog::LogError(std::string(e.what()));
        return nullptr;
    }
}

}  // namespace ph
