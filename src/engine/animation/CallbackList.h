#pragma once
// A list of callbacks called together, in the order they were added: the events of animators,
// particle systems and skeleton animations.
//
// Calling the list is safe against what the callbacks do to it: one added during a call waits for
// the next call, one removed during a call is not called after its removal, and one that throws
// is logged and the others still run.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Guard.h"

namespace engine {

template <typename... Args>
class CallbackList {
public:
    using Callback = std::function<void(Args...)>;

    // Adds a callback; returns an id for Remove.
    int Add(Callback callback) {
        const int id = nextId_++;
        slots_.push_back(std::make_shared<Slot>(Slot{id, std::move(callback), false}));
        return id;
    }
    CallbackList& operator+=(Callback callback) {
        Add(std::move(callback));
        return *this;
    }
    void Remove(int id) {
        std::erase_if(slots_, [id](const std::shared_ptr<Slot>& s) {
            if (s->id != id) return false;
            s->removed = true;
            return true;
        });
    }
    void Clear() {
        for (const auto& s : slots_) s->removed = true;
        slots_.clear();
    }
    bool empty() const { return slots_.empty(); }
    std::size_t size() const { return slots_.size(); }

    void Invoke(Args... args) const {
        if (slots_.empty()) return;
        const std::vector<std::shared_ptr<Slot>> due = slots_;
        for (const auto& slot : due) {
            if (slot->removed || !slot->fn) continue;
            Guarded("An animation callback", [&] { slot->fn(args...); });
        }
    }

private:
    struct Slot {
        int id;
        Callback fn;
        bool removed;
    };
    std::vector<std::shared_ptr<Slot>> slots_;
    int nextId_ = 1;
};

}  // namespace engine
