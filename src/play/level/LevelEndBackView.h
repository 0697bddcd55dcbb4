#pragma once
// The backdrop behind the popups that close a level: a dimmed screen over the passed picture. The
// in-level popup queue opens it before the level-complete popup (NewPictureView), which closes it
// by class when it goes on or home.
//
// Placeholder until the level-end effects exist: it is only the dimmed full-screen backdrop; the
// confetti come with the view that replaces this class behind the same names.
//
// No class or screen name of its own (never reported as a screen), pop-up layer, no animations,
// the back key does nothing. Pre-loaded at start-up; the view manager owns the instance and the
// template "Views/LevelEndBackView" its children.

#include <string>

#include "framework/views/ViewBase.h"

namespace ph {

class LevelEndBackView : public ViewBase {
public:
    static ViewAttribute GetViewAttribute();

    std::string ClassName() const override { return {}; }
    std::string ViewName() const override { return {}; }
    EViewLayer ViewLayer() const override { return EViewLayer::PopLayer; }
    EViewShow ViewShow() const override { return EViewShow::None; }
    EViewClose ViewClose() const override { return EViewClose::None; }
    // Its callers close it; the back key does not.
    void Back() override {}
    void SetCurrentScreen() override {}

    // Registers the component type "LevelEndBackView" and the view class; safe to call again.
    static void Register();
};

}  // namespace ph
