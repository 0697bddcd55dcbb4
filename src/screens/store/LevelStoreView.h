#pragma once
// The in-level store, opened from a level screen's store button: the coin counter and the two coin
// exchange rows (hints and hourglasses, in the store layout's order). While it is open the level's
// clocks stop: the interstitial timer and the daily-events countdown; closing lets both count
// again before the view manager runs the opener's close action. An exchange here is reported with
// the in-level source and the level being played (ProductCategoryView). The rows are set up from
// the store layout (MainStoreShowConfig) once it is loaded.
//
// Opened with ViewMgr::ShowView<LevelStoreView>(closeAction) and no data. Template
// "Views/LevelStoreView" (class "LevelStoreView", screen "level_store", the pop layer, no
// animations, pre-loaded, kept after closing). The view manager owns the instance; the template
// owns the parts referenced below. Main thread only.

#include <string>

#include "engine/ui/Button.h"
#include "framework/views/ViewBase.h"
#include "game/content/GameType.h"

namespace engine {
class FieldVisitor;
}

namespace ph {

class CoinLabelView;
class ProductCategoryView;

class LevelStoreView : public ViewBase {
public:
    static ViewAttribute GetViewAttribute();

    std::string ClassName() const override { return "LevelStoreView"; }
    std::string ViewName() const override { return "level_store"; }
    EViewLayer ViewLayer() const override { return EViewLayer::PopLayer; }
    EViewShow ViewShow() const override { return EViewShow::None; }
    EViewClose ViewClose() const override { return EViewClose::None; }

    // Set in the template.
    // Closes the store.
    engine::Ref<engine::Button> btnClose;
    // The coin counter (no plus button).
    engine::Ref<CoinLabelView> coinLabel;
    // The exchange rows of the hint and of the hourglass.
    engine::Ref<ProductCategoryView> hintProds;
    engine::Ref<ProductCategoryView> hourglassProds;
    // The kind of the level when the store was shown.
    GameType gameType = GameType::None;

    // The field list of object trees: RectAnimPanel, btnClose, coinLabel, hintProds, hourglassProds.
    static void BindFields(LevelStoreView& view, engine::FieldVisitor& fields);
    // Registers the component type "LevelStoreView" (and the coin widgets it holds) and the view
    // class; safe to call again.
    static void Register();

protected:
    void OnInitView() override;
    void OnShow(const ViewArgs& datas) override;
    void OnClose() override;

private:
    // Sets up and shows one row per record of the store layout, in its order: hints for 90001,
    // hourglasses otherwise. The view is pre-loaded, possibly before the start-up cache holds the
    // layout; until it does the rows stay hidden and every show tries again.
    void InitRows();

    // Whether the rows are set up.
    bool _rowsReady = false;
};

}  // namespace ph
