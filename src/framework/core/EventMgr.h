#pragma once
// The process-wide typed event bus. Parts of the game announce changes by raising event records
// (classes derived from GameEvent); listeners subscribe per event class and are called in the
// order in which they subscribed. Main thread only: the bus takes no lock.
//
// Handler identity is that of engine::Delegate (same function bound to the same receiver), and
// the event class is part of it: a handler subscribes once per event class at most, and handlers
// for different event classes never count as the same subscription.
//
// The bus catches nothing: an exception thrown by a handler leaves Raise at once and the later
// handlers of that raise are not called.

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Delegate.h"
#include "framework/core/GameEvent.h"
#include "framework/core/Singleton.h"

namespace ph {

// An event record class the bus can carry.
template <typename T>
concept GameEventClass = std::derived_from<T, GameEvent>;

class EventMgr : public Singleton<EventMgr> {
public:
    // A subscriber's handler for events of class T.
    template <GameEventClass T>
    using EventDelegate = engine::Delegate<void(const T&)>;

    // Public so tests can use a bus of their own; the game uses EventMgr::Instance().
    EventMgr() = default;

    // Subscribes `del` to events of class T, at the end of T's chain. Does nothing when `del` is
    // already subscribed to T. With `igoreExist` the chain of T becomes `del` alone: the handlers
    // dropped from it stay counted as subscribed (adding them again is ignored) until removed.
    template <GameEventClass T>
    void AddListener(const EventDelegate<T>& del, bool igoreExist = false) {
        auto held = std::make_shared<const EventDelegate<T>>(del);
        auto internal = std::make_shared<const InternalDelegate>(
            [held](const GameEvent& e) { (*held)(static_cast<const T&>(e)); });
        AddInternal(typeid(T), SubscriberKey::Of<T>(std::move(held)), std::move(internal), igoreExist);
    }

    // Unsubscribes `del` from events of class T; nothing happens when it was not subscribed.
    template <GameEventClass T>
    void RemoveListener(const EventDelegate<T>& del) {
        RemoveInternal(typeid(T), SubscriberKey::Borrow<T>(del));
    }

    // Calls the chain of T, the class named at the call (or deduced from the argument's static
    // type), with `e`. Handlers added or removed while it runs take effect from the next raise.
    template <GameEventClass T>
    void Raise(const T& e) {
        RaiseChain(typeid(T), e);
    }

    // Calls the chain of the run-time class of `e`. Handlers of a base class of that class are not
    // called.
    void Raise(const GameEvent& e) { RaiseChain(typeid(e), e); }

    // Forgets every subscription.
    void Clear();

private:
    // The bus's own handler type: takes any event and forwards it, converted, to a subscriber.
    using InternalDelegate = std::function<void(const GameEvent&)>;
    // Chains hold internal handlers by pointer: an internal handler's identity is its address.
    using InternalHandle = std::shared_ptr<const InternalDelegate>;

    // A subscriber's handler together with its event class, so that handlers of every class fit
    // in one lookup.
    class SubscriberKey {
    public:
        // A key that shares ownership of the handler, for storing in the lookup.
        template <GameEventClass T>
        static SubscriberKey Of(std::shared_ptr<const EventDelegate<T>> del) {
            const std::size_t hash = del->Hash();
            return SubscriberKey(typeid(T), std::move(del), hash, &Equal<T>);
        }
        // A key that only points at `del`, for a search; it must not outlive `del`.
        template <GameEventClass T>
        static SubscriberKey Borrow(const EventDelegate<T>& del) {
            return SubscriberKey(typeid(T), std::shared_ptr<const void>(std::shared_ptr<const void>(), &del),
                                 del.Hash(), &Equal<T>);
        }

        friend bool operator==(const SubscriberKey& a, const SubscriberKey& b) {
            return a.eventClass_ == b.eventClass_ && a.equal_(a.handler_.get(), b.handler_.get());
        }

        struct Hasher {
            std::size_t operator()(const SubscriberKey& key) const { return key.hash_; }
        };

    private:
        using EqualFn = bool (*)(const void*, const void*);

        SubscriberKey(std::type_index eventClass, std::shared_ptr<const void> handler, std::size_t hash,
                      EqualFn equal)
            : eventClass_(eventClass), handler_(std::move(handler)), hash_(hash), equal_(equal) {}

        template <GameEventClass T>
        static bool Equal(const void* a, const void* b) {
            return *static_cast<const EventDelegate<T>*>(a) == *static_cast<const EventDelegate<T>*>(b);
        }

        std::type_index eventClass_;           // the class the handler subscribes to
        std::shared_ptr<const void> handler_;  // the subscriber's EventDelegate<eventClass_>
        std::size_t hash_;                     // the handler's hash, consistent with ==
        EqualFn equal_;                        // compares two handlers of eventClass_
    };

    void AddInternal(std::type_index eventClass, SubscriberKey key, InternalHandle internal, bool igoreExist);
    void RemoveInternal(std::type_index eventClass, const SubscriberKey& key);
    void RaiseChain(std::type_index eventClass, const GameEvent& e);

    // Event class → its chain of internal handlers, in call order. A class without handlers has
    // no entry.
    std::unordered_map<std::type_index, std::vector<InternalHandle>> delegates;
    // Subscriber's handler → the internal handler made for it; one entry per subscription.
    std::unordered_map<SubscriberKey, InternalHandle, SubscriberKey::Hasher> delegateLookup;
};

}  // namespace ph
