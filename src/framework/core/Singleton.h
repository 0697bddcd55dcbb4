#pragma once
// Base of the plain (non-component) managers: `T::Instance()` returns the one T of the process,
// created on the first read.
//
// Usage:
//     class PlayerDataMgr : public Singleton<PlayerDataMgr> {
//         friend class Singleton<PlayerDataMgr>;  // only needed when the constructor is not public
//     private:
//         PlayerDataMgr() = default;
//     protected:
//         void Init() override;  // start-up work, run once
//     };
//
// Rules:
// - T's default constructor must be reachable from Singleton<T>: either public (then code may also
//   make stand-alone T objects, as tests do with the event bus; `Init` is not run for those), or
//   private with `friend class Singleton<T>;`, which makes `Instance()` the only way to get one.
// - The first read constructs T, then calls `Init()` once, so `Init` sees every member of T with
//   its initial value. Concurrent first readers block until `Init` has finished and all get the
//   same object (function-local static initialisation).
// - `Init` must not read `T::Instance()` itself (that would be a recursive initialisation).
// - If the constructor or `Init` throws, the exception reaches the reader, nothing is kept, and the
//   next read tries again.
// - The instance is never destroyed: it lives in static storage without a destructor call at exit,
//   so other objects may still use it while the process shuts down.

#include <cstddef>
#include <new>

namespace ph {

template <typename T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    // The one instance; created and initialised on the first read.
    static T& Instance() {
        static T& instance = Create();
        return instance;
    }

    // Does nothing; `T::Instance().Touch()` forces the creation at a chosen moment.
    void Touch() {}

protected:
    Singleton() = default;
    virtual ~Singleton() = default;

    // Start-up work of the subclass; runs once, right after construction of the instance.
    virtual void Init() {}

private:
    static T& Create() {
        // Storage that is never destroyed, so the instance survives static destruction at exit.
        alignas(T) static std::byte storage[sizeof(T)];
        T* instance = ::new (static_cast<void*>(storage)) T();
        try {
            static_cast<Singleton&>(*instance).Init();
        } catch (...) {
            instance->~T();
            throw;
        }
        return *instance;
    }
};

}  // namespace ph
