#include "engine/objects/Component.h"

#include "engine/core/Console.h"
#include "engine/objects/Routine.h"
#include "engine/objects/Runtime.h"
#include "engine/objects/Transform.h"

namespace engine {

Transform* Component::transform() const { return gameObject_->transform(); }

const std::string& Component::name() const { return gameObject_->name(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Runtime::Current().lifecycle().OnEnabledChanged(this);
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    if (!gameObject_->activeInHierarchy() || destroying_) {
        // An inactive host cannot run routines: the routine is dropped unstarted.
        Console::LogError("A routine could not be started because " + name() + " is inactive.");
        return {};
    }
    return Runtime::Current().routines().Start(this, std::move(routine));
}

void Component::StopCoroutine(const RoutineHandle& handle) { Runtime::Current().routines().Stop(handle); }

void Component::StopAllCoroutines() { Runtime::Current().routines().StopAllOf(this); }

}  // namespace engine
