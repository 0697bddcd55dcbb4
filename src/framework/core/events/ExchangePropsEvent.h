#pragma once
// Event: coins were exchanged for a prop in a store; the prop buttons refresh their counts.

#include "framework/core/GameEvent.h"
#include "game/state/PropsType.h"

namespace ph {

class ExchangePropsEvent : public GameEvent {
public:
    explicit ExchangePropsEvent(PropsType type) : propsType(type) {}

    PropsType propsType;  // the prop bought: Magnifier or Hourglasses
};

}  // namespace ph
