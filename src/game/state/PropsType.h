#pragma once
// The player's props (and coins). Their numbers are fixed: data refers to props by them.

namespace ph {

enum class PropsType : int {
    Coin = 90000,
    Magnifier = 90001,
    Hourglasses = 90002,
};

}  // namespace ph
