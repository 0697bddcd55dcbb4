#pragma once
// A list of handlers called in subscription order: subscribe with Add, unsubscribe with Remove.
// Handlers are delegates (the same method on the same object compares equal), and every Add
// counts: a handler added twice runs twice per Invoke until it is removed twice. Remove takes out
// the most recent subscription of the handler; RemoveAll takes out every one (for owners that go
// away). The event owns its list of handlers, not the receivers behind them. Main thread only.

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <vector>

#include "engine/core/Delegate.h"

namespace ph {

template <typename... Args>
class Event {
public:
    using Handler = engine::Delegate<void(Args...)>;

    void Add(const Handler& handler) { handlers_.push_back(handler); }
    // Takes out the most recent subscription of the handler; nothing when it has none.
    void Remove(const Handler& handler) {
        auto it = std::find(handlers_.rbegin(), handlers_.rend(), handler);
        if (it != handlers_.rend()) handlers_.erase(std::next(it).base());
    }
    // Takes out every subscription of the handler; answers how many there were.
    std::size_t RemoveAll(const Handler& handler) { return std::erase(handlers_, handler); }
    // Calls the handlers subscribed when the call begins.
    void Invoke(Args... args) const {
        const std::vector<Handler> snapshot = handlers_;
        for (const auto& h : snapshot) h(args...);
    }
    bool empty() const { return handlers_.empty(); }
    // Subscriptions, a handler added twice counting twice.
    std::size_t size() const { return handlers_.size(); }
    // How many times the handler is subscribed.
    std::size_t Count(const Handler& handler) const {
        return static_cast<std::size_t>(std::count(handlers_.begin(), handlers_.end(), handler));
    }
    void Clear() { handlers_.clear(); }

private:
    // The subscriptions in the order they were made; a handler appears once per Add.
    std::vector<Handler> handlers_;
};

}  // namespace ph
