#pragma once
// A fixture for the coin widgets: the shared views (for the toast), the start-up asset cache (the
// store layout and the props' sprites), a fresh player record and an empty analytics record, and
// helpers that build the widgets' parts in code.

#include <gtest/gtest.h>

#include <string>

#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/assets/GameAssetMgr.h"
#include "framework/config/GameConfig.h"
#include "framework/views/TipView.h"
#include "framework/views/ViewsFixture.h"
#include "game/state/PlayerDataMgr.h"
#include "screens/store/CoinLabelView.h"
#include "screens/store/CoinProductItem.h"
#include "screens/store/MulSliderWidget.h"
#include "screens/store/ProductCategoryView.h"
#include "services/analytics/Analytics.h"

namespace ph::store_test {

class StoreWidgetsFixture : public views_test::ViewsFixture {
protected:
    StoreWidgetsFixture() {
        CoinLabelView::Register();
        MulSliderWidget::Register();
        ProductCategoryView::Register();
        CoinProductItem::Register();
        PlayerDataMgr::Instance().ResetForTests();
        GameConfig::Clear();
        Analytics::ClearRecordedCalls();
        GameAssetMgr::Instance()->InitCache();
        EXPECT_TRUE(RunUntil([] { return GameAssetMgr::IsCacheFinish(); }));
        canvas = engine::RectTransform::Create("Canvas", layers->Root(EViewLayer::FixedLayer));
        canvas->StretchToParent();
    }
    ~StoreWidgetsFixture() override {
        PlayerDataMgr::Instance().ResetForTests();
        GameConfig::Clear();
    }

    // A child rectangle of `parent`, `size` units big.
    static engine::RectTransform* Rect(const std::string& name, engine::Transform* parent,
                                       engine::Vector2 size = {100, 100}) {
        engine::RectTransform* rect = engine::RectTransform::Create(name, parent);
        rect->SetSizeDelta(size);
        return rect;
    }
    template <typename T>
    static T* Part(const std::string& name, engine::Transform* parent) {
        return Rect(name, parent)->gameObject()->template AddComponent<T>();
    }

    // An exchange row with every part, not set up.
    ProductCategoryView* MakeRow() {
        engine::RectTransform* root = Rect("Row", canvas, {900, 300});
        auto* row = root->gameObject()->AddComponent<ProductCategoryView>();
        row->txtTitle = Part<engine::Text>("Title", root);
        row->exchangeIcon = Part<engine::ui::Image>("Icon", root);
        row->aspectRatio = row->exchangeIcon->gameObject()->AddComponent<engine::AspectRatioFitter>();
        row->txtRemaining = Part<engine::Text>("Remaining", root);
        auto* buttonImage = Part<engine::ui::Image>("Exchange", root);
        row->exchangeBtn = buttonImage->gameObject()->AddComponent<engine::Button>();
        buttonImage->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
        row->txtExchangeCost = Part<engine::Text>("Cost", buttonImage->transform());
        row->txtSubsCost = Part<engine::Text>("SubsCost", buttonImage->transform());
        engine::RectTransform* add = Rect("Add", root);
        add->SetAnchoredPosition({0, 40});
        row->cgTxtAdd = add->gameObject()->AddComponent<engine::CanvasGroup>();
        return row;
    }

    // The store's record of a prop.
    static StoreProductCategory Category(PropsType type) {
        auto store = MainStoreShowConfig::Instance();
        EXPECT_NE(store, nullptr);
        const StoreProductCategory* found = store ? store->Find(type) : nullptr;
        EXPECT_NE(found, nullptr);
        return found ? *found : StoreProductCategory{};
    }

    static PlayerDataMgr& Player() { return PlayerDataMgr::Instance(); }
    static void SetSubscriber(bool on) {
        Player().playerData.Subscription = on ? std::optional<std::string>("iap_subscription_1499") : std::nullopt;
    }
    // The text of the toast now shown, or "" when none is.
    std::string Toast() const {
        TipView* tip = mgr->GetView<TipView>();
        return tip != nullptr && tip->IsActived() && tip->_txtContent ? tip->_txtContent->text : std::string();
    }
    // Analytics calls of one name, in order.
    static std::vector<Analytics::Call> CallsOf(const std::string& name) {
        std::vector<Analytics::Call> found;
        for (const auto& call : Analytics::RecordedCalls())
            if (call.name == name) found.push_back(call);
        return found;
    }

    engine::RectTransform* canvas = nullptr;
};

}  // namespace ph::store_test
