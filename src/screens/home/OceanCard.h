#pragma once
// The card of the first find-it picture "ocean" on the find-it sub-page of the main tab: its
// thumbnail ("Thumbnail/ocean", through the picture's files, once they are on the device), its
// translated name and a play button that opens it as the first launch does (the loading overlay,
// the level's load, the find-it HUD; the home screen closes once the HUD is shown). The card hides
// itself when the picture is not in the find-it catalogue, and follows changes of language.
//
// A component of the shell's template, which owns the referenced parts.

#include <string>

#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace engine {
class FieldVisitor;
}

namespace ph {

class EventChangeLanguage;

class OceanCard : public engine::Component {
public:
    // The picture on the card, and the translation key of its play button.
    static constexpr const char* kCardLevelId = "ocean";
    static constexpr const char* kPlayKey = "home/play";

    // The card's texts in the current language, and its thumbnail once the picture's files have it.
    void Refresh();
    // Opens the card's picture (the play button): nothing when the picture is not in the find-it
    // catalogue; the loading overlay closes again, logged, when its files are not all on the device.
    void OnClickPlay();

    // Set in the template.
    // The card (hidden when the picture is not in the catalogue), its thumbnail, the picture's
    // name, the play button and its label.
    engine::Ref<engine::GameObject> _card;
    engine::Ref<engine::RawImage> _imgThumbnail;
    engine::Ref<engine::Text> _txtCardName;
    engine::Ref<engine::Button> _btnPlay;
    engine::Ref<engine::Text> _txtPlay;

    // The field list of object trees: the references above.
    static void BindFields(OceanCard& card, engine::FieldVisitor& fields);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnLanguageChange(const EventChangeLanguage& e);

    // Whether the card listens to changes of language.
    bool _listening = false;
};

}  // namespace ph
