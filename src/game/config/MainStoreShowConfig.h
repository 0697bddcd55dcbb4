#pragma once
// What the store screens show for each prop they sell: the config object
// "GameConfigs/MainStoreShowConfig" (content/gameconfigs/MainStoreShowConfig.json, label
// "gameconfigs"), which the start-up cache of GameAssetMgr loads. The asset cache owns the object;
// Instance() hands out a shared reference to it. The categories' sprites are the "props" sprites,
// which the start-up cache loads alongside.
//
//     if (auto store = MainStoreShowConfig::Instance()) {
//         for (const StoreProductCategory& category : store->categorys) Show(category);
//     }
//
// Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "engine/content/DataObject.h"
#include "game/config/ConfigSprite.h"
#include "game/state/PropsType.h"

namespace ph {

// One prop the store sells, in display order.
struct StoreProductCategory {
    PropsType propsType = PropsType::Magnifier;  // the prop the category sells
    ConfigSprite singleSpriteItem;               // the picture of one item
    std::string name_il;                         // translation key of the category's name
    int exchange_cost = 0;                       // coins for one item
    std::vector<std::string> product_id;         // the store products of the category

    template <typename V>
    void Fields(V& v) {
        v("propsType", propsType);
        v("singleSpriteItem", singleSpriteItem);
        v("name_il", name_il);
        v("exchange_cost", exchange_cost);
        v("product_id", product_id);
    }
};

class MainStoreShowConfig : public engine::DataObject {
public:
    using Ptr = std::shared_ptr<const MainStoreShowConfig>;

    // The object's address in the addressable catalogue.
    static constexpr const char* address = "GameConfigs/MainStoreShowConfig";
    // The "class" the shipped object names.
    static constexpr const char* kClassName = "MainStoreShowConfig";

    // Makes config objects naming this class load as it. Idempotent; GameAssetMgr's start-up
    // cache calls it before it loads "gameconfigs".
    static void Register();
    // The object in the asset cache, synchronously; null before the start-up cache holds it.
    static Ptr Instance();

    std::vector<StoreProductCategory> categorys;

    // The first category that sells `type`; null when none does.
    const StoreProductCategory* Find(PropsType type) const;

    template <typename V>
    void Fields(V& v) {
        v("categorys", categorys);
    }
};

}  // namespace ph
