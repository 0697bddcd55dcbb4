/*
 * Gives the feedback widgets common helpers that tolerate absent parts: an unset image, action,
 * level or game root leads to a skipped step or a fallback value. RegisterComponents ties the
 * widgets' type names to their field lists.
 */
#include "play/feedback/FeedbackParts.h"

#include <utility>

#include "engine/data/ComponentRegistry.h"
#include "game/startup/GameManager.h"
#include "play/feedback/ClickedMiss.h"
#include "play/feedback/ClickedSuccess.h"
#include "play/feedback/ClickedSuccessLabel.h"
#include "play/feedback/CollectItem.h"
#include "play/feedback/CollectTip.h"
#include "play/feedback/EffecrManager.h"
#include "play/feedback/ItemComplete.h"
#include "play/feedback/SuccessEffect.h"
#include "play/hud/LevelProgressItem.h"
#include "play/hud/LevelViewBase.h"
#include "play/level/LevelManager.h"

namespace ph::feedback {

void SetIcon(engine::ui::Image* image, engine::AspectRatioFitter* fitter, const engine::SpritePtr& sprite,
             bool fitAspect) {
    if (image != nullptr) image->sprite = sprite;
    // The height test prevents a division by zero. A 200 by 100 sprite gives a ratio of 2; without
    // a usable sprite the fitter keeps its earlier ratio.
    if (fitAspect && fitter != nullptr && sprite && sprite->rect.height > 0) {
        fitter->aspectRatio = sprite->rect.width / sprite->rect.height;
    }
}

void RunOnce(std::function<void()>& action) {
    if (!action) return;
    std::function<void()> run = std::move(action);
    // A moved-from std::function has an unspecified value, so it is cleared explicitly. Running
    // the local copy lets the action store a successor in the same variable without destroying
    // itself.
    action = nullptr;
    run();
}

std::string ItemName(const std::string& id) {
    // Instance() is asked only once an instance is known to exist.
    if (!Map::LevelManager::InstanceExists()) return id;
    Map::LevelManager* levels = Map::LevelManager::Instance();
    if (levels == nullptr || !levels->currentMapBase) return id;
    return levels->currentMapBase->GetItemName(id);
}

LevelViewBase* CurrentHud() {
    GameManager* root = GameManager::InstanceExists() ? GameManager::Instance() : nullptr;
    return root != nullptr ? root->LevelViewBase.get() : nullptr;
}

void RegisterComponents() {
    auto& registry = engine::ComponentRegistry::Instance();
    ClickedMiss::Register();
    registry.Register<ClickedSuccess>("ClickedSuccess", &ClickedSuccess::BindFields);
    // SuccessEffect is bound through the field list of ClickedSuccess; the lambda supplies the
    // parameter type this registration needs.
    registry.Register<SuccessEffect>("SuccessEffect", [](SuccessEffect& fly, engine::FieldVisitor& fields) {
        ClickedSuccess::BindFields(fly, fields);
    });
    registry.Register<ClickedSuccessLabel>("ClickedSuccessLabel", &ClickedSuccessLabel::BindFields);
    registry.Register<CollectItem>("CollectItem", &CollectItem::BindFields);
    registry.Register<CollectTip>("CollectTip", &CollectTip::BindFields);
    registry.Register<ItemComplete>("ItemComplete", &ItemComplete::BindFields);
    registry.Register<LevelProgressItem>("LevelProgressItem", &LevelProgressItem::BindFields);
    EffecrManager::Register();
}

}  // namespace ph::feedback
