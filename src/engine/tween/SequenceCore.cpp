#include "engine/tween/SequenceCore.h"

#include <algorithm>
#include <string>

#include "engine/core/Console.h"

namespace engine {

bool SequenceCore::CanEdit(const char* what) const {
    const char* why = nullptr;
    if (isKilled()) {
        why = "it has been killed";
    } else if (isStarted()) {
        why = "it has started";
    } else if (isSequenced()) {
        why = "it is held by another sequence";
    }
    if (why == nullptr) return true;
    Console::LogError(std::string("Cannot ") + what + " a sequence: " + why + ".");
    return false;
}

void SequenceCore::Place(Item item) {
    lastStart_ = item.start;
    const auto at = std::upper_bound(items_.begin(), items_.end(), item.start,
                                     [](double start, const Item& other) { return start < other.start; });
    items_.insert(at, std::move(item));
}

bool SequenceCore::Insert(double at, const std::shared_ptr<TweenCore>& tween) {
    if (!CanEdit("add a tween to")) return false;
    const char* why = nullptr;
    if (!tween) {
        why = "there is no tween";
    } else if (tween.get() == this) {
        why = "a sequence cannot hold itself";
    } else if (tween->isKilled()) {
        why = "the tween has been killed";
    } else if (tween->isSequenced()) {
        why = "the tween is held by a sequence already";
    } else if (tween->isStarted()) {
        why = "the tween has started";
    }
    if (why != nullptr) {
        Console::LogError(std::string("Cannot add a tween to a sequence: ") + why + ".");
        return false;
    }
    tween->MarkSequenced();
    at = std::max(0.0, at);
    duration_ = std::max(duration_, at + tween->FullDuration());
    Place({at, tween, nullptr});
    return true;
}

bool SequenceCore::InsertCallback(double at, std::function<void()> callback) {
    if (!CanEdit("add a callback to")) return false;
    at = std::max(0.0, at);
    duration_ = std::max(duration_, at);
    Place({at, nullptr, std::move(callback)});
    return true;
}

bool SequenceCore::AppendInterval(double seconds) {
    if (!CanEdit("add an interval to")) return false;
    lastStart_ = duration_;
    duration_ += std::max(0.0, seconds);
    return true;
}

void SequenceCore::Render(std::int64_t loop, double t, bool fire) {
    if (loop != shownLoop_) {
        // Restart (and Incremental) loops jump back to the start; yoyo loops turn where they are.
        if (loopType_ != LoopType::Yoyo) {
            Seek(0, false);
            atLoopStart_ = true;
        }
        shownLoop_ = loop;
        if (isKilled()) return;
    }
    Seek(Progress(loop, t) * duration_, fire);
}

void SequenceCore::Seek(double to, bool fire) {
    const double from = playhead_;
    const bool fromLoopStart = atLoopStart_;
    // Without callbacks the seek is a rewind: it never starts what it has not reached.
    if (to > from || (to == from && fromLoopStart && fire)) {
        playhead_ = to;
        atLoopStart_ = false;
        for (Item& item : items_) {
            if (item.start > to) break;
            if (item.tween) {
                item.tween->GotoTime(to - item.start, true, fire);
            } else if (fire && (item.start > from || (fromLoopStart && item.start == from))) {
                if (!Fire(item.callback, "sequence callback")) return;
            }
            if (isKilled()) return;
        }
    } else if (to < from) {
        // Backwards: latest first, so that tweens of one value end at the earliest one's start.
        playhead_ = to;
        for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
            if (it->start > from) continue;
            if (it->tween) {
                it->tween->GotoTime(to - it->start, false, fire);
            } else if (fire && it->start >= to && it->start < from) {
                if (!Fire(it->callback, "sequence callback")) return;
            }
            if (isKilled()) return;
        }
        // Rewound to the start (a looping holder begins again): the items at 0 run again.
        if (!fire && to <= 0) atLoopStart_ = true;
    }
}

void SequenceCore::Rewind() {
    Seek(0, false);
    playhead_ = 0;
    shownLoop_ = 0;
    atLoopStart_ = true;
}

void SequenceCore::OnKilled(bool silently) {
    for (Item& item : items_) {
        if (!item.tween) continue;
        if (silently) {
            item.tween->KillSilently();
        } else {
            item.tween->Kill(false);
        }
    }
}

int SequenceCore::KillTarget(const Object* object, bool complete) {
    if (isKilled()) return 0;
    if (HasTarget(object)) {
        Kill(complete);
        return 1;
    }
    int killed = 0;
    for (Item& item : items_) {
        if (item.tween) killed += item.tween->KillTarget(object, complete);
    }
    return killed;
}

bool SequenceCore::AnimatesTarget(const Object* object) const {
    if (isKilled()) return false;
    if (HasTarget(object)) return true;
    return std::any_of(items_.begin(), items_.end(), [object](const Item& item) {
        return item.tween && item.tween->AnimatesTarget(object);
    });
}

void SequenceCore::ReleaseClosures() {
    TweenCore::ReleaseClosures();
    for (Item& item : items_) {
        if (item.tween) item.tween->ReleaseClosures();
    }
    items_.clear();
}

}  // namespace engine
