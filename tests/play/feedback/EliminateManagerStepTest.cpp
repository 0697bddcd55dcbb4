// The culling step allocates nothing per frame: the near-cell list and the group list keep their
// storage from frame to frame, and the cell tables are only read. Allocations are counted on this
// thread: under AddressSanitizer by its allocation hook (so its own new/delete checks stay whole),
// otherwise by a replacement of the global operator new that only counts.

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "play/feedback/CullingFixture.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PH_COUNT_WITH_SANITIZER_HOOK 1
#endif
#endif

namespace {

thread_local long tAllocations = 0;

}  // namespace

#ifdef PH_COUNT_WITH_SANITIZER_HOOK
#include <sanitizer/allocator_interface.h>

namespace {

void CountAllocation(const volatile void*, std::size_t) { ++tAllocations; }
void IgnoreRelease(const volatile void*) {}

// Installed once for the process, before the first count.
void StartCounting() {
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(&CountAllocation, &IgnoreRelease) != 0;
    ASSERT_TRUE(installed);
}

}  // namespace
#else
// Every form that is not over-aligned, so that each allocation and its release meet here (the
// over-aligned forms stay the library's, in pairs).
void* operator new(std::size_t size) {
    ++tAllocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return ::operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++tAllocations;
    return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return ::operator new(size, tag); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace {
void StartCounting() {}
}  // namespace
#endif

namespace {

using culling_test::CullingFixture;

class EliminateManagerStepTest : public CullingFixture {};

TEST_F(EliminateManagerStepTest, PanningAcrossThePictureAllocatesNothing) {
    StartCounting();
    manager->ReInitEliminate(Groups({{"bubble_1", "bubble_2", "bubble_3"}, {"bubble_4"}}));
    for (int n = 1; n <= 4; ++n) {
        RegisterOrdinary(Item("bubble_" + std::to_string(n), {4.0f + 9 * n, 3.0f + 14 * n}, true), true);
    }
    for (int k = 0; k < 400; ++k) {
        const float x = static_cast<float>((k * 37) % 420) / 10;
        const float y = static_cast<float>((k * 53) % 696) / 10;
        RegisterOrdinary(Item("decoy", {x, y}, k % 5 == 0), false);
    }
    for (int col = 0; col < 4; ++col) {
        for (int row = 0; row < 4; ++row) {
            const engine::Vector2 centre{5.25f + 10.5f * col, 8.7f + 17.4f * row};
            manager->AddMap(centre, 10.5f, 17.4f, Item("tile", centre)->GetComponent<engine::SpriteRenderer>());
        }
    }
    camera->orthographicSize = 6;
    Start({42, 69.6f});

    // Across and back up the picture twice, cells switching on and off as the view moves.
    auto pan = [&](long& allocations, int& steps) {
        for (float y = 6; y < 64; y += 6) {
            for (float x = 3; x < 40; x += 0.5f) {
                LookAt({x, y});
                const long before = tAllocations;
                manager->Update();
                allocations += tAllocations - before;
                ++steps;
            }
        }
    };
    long warmUp = 0;
    int steps = 0;
    pan(warmUp, steps);
    EXPECT_GT(warmUp, 0) << "the first step sizes the near-cell list";
    long allocations = 0;
    steps = 0;
    pan(allocations, steps);
    EXPECT_GT(steps, 500);
    EXPECT_EQ(allocations, 0) << "over " << steps << " steps";
}

}  // namespace
