#pragma once
// The list of view classes.

#include <string>

#include "framework/views/ViewTypes.h"

namespace ph {

// The declaration of a view class from the game's table of views ("Views/<class>" when absent).
ViewAttribute ViewAttributeOf(const std::string& className);
// Registers every view class with the view manager. Safe to call more than once.
void RegisterViews();

}  // namespace ph
