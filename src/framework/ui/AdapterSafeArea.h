#pragma once
// Safe-area adapters on full-screen panels. AdapterSafeArea fits its panel into the screen's safe
// area; AdapterBannerSafeArea also keeps the bottom clear of the banner advertisement. Both apply
// again on the frame after the safe area changes (a rotation), the banner adapter also when the
// banner height changes (UpdateBannerHeightEvent).

#include "engine/objects/Component.h"
#include "engine/render/Rect.h"
#include "engine/ui/RectTransform.h"

namespace ph {

class UpdateBannerHeightEvent;

class AdapterSafeArea : public engine::Component {
public:
    engine::Rect LastSafeArea() const { return _lastSafeArea; }

protected:
    void Awake() override;
    void Update() override;

private:
    void ApplySafeArea(engine::Rect area);

    engine::Ref<engine::RectTransform> _rectPanel;
    engine::Rect _lastSafeArea{};
};

class AdapterBannerSafeArea : public engine::Component {
public:
    // The banner height last computed or announced, in pixels (200 until first computed).
    static float BannerHeight() { return _curBannerHeight; }
    // 0 when banners are removed (InterstitialConfig::IsRemoveBanner), else the ad SDK's adaptive
    // height for the full width × dpi / 160.
    static void UpdateBannerHeight();
    // Back to the state of a fresh process (tests).
    static void ResetForTests();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnUpdateBannerHeight(const UpdateBannerHeightEvent& e);
    void ApplySafeArea(engine::Rect area);

    static inline float _curBannerHeight = 200;
    engine::Ref<engine::RectTransform> _rectPanel;
    engine::Rect _lastSafeArea{};
    float _prevBannerHeight = 0;
    bool _listening = false;
};

}  // namespace ph
