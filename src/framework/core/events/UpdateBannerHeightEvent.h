#pragma once
// Event: the banner's height is known or changed; safe-area adapters move the UI clear of it.

#include "framework/core/GameEvent.h"

namespace ph {

class UpdateBannerHeightEvent : public GameEvent {
public:
    explicit UpdateBannerHeightEvent(float height) : BannerHeight(height) {}

    float BannerHeight;  // the banner's height
};

}  // namespace ph
