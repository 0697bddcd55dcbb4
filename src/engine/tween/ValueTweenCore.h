#pragma once
// A tween of one value read by a getter and written by a setter: from the value at its start to
// an end value (or, relative, by an amount).

#include <functional>
#include <utility>

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenValue.h"

namespace engine {

template <Tweenable T>
class ValueTweenCore final : public TweenCore {
public:
    ValueTweenCore(std::function<T()> getter, std::function<void(T)> setter, T end, double duration)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {
        duration_ = duration > 0 ? duration : 0;
    }

    void ReleaseClosures() override {
        TweenCore::ReleaseClosures();
        getter_ = nullptr;
        setter_ = nullptr;
    }

protected:
    void Startup() override {
        from_ = getter_();
        change_ = relative_ ? end_ : TweenValue<T>::Difference(end_, from_);
    }

    void Render(std::int64_t loop, double t, bool /*fire*/) override {
        double eased = Progress(loop, t);
        if (loopType_ == LoopType::Incremental) eased += static_cast<double>(loop);
        setter_(TweenValue<T>::At(from_, change_, eased));
    }

private:
    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T end_;
    T from_{};
    T change_{};
};

}  // namespace engine
