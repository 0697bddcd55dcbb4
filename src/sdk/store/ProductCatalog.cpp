/*
 * Serves products by id from one process-wide list.
 */
#include "sdk/store/ProductCatalog.h"

namespace sdk::store {

ProductCatalog& ProductCatalog::Instance() {
    static ProductCatalog catalog;
    return catalog;
}

// The first match wins; SetProducts invalidates the returned pointer.
const Product* ProductCatalog::Find(const std::string& id) const {
    for (const auto& p : products_) {
        if (p.id == id) return &p;
    }
    return nullptr;
}

}  // namespace sdk::store
