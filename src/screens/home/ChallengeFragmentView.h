#pragma once
// The challenge tab of the home shell. Its energy bar and theme cards come with the challenge
// screens; until then the page shows a drawn "coming soon" panel. Showing it reports the screen
// "challenge"/"ChallengeView" and clears the challenge red dot, stored and on the shell's tab.
//
// A component of the shell's template, which owns the panel.

#include <string>

#include "framework/views/ViewFragment.h"

namespace engine {
class FieldVisitor;
}

namespace ph {

class ChallengeFragmentView : public ViewFragment {
public:
    void OnInitView(ViewBase* parentView) override;
    void OnShow() override;
    void OnClose() override {}
    void SetCurrentScreen() override;

    // The field list of object trees: none of its own yet.
    static void BindFields(ChallengeFragmentView& view, engine::FieldVisitor& fields);

private:
    // The analytics class and screen names.
    std::string className = "ChallengeView";
    std::string screenName = "challenge";
};

}  // namespace ph
