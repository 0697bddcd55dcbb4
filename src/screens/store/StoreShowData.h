#pragma once
// What the store popups read from their show data, and the texts they show for a prop. A value of
// the wrong type is logged (naming the view and the position) and read as absent.

#include <functional>
#include <string>

#include "framework/views/ViewTypes.h"

namespace engine {
class Text;
}

namespace ph::store_show_data {

// datas[index] as a prop id: an int or a PropsType; 0 when absent.
int PropsTypeArg(const ViewArgs& datas, std::size_t index, const std::string& view);
// datas[index] as an action (std::function<void()>); empty when absent.
std::function<void()> ActionArg(const ViewArgs& datas, std::size_t index, const std::string& view);
// Whether the id is a prop with a picture (coin, hint or hourglass).
bool IsProp(int propsType);
// The prop's name and description: "iap/magnifier" and "iap/item_store_desc" for the hint (90001),
// "hourglasses" and "hourglasses_desc" for the hourglass (90002); other ids leave both unchanged.
void SetPropTexts(int propsType, engine::Text* title, engine::Text* description);

}  // namespace ph::store_show_data
