#pragma once
// The lives star row of the level HUD. When the lives feature is on ("max_lives" not 0, read once
// per run through the game root's lives switch) the row holds "max_lives" stars; every miss in a
// find-it level takes the rightmost one still shown, and the miss that takes the last one (or any
// miss when "max_lives" is negative: no stars at all) opens the out-of-lives popup. Each show of a
// HUD with the row fills it again (ResetStar); the rewarded ad of the popup does too (MaxStar).
// With the feature off the row stays empty and every operation does nothing.
//
//     if (StarTableScreen* stars = StarTableScreen::Instance()) stars->SubtractStar(1);
//
// Instance() is the one row alive, filled on the first access once the cloud backend is up (before,
// the row stays empty and off, and a later access fills it); with none alive it logs the
// console error "StarTableScreen没有实例" and gives null. The row is forgotten when it is
// destroyed, so Instance() never hands out a destroyed row.
//
// A component of a HUD's template: starBooth holds the stars, starOriginal is the (inactive)
// template star they are copied from. The stars are children of starBooth, owned by the object
// tree. Main thread only.

#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/Transform.h"
#include "play/feedback/Star.h"

namespace engine {
class FieldVisitor;
}

namespace ph {

class StarTableScreen : public engine::Component {
public:
    // The row alive, filled on the first access with the cloud backend up; null, with the console
    // error, when none is.
    static StarTableScreen* Instance();

    // Set in the template: the parent of the stars, and the star they are copied from.
    engine::Ref<engine::Transform> starBooth;
    engine::Ref<Star> starOriginal;
    // The stars made in this run, left to right.
    std::vector<engine::Ref<Star>> stars;
    // Index of the last star still shown; -1 when none is.
    int starIndex = -1;
    // The row has been filled.
    bool init = false;
    // The lives feature is on; every operation below does nothing while it is off.
    bool isOpenThisFunction = false;

    // Reads the lives switch; when on, makes "max_lives" stars (logged) and shows them all.
    void InitStarCount();
    // Shows every star; starIndex the last.
    void ResetStar();
    // Shows up to `count` hidden stars after starIndex, one at a time; never past the last star.
    void AddStar(int count);
    // Hides `count` stars from the right (while any is shown); then, with none shown, OnStarUseUp.
    void SubtractStar(int count);
    // Opens the out-of-lives popup.
    void OnStarUseUp();
    // All stars back (ResetStar).
    void MaxStar();

    // How many stars are shown.
    int ShownCount() const;

    // The field list of object trees: starBooth, starOriginal.
    static void BindFields(StarTableScreen& row, engine::FieldVisitor& fields);
    // Registers "StarTableScreen" and "Star" with their field lists; safe to call again.
    static void Register();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The one row alive; null when none is.
    static inline StarTableScreen* instance = nullptr;
};

}  // namespace ph
