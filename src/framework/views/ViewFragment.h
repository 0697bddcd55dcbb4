#pragma once
// A tab page inside a screen view, and a sub-page of a tab for one level type.

#include "engine/objects/Component.h"
#include "engine/ui/RectTransform.h"
#include "framework/views/ViewBase.h"
#include "game/content/ELevelType.h"

namespace ph {

class ViewFragment : public engine::Component {
public:
    // Stores the parent; takes its own rectangle if none is set; under the home screen it takes
    // the home screen's width (its height unchanged).
    virtual void OnInitView(ViewBase* viewBase);
    virtual void OnShow() {}
    virtual void OnClose() {}
    virtual void OnFragmentUpdate() {}
    // Reports the tab's analytics screen.
    virtual void SetCurrentScreen() = 0;

    ViewBase* parentView() const { return _parentView.get(); }

protected:
    engine::Ref<ViewBase> _parentView;
    engine::Ref<engine::RectTransform> _rectFragment;
};

class ViewFragmentChild : public engine::Component {
public:
    bool IsShowing = false;

    // Stores the level type and sets its own rectangle's size.
    virtual void InitView(ELevelType levelType, engine::Vector2 sizeDelta);
    virtual void ShowView() { IsShowing = true; }
    virtual void CloseView() { IsShowing = false; }
    virtual void RefreshView() {}
    virtual void UpdateView() {}

protected:
    ELevelType _levelType = ELevelType::Find_It;
};

}  // namespace ph
