/*
 * Checks the texts built for subscriptions and the component that places an element by language.
 * The subscription texts combine a product from the catalogue with a translated template, so the
 * fixture loads the translations, fixes the language to English and fills the catalogue first.
 * Language, catalogue and configuration are shared by the process, and the tests change them.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "framework/config/GameConfig.h"
#include "framework/localization/ILConsts.h"
#include "framework/localization/ILPosition.h"
#include "framework/localization/ILUtil.h"
#include "sdk/store/ProductCatalog.h"
#include "services/cloud/FirebaseUtil.h"
#include "support/EngineTest.h"

namespace ph {
namespace {

using sdk::store::SubscriptionPeriod;

class ILConstsTest : public test_support::EngineTest {
protected:
    ILConstsTest() {
        ILUtil::LoadTranslationSource();
        // The language outlives a test, and one below ends in French, so the English texts depend
        // on this switch.
        ILUtil::ChangeLanguage(ILLanguage::English);
        sdk::store::ProductCatalog::Instance().SetProducts({
            {"week", SubscriptionPeriod::Week, 0.99, "USD", "$0.99"},
            {"year", SubscriptionPeriod::Year, 47.88, "USD", "$47.88"},
            {"odd", SubscriptionPeriod::Month, 12.0, "EUR", "#12&"},
        });
        FirebaseUtil::ResetForTests();
        GameConfig::Clear();
        GameConfig::InitGameConfig();
    }
    // Empties the shared state again, so that later tests do not find these products or
    // configuration.
    ~ILConstsTest() override {
        GameConfig::Clear();
        FirebaseUtil::ResetForTests();
        sdk::store::ProductCatalog::Instance().SetProducts({});
    }
};

TEST_F(ILConstsTest, SubscriptionTextsFollowTheProductsPeriod) {
    EXPECT_EQ(ILConsts::GetSubsBonusCoinText(), "100 coins every day");
    EXPECT_EQ(ILConsts::GetSubscriptionTimeTypeText("year"), "Year");
    EXPECT_EQ(ILConsts::GetSubscriptionProductDescText("week"), "Only USD0.99 per week");
    EXPECT_EQ(ILConsts::GetSubscriptionProductDescText("year"), "Only USD3.99 per week, billed yearly");
    EXPECT_EQ(ILConsts::GetSubscriptionTermsText("week", "$0.99"), "$0.99 per week. Cancel at any time.");
    // The template's markers become tags; a "#" or "&" inside the price stays text.
    EXPECT_EQ(ILConsts::GetSubscriptionPurchaseDescText("odd"),
              "You will be charged <color=\"#000000\">#12&</color> every month through your Google Play account.");

    // Clears earlier output so that the count below covers just this one lookup.
    console.Clear();
    // An unknown product is handled in two ways: the time type gives an empty text and logs one
    // error, while the two descriptions throw.
    EXPECT_EQ(ILConsts::GetSubscriptionTimeTypeText("nothing"), "");
    EXPECT_EQ(console.Errors().size(), 1u);
    EXPECT_THROW(ILConsts::GetSubscriptionProductDescText("nothing"), std::invalid_argument);
    EXPECT_THROW(ILConsts::GetSubscriptionPurchaseDescText("nothing"), std::invalid_argument);
}

TEST_F(ILConstsTest, PositionsFollowTheLanguageAsItChanges) {
    ILPosition::Register();
    auto* rect = engine::RectTransform::Create("Badge");
    auto* pos = rect->gameObject()->AddComponent<ILPosition>();
    pos->PositionOf(ILLanguage::English) = {10, 20};
    pos->PositionOf(ILLanguage::Arabic) = {-10, 20};
    // The component gets no call of its own here; the switch alone has to move the element, from
    // either language to the other.
    ILUtil::ChangeLanguage(ILLanguage::Arabic);
    EXPECT_EQ(rect->anchoredPosition(), (engine::Vector2{-10, 20}));
    ILUtil::ChangeLanguage(ILLanguage::English);
    EXPECT_EQ(rect->anchoredPosition(), (engine::Vector2{10, 20}));
    engine::Destroy(rect->gameObject());
    // Lets a frame pass so that the destroyed object is really gone before the last switch. If its
    // listener were still registered, that switch would call into it.
    Frames(1);
    ILUtil::ChangeLanguage(ILLanguage::French);  // no listener left behind
}

}  // namespace
}  // namespace ph
