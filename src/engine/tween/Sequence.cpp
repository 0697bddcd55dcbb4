#include "engine/tween/Sequence.h"

#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenManager.h"

namespace engine {

Sequence Sequence::Create() {
    auto core = std::make_shared<SequenceCore>();
    TweenManager::Add(core);
    return Sequence(std::move(core));
}

SequenceCore* Sequence::sequence() const {
    return static_cast<SequenceCore*>(core_.get());
}

Sequence& Sequence::Append(const TweenHandle& tween) {
    if (SequenceCore* s = sequence()) s->Insert(s->end(), tween.core());
    return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween) {
    if (SequenceCore* s = sequence()) s->Insert(s->lastStart(), tween.core());
    return *this;
}

Sequence& Sequence::Insert(float seconds, const TweenHandle& tween) {
    if (SequenceCore* s = sequence()) s->Insert(seconds, tween.core());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (SequenceCore* s = sequence()) s->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (SequenceCore* s = sequence()) s->InsertCallback(s->end(), std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float seconds, std::function<void()> callback) {
    if (SequenceCore* s = sequence()) s->InsertCallback(seconds, std::move(callback));
    return *this;
}

}  // namespace engine
