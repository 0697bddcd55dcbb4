/*
 * Builds the subscription texts from a product ID. The catalog gives the product's period, the
 * period picks one of three translation keys, and the template stays in reading order until its
 * placeholders are replaced; only then is it prepared for display. An ID without a period is
 * handled in two ways: the period's name is logged as missing and comes back empty, while the
 * longer texts throw.
 */
#include "framework/localization/ILConsts.h"

#include <cstdio>
#include <stdexcept>

#include "framework/config/GameConfig.h"
#include "framework/core/GameLog.h"
#include "framework/localization/ILUtil.h"
#include "game/config/SubscriptionConfig.h"
#include "sdk/store/ProductCatalog.h"

namespace ph {
namespace {

using sdk::store::SubscriptionPeriod;

// An ID the catalog does not find gives None, so unknown products and products without a period
// take the same failure path.
SubscriptionPeriod PeriodOf(const std::string& productID) {
    const sdk::store::Product* p = sdk::store::ProductCatalog::Instance().Find(productID);
    return p ? p->period : SubscriptionPeriod::None;
}

std::string NotFound(const std::string& productID) { return productID + "找不到对应多语言描述,查看商品ID是否配置正确!!"; }

// The key of a period: its week, month and year form; none for no period.
const char* KeyOf(SubscriptionPeriod period, const char* week, const char* month, const char* year) {
    switch (period) {
        case SubscriptionPeriod::Week: return week;
        case SubscriptionPeriod::Month: return month;
        case SubscriptionPeriod::Year: return year;
        case SubscriptionPeriod::None: return nullptr;
    }
    // Reached only by a value outside the enumeration; callers treat it like None.
    return nullptr;
}

// The search resumes behind the inserted text, so a replacement that contains `from` is not
// expanded again. `from` must not be empty, or a match would be found at every step.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size())) {
        text.replace(pos, from.size(), to);
    }
}

// The period's text in reading order: its values are filled in before it is prepared for display.
std::string LogicalFor(const std::string& productID, const char* week, const char* month, const char* year) {
    const char* key = KeyOf(PeriodOf(productID), week, month, year);
    // Throwing here also tells callers that the catalog found the product, which is why they
    // dereference their own lookup without a null check.
    if (key == nullptr) throw std::invalid_argument(NotFound(productID));
    return ILUtil::TranslateLogical(key);
}

}  // namespace

std::string ILConsts::GetSubsBonusCoinText() {
    std::string text = ILUtil::TranslateLogical("iap/sub_daily_bonus");
    auto config = GameConfig::GetConfig<SubscriptionConfig>();
    // When there is no config, a default-constructed one supplies the number.
    ReplaceAll(text, "{0}", std::to_string(config ? config->daily_bonus : SubscriptionConfig().daily_bonus));
    return ILUtil::PrepareForDisplay(text);
}

std::string ILConsts::GetSubscriptionTimeTypeText(const std::string& productID) {
    const char* key = KeyOf(PeriodOf(productID), "iap/week", "iap/month", "iap/year");
    if (key == nullptr) {
        GameLog::LogError(NotFound(productID));
        return {};
    }
    return ILUtil::Translate(key);
}

std::string ILConsts::GetSubscriptionProductDescText(const std::string& productID) {
    std::string text = LogicalFor(productID, "iap/week_desc", "iap/month_desc", "iap/year_desc");
    const sdk::store::Product* p = sdk::store::ProductCatalog::Instance().Find(productID);
    const double divisor = p->period == SubscriptionPeriod::Week ? 1 : p->period == SubscriptionPeriod::Month ? 4 : 12;
    char amount[32];
    // A monthly price of 9.99 gives 9.99 / 4 = 2.4975, written as "2.50" directly behind the
    // currency code.
    std::snprintf(amount, sizeof amount, "%.2f", p->price / divisor);
    ReplaceAll(text, "{price}", p->currencyCode + amount);
    return ILUtil::PrepareForDisplay(text);
}

std::string ILConsts::GetSubscriptionTermsText(const std::string& productID, const std::string& price) {
    std::string text = LogicalFor(productID, "iap/sub_week_desc", "iap/sub_month_desc", "iap/sub_year_desc");
    ReplaceAll(text, "{price}", price);
    return ILUtil::PrepareForDisplay(text);
}

std::string ILConsts::GetSubscriptionPurchaseDescText(const std::string& productID) {
    std::string text = LogicalFor(productID, "iap/week_bom_desc", "iap/month_bom_desc", "iap/year_bom_desc");
    // The tags go into the template first, so the price and platform texts are never read as tags.
    std::string tagged;
    // Going byte by byte is enough for UTF-8 text, since no byte of a multi-byte character equals
    // '#' or '&'.
    for (char c : text) {
        if (c == '#') {
            tagged += "<color=\"#000000\">";
        } else if (c == '&') {
            tagged += "</color>";
        } else {
            tagged += c;
        }
    }
    const sdk::store::Product* p = sdk::store::ProductCatalog::Instance().Find(productID);
    ReplaceAll(tagged, "{price}", p->localizedPriceText);
    ReplaceAll(tagged, "{platform}", sdk::store::ProductCatalog::PlatformName());
    return ILUtil::PrepareForDisplay(tagged);
}

}  // namespace ph
