#pragma once
// The main tab of the home shell: two sub-pages side by side in a horizontal scroll view, the
// find-it and the match gallery of pictures, switched by two toggles with labels (white when
// selected, grey otherwise); a red dot on the match toggle tells of a new match picture and is
// cleared, for good, when the match sub-page opens. It reports the analytics screen of the
// sub-page shown ("main"/"MainView" or "match"/"MatchView").
//
// A component of the shell's template, which owns the sub-pages and the toggles; the sub-pages are
// LevelGalleryViewFragmentChild components, made ready here (InitView with their level type and
// the page's size) when the shell is made.

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/views/ViewFragment.h"

namespace engine {
class FieldVisitor;
}

namespace ph {

class MainFragmentView : public ViewFragment {
public:
    void OnInitView(ViewBase* parentView) override;
    // Reports the screen, shows the current sub-page and the match red dot as stored.
    void OnShow() override;
    // The sub-pages stay as they are.
    void OnClose() override {}
    void SetCurrentScreen() override;

    // The toggles' handlers.
    void ShowFirstView_Findit(bool isOn);
    void ShowSecondView_MatchMode(bool isOn);
    // Scrolls the sub-pages to `value` (0 find-it, 1 match) over half a second, a running scroll
    // killed first; shows `child` when `invokeShow`.
    void ShowThisView(ViewFragmentChild* child, float value, bool invokeShow);
    void SetMatchRedPointActive(bool active);
    void SetAnalyticsMainView();
    void SetAnalyticsMatchView();

    ViewFragmentChild* CurrentChild() const { return curViewFragmentChild.get(); }

    static constexpr float kScrollTime = 0.5f;

    // Set in the template.
    // The toggles of the find-it and match sub-pages and their labels.
    engine::Ref<engine::Toggle> first, second;
    engine::Ref<engine::Text> firstText, secondText;
    // Holds the two sub-pages.
    engine::Ref<engine::ScrollRect> scrollRect;
    // The sub-pages.
    engine::Ref<ViewFragmentChild> firstView_FindIt, secondView_MatchMode;
    // The red dot on the match toggle.
    engine::Ref<engine::RectTransform> redMatch;

    // The field list of object trees: the references above.
    static void BindFields(MainFragmentView& view, engine::FieldVisitor& fields);

private:
    // The sub-page now shown.
    engine::Ref<ViewFragmentChild> curViewFragmentChild;
    // The unselected label colour ("#999999"); the selected label is white.
    engine::Color color{0.6f, 0.6f, 0.6f, 1};
};

}  // namespace ph
