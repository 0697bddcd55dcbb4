/*
 * Holds the parts of ListUtil that need no template: integer list building, seeding for RandomOne
 * and its empty-list report.
 */
#include "framework/core/ListUtil.h"

#include <atomic>
#include <chrono>

#include "engine/core/Console.h"

namespace ph {

std::vector<int> ListUtil::CreateIntList(int start, int end) {
    std::vector<int> out;
    if (end <= start) return out;
    // Widened before subtracting, since a range from a large negative start to a large positive
    // end overflows int.
    out.reserve(static_cast<std::size_t>(static_cast<std::int64_t>(end) - start));
    for (std::int64_t i = start; i < end; ++i) out.push_back(static_cast<int>(i));
    return out;
}

std::vector<int> ListUtil::CreateIntList(int value, int start, int end) {
    if (end <= start) return {};
    // Parentheses select the count-and-value constructor: value 7, start 0, end 3 gives 7, 7, 7.
    return std::vector<int>(static_cast<std::size_t>(static_cast<std::int64_t>(end) - start), value);
}

std::uint32_t ListUtil::FreshSeed() {
    // Time-seeded; the counter keeps two draws within one clock tick (or on two threads) apart.
    static std::atomic<std::uint32_t> counter{0};
    const auto ticks =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    // The multiplier is odd, so different counter values give different salts until the counter
    // wraps.
    const std::uint32_t salt = counter.fetch_add(1, std::memory_order_relaxed) * 0x9E3779B9u;
    return static_cast<std::uint32_t>(ticks) ^ static_cast<std::uint32_t>(ticks >> 32) ^ salt;
}

void ListUtil::ReportEmptyList() {
    engine::Console::LogError("list is null or empty");
}

}  // namespace ph
