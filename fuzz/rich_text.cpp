// Player-facing texts as translations and remote configuration hand them over: colour tags
// (RichText), the right-to-left preparation (engine::RightToLeftText and the framework's
// RightToLeft), numbered placeholders (FormatText), and a UI Text laying the text out with the
// game's font, as given and as a prepared right-to-left text.
// Rules checked, for texts that are valid UTF-8: the preparation undoes itself, reversing twice
// gives the text back, and a Text shows a prepared text as the text it was prepared from.

#include <string>

#include "FuzzSupport.h"
#include "engine/objects/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/RightToLeftText.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "framework/core/TextFormat.h"
#include "framework/localization/RightToLeft.h"

namespace {

// The runtime and the Text every input is shown in.
struct Stage {
    engine::Runtime runtime;
    engine::Text* text = nullptr;
};

Stage& TheStage() {
    static Stage* stage = [] {
        auto* s = new Stage;
        engine::RectTransform* rt = engine::RectTransform::Create("Label");
        rt->SetSizeDelta({400, 200});
        s->text = rt->gameObject()->AddComponent<engine::Text>();
        s->text->fontSize = 24;
        return s;
    }();
    return *stage;
}

// Whether every code point of the text is a whole UTF-8 sequence (the splitter's view).
bool WholeSequences(std::string_view text) {
    for (std::string_view point : engine::Utf8::Split(text)) {
        if (point.size() == 1 && static_cast<unsigned char>(point[0]) >= 0x80) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Init("rich_text");
    (void)TheStage();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Text(data, size);

    (void)engine::RichText::Parse(text, {1, 1, 1, 1});
    const std::string stripped = engine::RichText::StripTags(text);
    if (stripped.size() > text.size()) fuzz::Fail("removing tags never lengthens a text");

    const std::string prepared = ph::RightToLeft::PrepareForDisplay(text);
    const std::string reversed = ph::RightToLeft::ReverseCharacter(text);
    if (prepared.size() != text.size() || reversed.size() != text.size())
        fuzz::Fail("the preparation keeps every byte");
    const bool whole = WholeSequences(text);
    if (whole) {
        if (engine::RightToLeftText::RestoreLogical(prepared) != text)
            fuzz::Fail("the preparation undoes itself");
        if (ph::RightToLeft::ReverseCharacter(reversed) != text)
            fuzz::Fail("reversing twice gives the text back");
    }

    (void)ph::FormatText(text, 42, -7, 3.25, "words", 18446744073709551615ull);

    Stage& stage = TheStage();
    engine::Text& label = *stage.text;
    label.text = std::string(text);
    label.rightToLeftPrepared = false;
    label.supportRichText = true;
    (void)label.preferredWidth();
    (void)label.preferredHeight();
    const std::string shown = label.displayedText();
    (void)label.layout();

    label.text = prepared;
    label.rightToLeftPrepared = true;
    (void)label.layout();
    if (whole && label.displayedText() != shown)
        fuzz::Fail("a prepared text shows as the text it was prepared from");
    return 0;
}
