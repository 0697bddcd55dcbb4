#pragma once
// Shared translation keys and the builders of the subscription texts.
//
// Every builder fills its values into the translation in reading order (and places its colour
// tags there), then prepares the finished text for display like ILUtil::Translate: a right-to-left
// text comes out prepared as a whole, for a label with rightToLeftPrepared set.

#include <string>

namespace ph {

struct ILConsts {
    static constexpr const char* Claim = "claim";
    static constexpr const char* RemovePopAD = "iap/remove_ad";
    static constexpr const char* RemovePopADTip = "iap/remove_ad_tip";
    static constexpr const char* RemoveAllAD = "iap/remove_ad_all";
    static constexpr const char* RemoveAllADTip = "iap/remove_ad_all_tip";
    static constexpr const char* EventsTitle = "events_title";
    static constexpr const char* EventsCopywriting = "events_copywriting";
    static constexpr const char* EventsExplain1 = "events_explain1";
    static constexpr const char* EventsExplain2 = "events_explain2";
    static constexpr const char* EventsExplain2_end = "events_explain2_end";
    static constexpr const char* EventsExplain2_end1 = "events_explain2_end1";

    // "iap/sub_daily_bonus" with the subscribers' daily coins.
    static std::string GetSubsBonusCoinText();
    // The period's name; empty (logged) for a product of no known period.
    static std::string GetSubscriptionTimeTypeText(const std::string& productID);
    // The period's description with the price per week (the product's currency code and the price
    // divided by 1, 4 or 12, two decimals, a leading zero below 1). Throws std::invalid_argument for
    // a product of no known period; so do the two below.
    static std::string GetSubscriptionProductDescText(const std::string& productID);
    static std::string GetSubscriptionTermsText(const std::string& productID, const std::string& price);
    // The purchase description: the template's "#" and "&" become colour tags; the price and the
    // platform name are put in after, so a "#" or "&" inside them stays text.
    static std::string GetSubscriptionPurchaseDescText(const std::string& productID);
};

}  // namespace ph
