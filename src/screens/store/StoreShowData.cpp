/*
 * Reads loosely typed show data by position and picks the texts for a prop. Both readers treat an
 * index past the end as absent without logging, and log a value of the wrong type before returning
 * the same fallback, so callers need no error path.
 */
#include "screens/store/StoreShowData.h"

#include <any>

#include "engine/ui/Text.h"
#include "framework/core/GameLog.h"
#include "framework/localization/ILUtil.h"
#include "game/state/PropsType.h"

namespace ph::store_show_data {
namespace {

void Translate(engine::Text* text, const char* key) {
    if (text == nullptr) return;
    text->text = ILUtil::Translate(key);
    text->rightToLeftPrepared = ILUtil::CurrentIsRTLLanguage();
}

void Wrong(const std::string& view, std::size_t index, const char* expected) {
    GameLog::LogError(view + ": show data " + std::to_string(index) + " is not " + expected + "; read as absent");
}

}  // namespace

int PropsTypeArg(const ViewArgs& datas, std::size_t index, const std::string& view) {
    if (index >= datas.size()) return 0;
    // The pointer form of any_cast gives null on a mismatch instead of throwing, and it matches
    // exact types: a long would be refused.
    if (const int* i = std::any_cast<int>(&datas[index])) return *i;
    if (const PropsType* p = std::any_cast<PropsType>(&datas[index])) return static_cast<int>(*p);
    Wrong(view, index, "a prop id");
    return 0;
}

std::function<void()> ActionArg(const ViewArgs& datas, std::size_t index, const std::string& view) {
    // An empty std::any is silently absent here, whereas PropsTypeArg logs it. A bare lambda is
    // refused too; it must be wrapped in std::function<void()>.
    if (index >= datas.size() || !datas[index].has_value()) return nullptr;
    if (const auto* f = std::any_cast<std::function<void()>>(&datas[index])) return *f;
    Wrong(view, index, "an action");
    return nullptr;
}

bool IsProp(int propsType) {
    return propsType == static_cast<int>(PropsType::Coin) || propsType == static_cast<int>(PropsType::Magnifier) ||
           propsType == static_cast<int>(PropsType::Hourglasses);
}

// Coin passes IsProp but has no texts here.
void SetPropTexts(int propsType, engine::Text* title, engine::Text* description) {
    if (propsType == static_cast<int>(PropsType::Magnifier)) {
        Translate(title, "iap/magnifier");
        Translate(description, "iap/item_store_desc");
    } else if (propsType == static_cast<int>(PropsType::Hourglasses)) {
        Translate(title, "hourglasses");
        Translate(description, "hourglasses_desc");
    }
}

}  // namespace ph::store_show_data
