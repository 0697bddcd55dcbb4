/*
 * Turns the overlay's parts on and off around two animations that share track 0. OnShow refreshes
 * the label and switches back on what an earlier CloseLoading hid, since a view object may be
 * shown again. CloseLoading ends in CloseSelf on each path, at once or from the animation's
 * completion.
 */
#include "framework/views/LoadingView.h"

#include "engine/data/FieldVisitor.h"
#include "framework/localization/ILUtil.h"
#include "framework/views/ViewRegistry.h"

namespace ph {

ViewAttribute LoadingView::GetViewAttribute() {
    return ViewAttributeOf("LoadingView");
}

void LoadingView::SetCover(bool on) {
    if (rotateSelf) rotateSelf->SetIsRotate(on);
    if (text) text->SetEnabled(on);
    if (image) image->SetEnabled(on);
    if (bgImage) bgImage->SetEnabled(on);
}

void LoadingView::OnShow(const ViewArgs& /*datas*/) {
    if (text) {
        text->text = ILUtil::Translate(kLabelKey);
        text->rightToLeftPrepared = ILUtil::CurrentIsRTLLanguage();
    }
    SetCover(true);
    if (skeletonGraphic) skeletonGraphic->state.SetAnimation(0, kCloseAnimation, false);
}

void LoadingView::CloseLoading() {
    SetCover(false);
    if (!skeletonGraphic) {
        CloseSelf();
        return;
    }
    engine::AnimationState::Entry entry = skeletonGraphic->state.SetAnimation(0, kOpenAnimation, false);
    // Without an entry there is no completion to wait for, so the overlay closes here instead of
    // staying up.
    if (!entry) {
        CloseSelf();
        return;
    }
    // The callback runs later, so it holds a Ref it can test rather than a bare this.
    engine::Ref<LoadingView> self(this);
    entry->Complete += [self](engine::TrackEntry&) {
        if (self) self->CloseSelf();
    };
}

void LoadingView::BindFields(LoadingView& view, engine::FieldVisitor& fields) {
    fields.Ref("text", view.text);
    fields.Ref("image", view.image);
    fields.Ref("bgImage", view.bgImage);
    fields.Ref("rotateSelf", view.rotateSelf);
    fields.Ref("skeletonGraphic", view.skeletonGraphic);
}

}  // namespace ph
