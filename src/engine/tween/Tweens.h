#pragma once
// The whole tween module: handles, sequences, the manager and every factory.

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/To.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenPath.h"
#include "engine/tween/UiTweens.h"
