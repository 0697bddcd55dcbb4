/*
 * Ties the in-level store's visibility to the level's timing and fills the exchange rows from the
 * layout config. Row set-up is tried from both OnInitView and OnShow, and _rowsReady turns later
 * calls into no-ops once the layout has been found. OnShow refreshes the counter and rows and then
 * pauses the level; OnClose resumes it. Without a level manager the store still opens, with
 * gameType left as it was.
 */
#include "screens/store/LevelStoreView.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldVisitor.h"
#include "engine/objects/GameObject.h"
#include "framework/core/GameLog.h"
#include "framework/views/ViewMgr.h"
#include "framework/views/ViewRegistry.h"
#include "game/config/MainStoreShowConfig.h"
#include "play/level/LevelManager.h"
#include "screens/store/CoinLabelView.h"
#include "screens/store/ProductCategoryView.h"

namespace ph {

ViewAttribute LevelStoreView::GetViewAttribute() { return ViewAttributeOf("LevelStoreView"); }

void LevelStoreView::OnInitView() {
    if (coinLabel) coinLabel->InitCoinLabel(nullptr, false);
    engine::Ref<LevelStoreView> self(this);
    if (btnClose) btnClose->onClick.AddListener([self] {
        if (self) self->CloseSelf();
    });
    InitRows();
}

void LevelStoreView::InitRows() {
    if (_rowsReady) return;
    const MainStoreShowConfig::Ptr store = MainStoreShowConfig::Instance();
    if (!store) {
        GAME_LOG_WARNING("LevelStoreView: the store layout " + std::string(MainStoreShowConfig::address) +
                         " is not loaded yet; the exchange rows wait for the next show");
        return;
    }
    for (const StoreProductCategory& category : store->categorys) {
        // Any type but Magnifier goes to the hourglass row, so with two such records the later one
        // would replace the earlier in that row.
        ProductCategoryView* row = category.propsType == PropsType::Magnifier ? hintProds.get() : hourglassProds.get();
        if (row == nullptr) continue;
        row->InitView(category, false);
        row->gameObject()->SetActive(true);
    }
    // Reached only with a loaded layout; a row missing from the template is skipped above and does
    // not cause another try.
    _rowsReady = true;
}

void LevelStoreView::OnShow(const ViewArgs& /*datas*/) {
    Map::LevelManager* levels = Map::LevelManager::Instance();
    if (levels != nullptr) gameType = levels->currentGameType;
    if (coinLabel) coinLabel->RefreshCountText();
    // Must come before ShowRefresh, which reads the record that InitView stores in each row.
    InitRows();
    if (_rowsReady) {
        if (hintProds) hintProds->ShowRefresh();
        if (hourglassProds) hourglassProds->ShowRefresh();
    }
    if (levels != nullptr) {
        levels->isContinue = false;
        levels->PauseTiming();
    }
}

void LevelStoreView::OnClose() {
    // Looked up again instead of kept from OnShow, so nothing is resumed when no manager exists by
    // now.
    if (Map::LevelManager* levels = Map::LevelManager::Instance()) {
        levels->isContinue = true;
        levels->ContinueTiming();
    }
}

void LevelStoreView::BindFields(LevelStoreView& view, engine::FieldVisitor& fields) {
    fields.Ref("RectAnimPanel", view.RectAnimPanel);
    fields.Ref("btnClose", view.btnClose);
    fields.Ref("coinLabel", view.coinLabel);
    fields.Ref("hintProds", view.hintProds);
    fields.Ref("hourglassProds", view.hourglassProds);
}

void LevelStoreView::Register() {
    engine::ComponentRegistry::Instance().Register<LevelStoreView>("LevelStoreView", &LevelStoreView::BindFields);
    CoinLabelView::Register();
    ProductCategoryView::Register();
    ViewMgr::RegisterViewClass<LevelStoreView>();
}

}  // namespace ph
