#include "play/props/PropsItemWidget.h"

#include <string>
#include <utility>

#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldVisitor.h"
#include "engine/objects/GameObject.h"
#include "engine/tween/Tweens.h"
#include "framework/assets/GameAssetMgr.h"
#include "game/state/PropsType.h"

namespace ph {

void PropsItemWidget::InitPropsItem(int propsType, int num) {
    _propsType = propsType;
    _number = num;
    ShowNumber();
    engine::Ref<PropsItemWidget> self(this);
    GameAssetMgr::GetPropsSprite(static_cast<PropsType>(propsType), [self](engine::SpritePtr sprite) {
        if (!self || !sprite) return;
        if (engine::ui::Image* icon = self->_icon.get()) {
            icon->sprite = std::move(sprite);
            icon->SetNativeSize();
            icon->gameObject()->SetActive(true);
        }
        if (engine::Text* text = self->_num.get()) text->gameObject()->SetActive(true);
    });
}

void PropsItemWidget::NumChange(int targetValue, float duration, std::function<void()> callback) {
    engine::Ref<PropsItemWidget> self(this);
    engine::tween::Count(
        [self] { return self ? self->_number : 0; },
        [self](int value) {
            if (!self) return;
            self->_number = value;
            self->ShowNumber();
        },
        targetValue, duration, this)
        .OnComplete([callback = std::move(callback)] {
            if (callback) callback();
        });
}

void PropsItemWidget::ShowNumber() {
    if (engine::Text* text = _num.get()) text->text = "x" + std::to_string(_number);
}

void PropsItemWidget::BindFields(PropsItemWidget& widget, engine::FieldVisitor& fields) {
    fields.Ref("_icon", widget._icon);
    fields.Ref("_num", widget._num);
}

void PropsItemWidget::Register() {
    engine::ComponentRegistry::Instance().Register<PropsItemWidget>("PropsItemWidget", &PropsItemWidget::BindFields);
}

}  // namespace ph
