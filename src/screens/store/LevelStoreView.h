#pragma once
// The in-level store, as a placeholder until the coin counter and the props' exchange rows exist:
// a panel with a close button. While it is shown the level's clocks stand: showing it clears the
// interstitial timer's LevelManager::isContinue and pauses the daily-events countdown
// (PauseTiming); closing it sets isContinue again and resumes the countdown (ContinueTiming),
// then the view manager runs the opener's close action (the level screens pass ADContinue).
//
// Template "Views/LevelStoreView" (class name "LevelStoreView", screen "level_store", the pop
// layer, no animations, pre-loaded). The view manager owns the instance and keeps it; the template
// owns its children.

#include <string>

#include "engine/ui/Button.h"
#include "framework/views/ViewBase.h"

namespace engine {
class FieldVisitor;
}

namespace ph {

class LevelStoreView : public ViewBase {
public:
    static ViewAttribute GetViewAttribute();

    std::string ClassName() const override { return "LevelStoreView"; }
    std::string ViewName() const override { return "level_store"; }
    EViewLayer ViewLayer() const override { return EViewLayer::PopLayer; }
    EViewShow ViewShow() const override { return EViewShow::None; }
    EViewClose ViewClose() const override { return EViewClose::None; }

    // Set in the template: closes the store.
    engine::Ref<engine::Button> btnClose;

    // The field list of object trees: RectAnimPanel, btnClose.
    static void BindFields(LevelStoreView& view, engine::FieldVisitor& fields);
    // Registers the component type "LevelStoreView" and the view class; safe to call again.
    static void Register();

protected:
    void OnInitView() override;
    void OnShow(const ViewArgs& datas) override;
    void OnClose() override;
};

}  // namespace ph
