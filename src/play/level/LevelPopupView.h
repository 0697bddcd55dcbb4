#pragma once
// One popup waiting in the level manager's in-level queue (LevelManager::AddPopupView): the view
// class to open, the arguments it opens with, and the close callback, which receives the queue's
// continuation and must run it (at once or later) for the queue to go on.
//
//     levels->AddPopupView(LevelPopSort::ChestReward,
//                          LevelPopupView("ChestView", [](auto next) { next(); }, {grade, bonus}));
//
// Views are named by class name, so a popup can be queued before (or without) its class being
// known here; the view manager opens it by that name. A popup without a callback does not go on
// when its view closes: that view runs ADContinue, ClearCurrentPopupAction and ShowNextPopupView
// itself (the new-area view does, after its camera glide). A value type; the queue owns its copies.
// Main thread only.

#include <functional>
#include <string>
#include <utility>

#include "engine/core/TypeName.h"
#include "framework/views/ViewTypes.h"

namespace ph::Map {

class LevelPopupView {
public:
    // The queue's continuation: marks no popup showing, resumes the interstitial timer (not after
    // the level-success picture) and shows the next waiting popup. It acts once; later runs do
    // nothing.
    using Continuation = std::function<void()>;
    // Run when the view closes, with the continuation.
    using CloseCallback = std::function<void(Continuation)>;

    // The level-success picture: opened over the level-end backdrop, and the timer stays paused
    // after it.
    static constexpr const char* kNewPictureView = "NewPictureView";
    static constexpr const char* kLevelEndBackView = "LevelEndBackView";

    // The view class by its registered name, the close callback (may be empty) and the arguments
    // the view opens with (copied; none when empty).
    LevelPopupView(std::string viewType, CloseCallback closeCallback, ViewArgs datas = {})
        : viewType(std::move(viewType)), callback(std::move(closeCallback)), datas(std::move(datas)) {}
    // The same for a view class known here.
    template <typename T>
    static LevelPopupView Of(CloseCallback closeCallback, ViewArgs datas = {}) {
        return LevelPopupView(engine::TypeName<T>(), std::move(closeCallback), std::move(datas));
    }

    // Pauses the level manager's interstitial timer; for the level-success picture opens the
    // level-end backdrop first; then opens the view with `datas` and a close action that runs
    // `callback` with the continuation. When the view cannot be opened (the view manager names the
    // reason) the failure is logged and handled as an immediate close, except that the
    // continuation runs even without a callback: the queue never waits for a view that is not
    // there.
    void Show() const;

    // The class name of the view to open ("RateView").
    std::string viewType;
    // The close callback; empty when the view continues the queue itself.
    CloseCallback callback;
    // The arguments the view opens with, in order.
    ViewArgs datas;
};

}  // namespace ph::Map
