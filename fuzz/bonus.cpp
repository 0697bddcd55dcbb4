// Grant texts "id,num" (rewards in remote configuration and level data) through BonusItem::Parse
// and the constructor that uses it.
// Rules checked: a refused text leaves the defaults; an accepted grant writes as JSON.

#include <string>

#include "FuzzSupport.h"
#include "framework/storage/SerializeTools.h"
#include "game/state/BonusItem.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Init("bonus");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    const std::optional<ph::BonusItem> parsed = ph::BonusItem::Parse(text);
    const ph::BonusItem made(text);
    if (parsed) {
        if (made.id != parsed->id || made.num != parsed->num)
            fuzz::Fail("the constructor reads what Parse reads");
        (void)ph::SerializeTools::JsonConvertObjToString(*parsed);
    } else if (made.id != ph::BonusItem().id || made.num != 0) {
        fuzz::Fail("a refused text leaves the defaults");
    }
    return 0;
}
