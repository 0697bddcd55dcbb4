/*
 * Carries two lists of store product ids, one per prop, which start from built-in values and are
 * bound to their configuration names in Fields.
 */
#pragma once
// The store products the item store shows for each prop ("sl_item_store").

#include <string>
#include <vector>

#include "framework/config/RemoteConfig.h"

namespace ph {

class ItemStoreConfig : public RemoteConfig<ItemStoreConfig> {
public:
    std::vector<std::string> hints{"iapc_hint_099", "iapc_hint_499", "iapc_hint_999"};
    std::vector<std::string> hourglasses{"iapc_hourglasses_099", "iapc_hourglasses_499",
                                         "iapc_hourglasses_999"};

    std::string remoteKey() const override { return "sl_item_store"; }
    // Assigning a new object brings back the member initialisers, so the defaults stand in one
    // place.
    void OnInitDefaultValue() override { *this = ItemStoreConfig(); }
    void OnFetchConfigSuccess() override {}

    template <typename V>
    void Fields(V& v) {
        v("hints", hints);
        v("hourglasses", hourglasses);
    }
};

}  // namespace ph
