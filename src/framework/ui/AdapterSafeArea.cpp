/*
 * Converts a pixel rectangle into anchor fractions, so a panel covers just that part of the
 * screen. Both adapters compare the safe area each frame and refit only on a change. The banner
 * height is static and shared by every banner adapter, while each keeps the height it last
 * applied, so a height set elsewhere is still noticed in Update.
 */
#include "framework/ui/AdapterSafeArea.h"

#include <cmath>

#include "engine/objects/GameObject.h"
#include "engine/render/Screen.h"
#include "framework/core/EventMgr.h"
#include "framework/core/events/UpdateBannerHeightEvent.h"
#include "game/config/InterstitialConfig.h"
#include "sdk/ads/AdBanner.h"

namespace ph {
namespace {

// The anchors of `area` on the screen, its bottom raised by `bottomInset` pixels.
void FitAnchors(engine::RectTransform& panel, engine::Rect area, float bottomInset) {
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    // On a 1000 × 2000 screen, an area from y 100 with height 1800 and an inset of 200 gives a
    // bottom anchor of 0.15 and a top of 0.95.
    panel.SetAnchors({area.x / w, (area.y + bottomInset) / h},
                     {(area.x + area.width) / w, (area.y + area.height) / h});
}

}  // namespace

void AdapterSafeArea::Awake() {
    // Null on a plain transform; the area is then recorded but nothing is fitted.
    _rectPanel = dynamic_cast<engine::RectTransform*>(transform());
    ApplySafeArea(engine::Screen::safeArea());
}

void AdapterSafeArea::Update() {
    const engine::Rect area = engine::Screen::safeArea();
    if (area != _lastSafeArea) ApplySafeArea(area);
}

void AdapterSafeArea::ApplySafeArea(engine::Rect area) {
    _lastSafeArea = area;
    if (_rectPanel) FitAnchors(*_rectPanel, area, 0);
}

void AdapterBannerSafeArea::UpdateBannerHeight() {
    if (InterstitialConfig::IsRemoveBanner()) {
        _curBannerHeight = 0;
        return;
    }
    // A screen that reports no density counts as one pixel per density-independent unit.
    const float dpi = engine::Screen::dpi();
    // At 320 dpi an SDK height of 50 becomes 100 pixels.
    _curBannerHeight = sdk::ads::GetAdaptiveBannerHeight(-1) * ((dpi > 0 ? dpi : 160.0f) / 160.0f);
}

void AdapterBannerSafeArea::ResetForTests() {
    _curBannerHeight = 200;
}

void AdapterBannerSafeArea::Start() {
    _rectPanel = dynamic_cast<engine::RectTransform*>(transform());
    EventMgr::Instance().AddListener<UpdateBannerHeightEvent>(
        {this, &AdapterBannerSafeArea::OnUpdateBannerHeight});
    // Lets OnDestroy skip the removal when Start never ran.
    _listening = true;
    UpdateBannerHeight();
    ApplySafeArea(engine::Screen::safeArea());
}

void AdapterBannerSafeArea::Update() {
    const engine::Rect area = engine::Screen::safeArea();
    if (area != _lastSafeArea || std::fabs(_prevBannerHeight - _curBannerHeight) > 1e-4f) ApplySafeArea(area);
}

void AdapterBannerSafeArea::OnDestroy() {
    if (!_listening) return;
    EventMgr::Instance().RemoveListener<UpdateBannerHeightEvent>(
        {this, &AdapterBannerSafeArea::OnUpdateBannerHeight});
    _listening = false;
}

void AdapterBannerSafeArea::OnUpdateBannerHeight(const UpdateBannerHeightEvent& e) {
    _curBannerHeight = e.BannerHeight;
    ApplySafeArea(engine::Screen::safeArea());
}

void AdapterBannerSafeArea::ApplySafeArea(engine::Rect area) {
    _lastSafeArea = area;
    // Recorded with the area, or Update would refit on every frame after a height change.
    _prevBannerHeight = _curBannerHeight;
    if (_rectPanel) FitAnchors(*_rectPanel, area, _curBannerHeight);
}

}  // namespace ph
