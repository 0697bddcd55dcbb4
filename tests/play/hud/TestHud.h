#pragma once
// A small HUD over the find feedback widgets, for tests until the find-it HUD lays them out: an
// item bar of 8 cells, the find label, the miss marker, the name tip, the completion fly, the
// compact progress and a flying-icon template, from tests/fixtures/Views/TestHud.json. It answers
// the HUD hooks the widgets call (its tip, label, marker, cell count, the completion flight to its
// completion point) and records what they asked. HudFixture shows it as the current HUD.
//
// The view manager owns the instance; the template owns the referenced parts. Main thread only.

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldVisitor.h"
#include "framework/views/ViewMgr.h"
#include "play/feedback/ClickedMiss.h"
#include "play/feedback/ClickedSuccess.h"
#include "play/feedback/ClickedSuccessLabel.h"
#include "play/feedback/CollectItem.h"
#include "play/feedback/CollectTip.h"
#include "play/feedback/ItemComplete.h"
#include "play/hud/LevelProgressItem.h"
#include "play/hud/LevelViewBase.h"

namespace ph {

class TestHud : public LevelViewBase {
public:
    static ViewAttribute GetViewAttribute() { return {"Views/TestHud", false}; }

    int AllItemTransformCount() const override { return static_cast<int>(_cells.size()); }
    ph::CollectTip* CollectTip() const override { return _tip.get(); }
    engine::RectTransform* rectTransform() const override { return dynamic_cast<engine::RectTransform*>(transform()); }
    ph::ClickedSuccessLabel* ClickedSuccessLabel() const override { return _label.get(); }
    ph::ClickedMiss* ClickedMiss() const override { return _miss.get(); }
    void MoveItemBanner(const std::string& name, bool /*IsScale*/) override {
        if (failMove) throw std::runtime_error("no bar");
        moved.push_back(name);
    }
    void ShowItemComplete(engine::Vector3 startPos, const engine::SpritePtr& image, const std::string& itemKey,
                          std::function<void()> completeAction) override {
        completions.push_back(itemKey);
        if (_itemComplete) {
            _itemComplete->ShowCompleteAnmi(image, startPos, _completePoint->position(), std::move(completeAction));
        }
    }
    void HideOffScreen(engine::Vector2 /*vector2*/) override { ++hideOffScreen; }

    // Set in the template.
    // The 8 cells of the bar, left to right.
    std::vector<engine::Ref<ph::CollectItem>> _cells;
    // The bar holding the cells.
    engine::Ref<engine::RectTransform> _bar;
    // The find label, the miss marker, the name tip, the completion fly.
    engine::Ref<ph::ClickedSuccessLabel> _label;
    engine::Ref<ph::ClickedMiss> _miss;
    engine::Ref<ph::CollectTip> _tip;
    engine::Ref<ph::ItemComplete> _itemComplete;
    // The compact progress.
    engine::Ref<ph::LevelProgressItem> _progress;
    // The flying icon's template (inactive; copies come from a pool).
    engine::Ref<ph::ClickedSuccess> _flyIcon;
    // Where completed icons fly.
    engine::Ref<engine::RectTransform> _completePoint;

    // What the widgets asked: the items whose completion flight was asked, the cells scrolled to,
    // and the HideOffScreen calls.
    std::vector<std::string> completions;
    std::vector<std::string> moved;
    int hideOffScreen = 0;
    // Set by a test: MoveItemBanner throws.
    bool failMove = false;

    static void BindFields(TestHud& hud, engine::FieldVisitor& fields) {
        fields.RefList("_cells", hud._cells);
        fields.Ref("_bar", hud._bar);
        fields.Ref("_label", hud._label);
        fields.Ref("_miss", hud._miss);
        fields.Ref("_tip", hud._tip);
        fields.Ref("_itemComplete", hud._itemComplete);
        fields.Ref("_progress", hud._progress);
        fields.Ref("_flyIcon", hud._flyIcon);
        fields.Ref("_completePoint", hud._completePoint);
    }
    static void Register() {
        engine::ComponentRegistry::Instance().Register<TestHud>("TestHud", &TestHud::BindFields);
        ViewMgr::RegisterViewClass<TestHud>();
    }
};

}  // namespace ph
