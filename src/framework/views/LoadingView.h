#pragma once
// The full-screen loading overlay: a dark background, a label and a spinner over a curtain
// animation. Shown with ViewMgr::ShowView<LoadingView>() while a level opens: the curtain plays
// "close". CloseLoading() hides the label, spinner and background and plays "open"; the overlay
// closes itself when that animation completes. The back key never dismisses it.

#include <string>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/RotateSelf.h"
#include "framework/views/ViewBase.h"

namespace engine {
class FieldVisitor;
}

namespace ph {

class LoadingView : public ViewBase {
public:
    static ViewAttribute GetViewAttribute();

    std::string ClassName() const override { return "LoadingView"; }
    std::string ViewName() const override { return "loading"; }
    EViewLayer ViewLayer() const override { return EViewLayer::TipLayer; }
    EViewShow ViewShow() const override { return EViewShow::None; }
    EViewClose ViewClose() const override { return EViewClose::None; }
    void Back() override {}

    static constexpr const char* kCloseAnimation = "close";
    static constexpr const char* kOpenAnimation = "open";
    static constexpr const char* kLabelKey = "loading";

    // Hides the label, spinner and background and plays "open"; closes the overlay once it completes.
    void CloseLoading();

    // Set in the template.
    engine::Ref<engine::Text> text;
    engine::Ref<engine::ui::Image> image;
    engine::Ref<engine::ui::Image> bgImage;
    engine::Ref<RotateSelf> rotateSelf;
    engine::Ref<engine::SkeletonAnimation> skeletonGraphic;

    // The field list of object trees: text, image, bgImage, rotateSelf, skeletonGraphic.
    static void BindFields(LoadingView& view, engine::FieldVisitor& fields);

protected:
    void OnShow(const ViewArgs& datas) override;

private:
    void SetCover(bool on);
};

}  // namespace ph
