// The prop icons as the player sees them: the buttons and the pooled reward widget get the shipped
// "Props/hint" and "Props/hourglass" sprites through the asset manager (the same sprite the
// manager keeps), the widget sized to the icon; a catalogue without the icon is reported once and
// leaves the button's icon empty.

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/content/Addressables.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/assets/GameAssetMgr.h"
#include "game/state/GameDefine.h"
#include "game/state/PlayerDataMgr.h"
#include "game/state/PooledTemplates.h"
#include "play/props/PropButtons.h"
#include "play/props/PropsItemWidget.h"
#include "play/props/PropsTrailWidget.h"
#include "support/EngineTest.h"
#include "support/ContentFiles.h"

namespace {

using namespace ph;

// Each test builds its own bare prop button through MakeButton. Only the player data has to be
// cleaned up by hand.
class PropIconTest : public test_support::EngineTest {
protected:
    // Both widget types are registered before a test body runs, because the first test spawns a
    // PropsItemWidget from the common pool.
    PropIconTest() {
        PropsItemWidget::Register();
        PropsTrailWidget::Register();
    }
    // PlayerDataMgr is a singleton and outlives the fixture, so its data is reset here, or the
    // next test would start with this one's counts.
    ~PropIconTest() override { PlayerDataMgr::Instance().ResetForTests(); }

    // Builds the smallest button that InitPropPanel can work on: image, button and prop share one
    // object, and the badges and the count text stay unassigned. The caller must still call
    // InitPropPanel, after the two fields are set.
    template <typename Prop>
    Prop* MakeButton() {
        engine::RectTransform* rt = engine::RectTransform::Create("Prop");
        auto* prop = rt->gameObject()->AddComponent<Prop>();
        prop->propIcon = rt->gameObject()->AddComponent<engine::ui::Image>();
        prop->propBtn = rt->gameObject()->AddComponent<engine::Button>();
        return prop;
    }
};

TEST_F(PropIconTest, ButtonsAndTheRewardWidgetShowTheShippedIcons) {
    struct Case {
        PropsType type;
        const char* address;
        const char* name;
    };
    for (const Case c : {Case{PropsType::Magnifier, "Props/hint", "hint"},
                         Case{PropsType::Hourglasses, "Props/hourglass", "hourglass"}}) {
        // The two branches have different pointer types, so one is cast to PropBase* and the other
        // converts to it.
        PropBase* prop = c.type == PropsType::Magnifier ? static_cast<PropBase*>(MakeButton<MagnifiersProp>())
                                                        : MakeButton<HourglassesProp>();
        prop->InitPropPanel();
        // The sprite may arrive some frames after InitPropPanel, so frames run until it is there.
        // ASSERT stops the test otherwise, since the next lines dereference the sprite.
        ASSERT_TRUE(RunUntil([&] { return prop->propIcon->sprite != nullptr; })) << c.name;
        EXPECT_EQ(prop->propIcon->sprite->name, c.name);
        EXPECT_EQ(prop->propIcon->sprite, GameAssetMgr::GetAddressAsset<engine::Sprite>(c.address))
            << "the manager's sprite, not a copy";

        auto* widget = PooledTemplates::Spawn<PropsItemWidget>(GameDefine::CommonPool(), "PropsItemWidget", nullptr);
        ASSERT_NE(widget, nullptr);
        // A 10 x 10 start size makes sure that the native size checked below was set by
        // InitPropsItem and not left over from the template.
        widget->_icon->rectTransform()->SetSizeDelta({10, 10});
        widget->InitPropsItem(static_cast<int>(c.type), 3);
        // The number is checked before any frame runs: a count of 3 reads "x3" at once, without
        // waiting for the icon.
        EXPECT_EQ(widget->_num->text, "x3");
        // The icon's object turning active is the sign that its sprite is in, so the sprite and
        // the size are read only after this.
        ASSERT_TRUE(RunUntil([&] { return widget->_icon->gameObject()->activeSelf(); })) << c.name;
        EXPECT_EQ(widget->_icon->sprite, prop->propIcon->sprite);
        const engine::Vector2 size = widget->_icon->rectTransform()->size();
        EXPECT_FLOAT_EQ(size.x, prop->propIcon->sprite->rect.width) << "the icon's native size";
        EXPECT_FLOAT_EQ(size.y, prop->propIcon->sprite->rect.height);
        EXPECT_TRUE(widget->_num->gameObject()->activeSelf());
    }
}

TEST_F(PropIconTest, ACatalogueWithoutTheIconIsReportedAndLeavesTheIconEmpty) {
    const auto content = dataDir.path() / "content";
    // The catalogue is valid JSON with no entries, so loading it succeeds and only the later
    // lookup of "Props/hint" fails.
    test_support::WriteTextFile(content / "catalog.json", R"({"entries": []})");
    ASSERT_TRUE(engine::Addressables::LoadContentCatalog(content / "catalog.json"));
    // The expected errors are announced before InitPropPanel, the call that sets them off.
    console.ExpectError("No asset at the address Props/hint");
    console.ExpectError(">  [GameAssetMgr]::Addressable from Props/hint Load Sprite Asset Fail");
    console.ExpectError("ItemStoreConfig的FreeProduct中Magnifier未配置");
    auto* prop = MakeButton<MagnifiersProp>();
    prop->InitPropPanel();
    // A null sprite is also the starting state, so there is nothing to wait for; ten frames give a
    // late load the time to show up.
    Frames(10);
    EXPECT_EQ(prop->propIcon->sprite, nullptr);
}

}  // namespace
