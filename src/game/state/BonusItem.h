#pragma once
// A grant of props, {id, num}, with the text form "id,num" (the id as a number or a prop's name).
// Each piece may have blanks around it, and a number a leading "+" or "-": " 90001, +2" is two hints.

#include <optional>
#include <string_view>

#include "game/state/PropsType.h"

namespace ph {

class BonusItem {
public:
    PropsType id = static_cast<PropsType>(0);
    int num = 0;

    BonusItem() = default;
    BonusItem(PropsType i, int n) : id(i), num(n) {}
    // Reads "id,num"; a text without a comma or with a number that does not read is refused with a
    // logged error and leaves the defaults.
    explicit BonusItem(std::string_view rewardStr);

    // The grant of a text; none (logged) for a text without a comma or with a bad number.
    static std::optional<BonusItem> Parse(std::string_view rewardStr);

    template <typename V>
    void Fields(V& v) {
        v("id", id);
        v("num", num);
    }
};

}  // namespace ph
