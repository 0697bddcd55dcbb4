#pragma once
// A list of handlers called in subscription order: subscribe with Add, unsubscribe with Remove.
// Handlers are delegates, so the same method on the same object subscribes once.

#include <algorithm>
#include <vector>

#include "engine/core/Delegate.h"

namespace ph {

template <typename... Args>
class Event {
public:
    using Handler = engine::Delegate<void(Args...)>;

    void Add(const Handler& handler) {
        if (std::find(handlers_.begin(), handlers_.end(), handler) == handlers_.end()) handlers_.push_back(handler);
    }
    void Remove(const Handler& handler) {
        auto it = std::find(handlers_.begin(), handlers_.end(), handler);
        if (it != handlers_.end()) handlers_.erase(it);
    }
    // Calls the handlers subscribed when the call begins.
    void Invoke(Args... args) const {
        const std::vector<Handler> snapshot = handlers_;
        for (const auto& h : snapshot) h(args...);
    }
    bool empty() const { return handlers_.empty(); }
    std::size_t size() const { return handlers_.size(); }
    void Clear() { handlers_.clear(); }

private:
    std::vector<Handler> handlers_;
};

}  // namespace ph
