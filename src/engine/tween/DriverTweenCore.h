#pragma once
// A tween whose start and each point are given as functions: the motion shortcuts (paths, shakes,
// punches) read their start in `startup` and place the object at eased progress in `apply`.

#include <functional>
#include <utility>

#include "engine/tween/TweenCore.h"

namespace engine {

class DriverTweenCore final : public TweenCore {
public:
    // `startup` gets whether the tween is relative; `apply` the eased progress (0..1, beyond for
    // Back and Elastic).
    DriverTweenCore(std::function<void(bool relative)> startup, std::function<void(double progress)> apply,
                    double duration)
        : startup_(std::move(startup)), apply_(std::move(apply)) {
        duration_ = duration > 0 ? duration : 0;
    }

    void ReleaseClosures() override {
        TweenCore::ReleaseClosures();
        startup_ = nullptr;
        apply_ = nullptr;
    }

protected:
    void Startup() override {
        if (startup_) startup_(relative_);
    }
    void Render(std::int64_t loop, double t, bool /*fire*/) override { apply_(Progress(loop, t)); }

private:
    std::function<void(bool)> startup_;
    std::function<void(double)> apply_;
};

}  // namespace engine
