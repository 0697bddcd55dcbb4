#include "framework/core/EventMgr.h"

#include <algorithm>
#include <utility>

namespace ph {

void EventMgr::AddInternal(std::type_index eventClass, SubscriberKey key, InternalHandle internal,
                           bool igoreExist) {
    if (delegateLookup.contains(key)) return;
    delegateLookup.emplace(std::move(key), internal);

    auto chain = delegates.find(eventClass);
    if (igoreExist || chain == delegates.end()) {
        delegates[eventClass] = {std::move(internal)};
    } else {
        chain->second.push_back(std::move(internal));
    }
}

void EventMgr::RemoveInternal(std::type_index eventClass, const SubscriberKey& key) {
    const auto entry = delegateLookup.find(key);
    if (entry == delegateLookup.end()) return;

    if (const auto chain = delegates.find(eventClass); chain != delegates.end()) {
        std::vector<InternalHandle>& handlers = chain->second;
        // A handler dropped from the chain by an `igoreExist` subscription is no longer in it.
        if (const auto it = std::find(handlers.begin(), handlers.end(), entry->second);
            it != handlers.end()) {
            handlers.erase(it);
        }
        if (handlers.empty()) delegates.erase(chain);
    }
    delegateLookup.erase(entry);
}

void EventMgr::RaiseChain(std::type_index eventClass, const GameEvent& e) {
    const auto chain = delegates.find(eventClass);
    if (chain == delegates.end()) return;
    // A copy: handlers may subscribe or unsubscribe (or clear the bus) while the raise runs.
    const std::vector<InternalHandle> snapshot = chain->second;
    for (const InternalHandle& handler : snapshot) (*handler)(e);
}

void EventMgr::Clear() {
    delegates.clear();
    delegateLookup.clear();
}

}  // namespace ph
