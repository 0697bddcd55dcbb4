#pragma once
// Base of the home popups (the queue of PopupWindowsMgr shows them): a view that asks the queue
// for the next popup when it closes (ShowNextView), and that knows whether it was opened by a
// caller with three values whose first is a bool (IsPopupShow).

#include "framework/views/PopupWindowsMgr.h"
#include "framework/views/ViewBase.h"

namespace ph {

class PopupWindowsBaseView : public ViewBase {
public:
    // Set by a show with exactly three values: the first read as a bool (another kind is logged and
    // ignored); cleared on close. The queue's shows pass no values, so it stays false for them.
    bool IsPopupShow = false;

    // Asks the queue for its next popup once this view has left the shown-view stack.
    void ShowNextView();

protected:
    void OnInitView() override {}
    void OnShow(const ViewArgs& datas) override;
    void OnClose() override { IsPopupShow = false; }
};

}  // namespace ph
