#pragma once
// Why the view manager could not open a view it was asked to show: the class is not registered,
// its template is missing, or the template is broken (no instance could be made from it, or the
// view failed to initialise). Handed to the caller of a show that asked to be told, so that a queue
// of popups can go on without the view; the manager has logged the error already.

#include <functional>
#include <string>

namespace ph {

struct ViewShowFailure {
    enum class Reason { ClassNotRegistered, TemplateMissing, TemplateBroken };

    // What went wrong.
    Reason reason = Reason::ClassNotRegistered;
    // The view class asked for (its registered name; the type's name when it is not registered).
    std::string className;
    // The template's key; empty when the class is not registered.
    std::string templateKey;

    // One line naming the class and the template: "RateView: template Views/RateView is missing".
    std::string Describe() const {
        switch (reason) {
            case Reason::ClassNotRegistered:
                return className + ": no view class is registered under this name";
            case Reason::TemplateMissing:
                return className + ": template " + templateKey + " is missing";
            case Reason::TemplateBroken:
                return className + ": template " + templateKey + " is broken";
        }
        return className;
    }
};

// Told once when a show did not open its view.
using ViewShowFailed = std::function<void(const ViewShowFailure&)>;

}  // namespace ph
