#pragma once
// One life star of the level HUD's star row: its gold picture shows while the life is left and is
// switched off when the life is lost (the grey star drawn under it then shows). StarTableScreen
// makes the stars from its template star and shows and hides them.
//
// A component on the star's object; the object tree owns the picture. Main thread only.

#include "engine/objects/Component.h"
#include "engine/ui/Image.h"

namespace engine {
class FieldVisitor;
}

namespace ph {

class Star : public engine::Component {
public:
    // The gold picture (set in the template).
    engine::Ref<engine::ui::Image> starImage;

    // The life is there: the gold picture on.
    void Show();
    // The life is lost: the gold picture off.
    void Close();
    bool IsShow() const { return isShow; }

    // The field list of object trees: starImage.
    static void BindFields(Star& star, engine::FieldVisitor& fields);

private:
    // Whether the life is shown.
    bool isShow = true;
};

}  // namespace ph
