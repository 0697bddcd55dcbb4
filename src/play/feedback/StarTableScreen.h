#pragma once
// The lives star row of the level HUD. Instance() is the row of the loaded scenes, or none with
// the console error "StarTableScreen没有实例"; a miss in a find-it level takes one star from it.
//
//     if (StarTableScreen* stars = StarTableScreen::Instance()) stars->SubtractStar(1);
//
// Placeholder for the lives: the row's stars, their count from "max_lives", the out-of-lives
// flow and the refill come with the lives feature, which replaces this class behind the same
// names. Until then no HUD has a row, so no star is taken; this one only counts what it is asked
// to take.
//
// A component of a HUD; found in the loaded scenes on each call. Main thread only.

#include "engine/objects/Component.h"

namespace ph {

class StarTableScreen : public engine::Component {
public:
    // The row of the loaded scenes; null, with the console error, when there is none.
    static StarTableScreen* Instance();

    // Takes `count` stars (counted only, until the lives exist).
    void SubtractStar(int count) { subtracted_ += count; }
    // Stars taken so far.
    int Subtracted() const { return subtracted_; }

private:
    // Stars asked to be taken so far.
    int subtracted_ = 0;
};

}  // namespace ph
