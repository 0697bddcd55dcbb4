#pragma once
// The store's product definitions: id, kind, subscription period and localized price. A stand-in
// of the platform store: the products are set by the game (or tests); nothing is bought here.

#include <optional>
#include <string>
#include <vector>

namespace sdk::store {

enum class SubscriptionPeriod { None, Week, Month, Year };

struct Product {
    std::string id;
    SubscriptionPeriod period = SubscriptionPeriod::None;
    double price = 0;               // in the currency's units, e.g. 14.99
    std::string currencyCode;       // e.g. "USD"
    std::string localizedPriceText;  // e.g. "$14.99"
};

class ProductCatalog {
public:
    static ProductCatalog& Instance();

    void SetProducts(std::vector<Product> products) { products_ = std::move(products); }
    const Product* Find(const std::string& id) const;
    // The store's platform name as shown to players.
    static std::string PlatformName() { return "Google Play"; }

private:
    std::vector<Product> products_;
};

}  // namespace sdk::store
