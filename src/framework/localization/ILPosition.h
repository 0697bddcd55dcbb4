#pragma once
// Moves a user-interface element to a position set per language, now and at every language change.

#include <array>

#include "engine/core/Math.h"
#include "engine/objects/Component.h"
#include "framework/core/events/EventChangeLanguage.h"
#include "framework/localization/ILLanguage.h"

namespace engine {
class FieldVisitor;
}  // namespace engine

namespace ph {

class ILPosition : public engine::Component {
public:
    // The anchored position of each language, in ILLanguage order.
    std::array<engine::Vector2, 27> positions{};

    engine::Vector2& PositionOf(ILLanguage language);
    // Reads or writes the fields "English" … "Filipino".
    static void BindFields(ILPosition& position, engine::FieldVisitor& fields);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Apply();
    void OnLanguageChanged(const EventChangeLanguage&) { Apply(); }
};

}  // namespace ph
