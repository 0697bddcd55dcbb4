/*
 * Writes the translation of key into the Text on the same object, on waking and again on each
 * change of language.
 */
#include "screens/home/TranslatedText.h"

#include "engine/data/FieldVisitor.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/core/EventMgr.h"
#include "framework/core/events/EventChangeLanguage.h"
#include "framework/localization/ILUtil.h"

namespace ph {

void TranslatedText::Awake() {
    EventMgr::Instance().AddListener<EventChangeLanguage>({this, &TranslatedText::OnLanguageChange});
    _listening = true;
    Refresh();
}

void TranslatedText::Refresh() {
    engine::Text* text = gameObject()->GetComponent<engine::Text>();
    // Without a Text or a key the label keeps the text it has.
    if (text == nullptr || key.empty()) return;
    text->text = ILUtil::Translate(key);
    text->rightToLeftPrepared = ILUtil::CurrentIsRTLLanguage();
}

void TranslatedText::OnLanguageChange(const EventChangeLanguage& /*e*/) { Refresh(); }

void TranslatedText::OnDestroy() {
    // Object and method must be the same pair that Awake registered; the flag skips the removal
    // when Awake never ran.
    if (_listening) EventMgr::Instance().RemoveListener<EventChangeLanguage>({this, &TranslatedText::OnLanguageChange});
    _listening = false;
}

void TranslatedText::BindFields(TranslatedText& text, engine::FieldVisitor& fields) { fields.Field("key", text.key); }

}  // namespace ph
