/*
 * Checks that Singleton creates its object on the first read, runs Init once, hands concurrent
 * readers a finished instance and recovers when Init throws. Static counters in each test class
 * record constructions and Init calls, so the tests can count them from outside.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <latch>
#include <stdexcept>
#include <thread>
#include <vector>

#include "framework/core/Singleton.h"

namespace {

// Each test uses its own singleton class, since an instance lives for the whole process.

class Tracked : public ph::Singleton<Tracked> {
    // The constructor is private, so the base needs friendship to create the object.
    friend class ph::Singleton<Tracked>;

public:
    static inline std::atomic<int> constructed{0};
    static inline std::atomic<int> initialised{0};
    int seenByInit = 0;

protected:
    void Init() override {
        // Copies a member set by its initialiser. If the base constructor called Init, this
        // override would not run, and seenByInit would stay 0 instead of 42.
        seenByInit = startValue_;
        ++initialised;
    }

private:
    Tracked() { ++constructed; }
    int startValue_ = 42;
};

TEST(SingletonTest, FirstReadConstructsAndInitialisesOnce) {
    EXPECT_EQ(Tracked::constructed, 0) << "created before the first read";

    Tracked& first = Tracked::Instance();
    first.Touch();
    Tracked& second = Tracked::Instance();

    EXPECT_EQ(&first, &second);
    EXPECT_EQ(Tracked::constructed, 1);
    EXPECT_EQ(Tracked::initialised, 1);
    EXPECT_EQ(first.seenByInit, 42) << "Init must run the override, after the members are initialised";
}

// Slow to construct and to initialise, so that concurrent first readers overlap.
class Contended : public ph::Singleton<Contended> {
    friend class ph::Singleton<Contended>;

public:
    static inline std::atomic<int> constructed{0};
    static inline std::atomic<int> initialised{0};
    std::atomic<bool> ready{false};

protected:
    void Init() override {
        ++initialised;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        // Set only after the delay, so a reader that gets the instance too early would record
        // false.
        ready = true;
    }

private:
    Contended() {
        ++constructed;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
};

TEST(SingletonTest, ConcurrentFirstReadersGetOneInitialisedInstance) {
    constexpr int kReaders = 8;
    // Holds the readers until all eight have arrived, so that their first reads overlap.
    std::latch start(kReaders);
    struct Seen {
        Contended* instance = nullptr;
        bool ready = false;
    };
    std::vector<Seen> seen(kReaders);  // one slot per reader
    {
        // The threads join when this vector is destroyed at the end of the block, so seen is
        // complete before it is checked.
        std::vector<std::jthread> readers;
        for (int i = 0; i < kReaders; ++i) {
            // The index is captured by value because the loop goes on changing i; each thread then
            // writes only to its own slot, without a lock.
            readers.emplace_back([&, i] {
                start.arrive_and_wait();
                Contended& instance = Contended::Instance();
                seen[i] = {&instance, instance.ready};
            });
        }
    }

    for (int i = 0; i < kReaders; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seen[i].instance, seen[0].instance);
        EXPECT_TRUE(seen[i].ready) << "a reader got the instance before Init finished";
    }
    EXPECT_EQ(Contended::constructed, 1);
    EXPECT_EQ(Contended::initialised, 1);
}

// Init fails on the first attempt only.
class Flaky : public ph::Singleton<Flaky> {
    friend class ph::Singleton<Flaky>;

public:
    static inline int constructed = 0;
    static inline int alive = 0;
    static inline int failuresLeft = 1;
    // Lets the test see that the object whose Init failed was really destroyed.
    ~Flaky() override { --alive; }

protected:
    void Init() override {
        if (failuresLeft > 0) {
            --failuresLeft;
            throw std::runtime_error("init failed");
        }
    }

private:
    Flaky() {
        ++constructed;
        ++alive;
    }
};

TEST(SingletonTest, FailedInitDiscardsTheObjectAndTheNextReadRetries) {
    EXPECT_THROW(Flaky::Instance(), std::runtime_error);
    EXPECT_EQ(Flaky::alive, 0);

    Flaky& instance = Flaky::Instance();
    EXPECT_EQ(&instance, &Flaky::Instance());
    // Two constructions are the failed one and the retry; the extra read above adds none.
    EXPECT_EQ(Flaky::constructed, 2);
    EXPECT_EQ(Flaky::alive, 1);
}

}  // namespace
