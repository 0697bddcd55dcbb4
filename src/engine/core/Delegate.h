#pragma once
// A callable with identity: two delegates are equal when they are the same function bound to
// the same receiver object, even when made separately. Lambdas get identity from an explicit key.

#include <array>
#include <cstring>
#include <functional>
#include <typeindex>
#include <utility>

namespace engine {

template <typename Sig>
class Delegate;

template <typename R, typename... Args>
class Delegate<R(Args...)> {
public:
    Delegate() = default;

    // A free function.
    Delegate(R (*fn)(Args...)) : fn_(fn), target_(nullptr), kind_(typeid(fn)) { Store(fn); }

    // A member function bound to a receiver.
    template <typename C>
    Delegate(C* receiver, R (C::*method)(Args...))
        : fn_([receiver, method](Args... args) -> R { return (receiver->*method)(std::forward<Args>(args)...); }),
          target_(receiver),
          kind_(typeid(method)) {
        Store(method);
    }
    template <typename C>
    Delegate(const C* receiver, R (C::*method)(Args...) const)
        : fn_([receiver, method](Args... args) -> R { return (receiver->*method)(std::forward<Args>(args)...); }),
          target_(receiver),
          kind_(typeid(method)) {
        Store(method);
    }

    // Any callable; `key` (and `tag`) give it identity: delegates with equal key and tag are equal.
    template <typename F>
    static Delegate Make(const void* key, F&& fn, int tag = 0) {
        Delegate d;
        d.fn_ = std::function<R(Args...)>(std::forward<F>(fn));
        d.target_ = key;
        d.kind_ = typeid(void);
        d.Store(tag);
        return d;
    }

    R operator()(Args... args) const { return fn_(std::forward<Args>(args)...); }
    explicit operator bool() const { return static_cast<bool>(fn_); }

    const void* Target() const { return target_; }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        return a.target_ == b.target_ && a.kind_ == b.kind_ && a.size_ == b.size_ &&
               std::memcmp(a.bytes_.data(), b.bytes_.data(), a.size_) == 0;
    }

    // A hash consistent with ==, for unordered containers.
    std::size_t Hash() const {
        std::size_t h = std::hash<const void*>()(target_) ^ (kind_.hash_code() << 1);
        for (std::size_t i = 0; i < size_; ++i) h = h * 131 + static_cast<unsigned char>(bytes_[i]);
        return h;
    }

private:
    template <typename T>
    void Store(const T& value) {
        static_assert(sizeof(T) <= sizeof(bytes_), "callable identity too large");
        bytes_.fill(0);
        std::memcpy(bytes_.data(), &value, sizeof(T));
        size_ = sizeof(T);
    }

    std::function<R(Args...)> fn_;
    const void* target_ = nullptr;
    std::type_index kind_ = typeid(void);
    std::array<char, 2 * sizeof(void*)> bytes_{};
    std::size_t size_ = 0;
};

struct DelegateHash {
    template <typename D>
    std::size_t operator()(const D& d) const {
        return d.Hash();
    }
};

}  // namespace engine
