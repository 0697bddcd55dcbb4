#pragma once
// A label of a template that shows the translation of a key, in the current language, from the
// moment it wakes and at every change of language (right-to-left texts prepared for display).
//
// A component next to the Text it fills; the template owns both.

#include <string>

#include "engine/objects/Component.h"

namespace engine {
class FieldVisitor;
}

namespace ph {

class EventChangeLanguage;

class TranslatedText : public engine::Component {
public:
    // The translation key.
    std::string key;

    // Writes the translation into the Text of this object.
    void Refresh();

    // The field list of object trees: key.
    static void BindFields(TranslatedText& text, engine::FieldVisitor& fields);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnLanguageChange(const EventChangeLanguage& e);

    // Whether the label listens to changes of language.
    bool _listening = false;
};

}  // namespace ph
