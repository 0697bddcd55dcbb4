/*
 * Fetches the store's config object from the asset cache and searches its categories in order.
 */
#include "game/config/MainStoreShowConfig.h"

#include "framework/assets/GameAssetMgr.h"

namespace ph {

void MainStoreShowConfig::Register() {
    if (!engine::DataObject::IsRegistered(kClassName))
        engine::DataObject::Register<MainStoreShowConfig>(kClassName);
}

MainStoreShowConfig::Ptr MainStoreShowConfig::Instance() {
    return GameAssetMgr::GetAddressAsset<MainStoreShowConfig>(address);
}

const StoreProductCategory* MainStoreShowConfig::Find(PropsType type) const {
    for (const StoreProductCategory& category : categorys) {
        // The result points into categorys, so it is valid only while the caller keeps the object
        // alive.
        if (category.propsType == type) return &category;
    }
    return nullptr;
}

}  // namespace ph
