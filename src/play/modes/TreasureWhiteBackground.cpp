/*
 * Keeps a backdrop sprite behind one chosen item by measuring the renderers beneath that item.
 * SetParentTranform fixes the sorting order and the scale once, then hooks ThisUpdate into
 * CoroutineTools, which moves the backdrop as the item moves. The link between them is
 * followTransform and the frame counter updateCount. ResetPos and OnDestroy both undo the hook, so
 * a per-frame call never outlives the use of the backdrop.
 */
#include "play/modes/TreasureWhiteBackground.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldVisitor.h"
#include "engine/objects/GameObject.h"
#include "framework/core/CoroutineTools.h"

namespace ph {
namespace {

constexpr std::string_view kMagnifierCircle = "Magnifier_Circle";

// Whether `renderer` is the hint circle or lies under it (below `root`).
bool UnderCircle(const engine::SpriteRenderer* renderer, const engine::Transform* root) {
    // The name is tested before the stop at `root`, so a root that itself bears the circle's name
    // counts too. The climb ends at `root`, which keeps names above the item from mattering.
    for (const engine::Transform* t = renderer->transform(); t != nullptr; t = t->parent()) {
        if (t->name() == kMagnifierCircle) return true;
        if (t == root) break;
    }
    return false;
}

std::vector<engine::SpriteRenderer*> Renderers(engine::Transform* item) {
    return item->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true);
}

}  // namespace

engine::SpriteRenderer* TreasureWhiteBackground::Renderer() const {
    return spriteRenderer ? spriteRenderer.get() : gameObject()->GetComponent<engine::SpriteRenderer>();
}

void TreasureWhiteBackground::SetParentTranform(engine::Transform* item) {
    // A null item changes nothing: a backdrop already following something goes on doing so. Hiding
    // it takes ResetPos.
    if (item == nullptr) return;
    engine::SpriteRenderer* renderer = Renderer();
    // With renderers at orders 7, 5 and 9 the lowest is 5 and the backdrop gets 4. An item without
    // renderers leaves the order as it was.
    if (const std::optional<int> lowest = GetMinSortingOrder(item); lowest && renderer != nullptr)
        renderer->sortingOrder = *lowest - 1;
    followTransform = item;
    // The first frame repositions at once.
    updateCount = UpdateFrequency + 1;
    // GetScale may return before it sets a scale, and this keeps the previous item's scale from
    // staying on in that case.
    transform()->SetLocalScale({1, 1, 1});
    GetScale(item);
    gameObject()->SetActive(true);
    CoroutineTools::Instance()->AddUpdateFunction({this, &TreasureWhiteBackground::ThisUpdate});
}

void TreasureWhiteBackground::ThisUpdate() {
    ++updateCount;
    // With UpdateFrequency 3, SetParentTranform leaves the counter at 4, so the first call makes
    // it 5 and repositions. After the reset to 0 the calls count 1, 2, 3, 4, and the fourth
    // repositions again.
    if (updateCount > UpdateFrequency && followTransform) {
        const engine::Vector3 centre = GetCenterPoint(followTransform.get());
        transform()->SetPosition({centre.x, centre.y, 0});
        updateCount = 0;
    }
}

void TreasureWhiteBackground::ResetPos() {
    if (CoroutineTools* tools = CoroutineTools::Instance())
        tools->RemoveUpdateFunction({this, &TreasureWhiteBackground::ThisUpdate});
    followTransform = nullptr;
    gameObject()->SetActive(false);
}

engine::Vector3 TreasureWhiteBackground::GetCenterPoint(engine::Transform* item) {
    const std::vector<engine::SpriteRenderer*> renderers = Renderers(item);
    if (renderers.empty()) return item->position();
    engine::Vector3 lo = renderers.front()->bounds().min(), hi = renderers.front()->bounds().max();
    for (engine::SpriteRenderer* r : renderers) {
        if (r->transform()->name() == kMagnifierCircle) continue;
        const engine::Bounds b = r->bounds();
        lo = {std::min(lo.x, b.min().x), std::min(lo.y, b.min().y), std::min(lo.z, b.min().z)};
        hi = {std::max(hi.x, b.max().x), std::max(hi.y, b.max().y), std::max(hi.z, b.max().z)};
    }
    return (lo + hi) / 2;
}

void TreasureWhiteBackground::GetScale(engine::Transform* item) {
    const std::vector<engine::SpriteRenderer*> renderers = Renderers(item);
    engine::SpriteRenderer* own = Renderer();
    if (renderers.empty() || own == nullptr) return;
    engine::Vector3 lo = renderers.front()->bounds().min(), hi = renderers.front()->bounds().max();
    for (engine::SpriteRenderer* r : renderers) {
        if (r->transform()->name() == kMagnifierCircle) continue;
        const engine::Bounds b = r->bounds();
        lo = {std::min(lo.x, b.min().x), std::min(lo.y, b.min().y), 0};
        hi = {std::max(hi.x, b.max().x), std::max(hi.y, b.max().y), 0};
    }
    // The backdrop's own bounds grow with its scale, so they are measured at scale 1; otherwise
    // the last result would distort the new ratio.
    transform()->SetLocalScale({1, 1, 1});
    const engine::Vector3 size = own->bounds().size();
    // A backdrop without width or height would divide by zero below, so it stays at scale 1.
    if (size.x == 0 || size.y == 0) return;
    // The larger ratio makes the backdrop cover the item in both directions. An item of 3 x 2 on a
    // backdrop of 4 x 4 gives 0.75 and 0.5, so 1.15 * 0.75 = 0.8625, which the default minScale
    // lifts to 0.9.
    float s = 1.15f * std::max(std::abs(hi.x - lo.x) / size.x, std::abs(hi.y - lo.y) / size.y);
    s = std::min(s, maxScale);
    s = std::max(s, minScale);
    transform()->SetLocalScale({s, s, 1});
}

std::optional<int> TreasureWhiteBackground::GetMinSortingOrder(engine::Transform* item) {
    const std::vector<engine::SpriteRenderer*> renderers = Renderers(item);
    if (renderers.empty()) return std::nullopt;
    int lowest = renderers.front()->sortingOrder;
    for (engine::SpriteRenderer* r : renderers) {
        if (UnderCircle(r, item)) continue;
        lowest = std::min(lowest, r->sortingOrder);
    }
    return lowest;
}

void TreasureWhiteBackground::OnDestroy() {
    // The registered function holds a plain pointer to this component, so it has to go before the
    // component does.
    if (CoroutineTools* tools = CoroutineTools::Instance())
        tools->RemoveUpdateFunction({this, &TreasureWhiteBackground::ThisUpdate});
}

void TreasureWhiteBackground::BindFields(TreasureWhiteBackground& backdrop, engine::FieldVisitor& fields) {
    fields.Ref("spriteRenderer", backdrop.spriteRenderer);
    fields.Field("UpdateFrequency", backdrop.UpdateFrequency);
    fields.Field("minScale", backdrop.minScale);
    fields.Field("maxScale", backdrop.maxScale);
}

void TreasureWhiteBackground::Register() {
    engine::ComponentRegistry::Instance().Register<TreasureWhiteBackground>("TreasureWhiteBackground",
                                                                            &TreasureWhiteBackground::BindFields);
}

}  // namespace ph
