#pragma once
// The sub-pages of the home tab's other galleries (pairs and times): no behaviour beyond the
// base's; they exist so their templates can name them.

#include "framework/views/ViewFragment.h"

namespace ph {

class PairsViewFragmentChild : public ViewFragmentChild {};

class TimesViewFragmentChild : public ViewFragmentChild {};

}  // namespace ph
