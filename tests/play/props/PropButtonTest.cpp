// The prop buttons: the plus badge with none, the count badge with some, a store exchange turning
// one into the other without a new InitPropPanel, the button's input switch, and a destroyed
// button no longer refreshing.

#include <gtest/gtest.h>

#include <string>

#include "engine/objects/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/EventMgr.h"
#include "game/state/PlayerDataMgr.h"
#include "play/props/PropButtons.h"
#include "support/EngineTest.h"

namespace {

using namespace ph;

// Counts the refreshes of a button (kept outside it, so a destroyed button can be checked).
template <typename Prop>
class CountingProp : public Prop {
public:
    // Optional: with null nothing is counted. The int must outlive the button, since a refresh
    // writes through this pointer.
    int* refreshes = nullptr;
    // Counts first and then runs the real refresh, so the button behaves as it would without the
    // counter.
    void RefreshPropPanel() override {
        if (refreshes != nullptr) ++*refreshes;
        Prop::RefreshPropPanel();
    }
};

class PropButtonTest : public test_support::EngineTest {
protected:
    // The player data is one shared instance that the tests write to, so it is reset after each
    // test to keep a stock from leaking into the next.
    ~PropButtonTest() override { PlayerDataMgr::Instance().ResetForTests(); }

    // A button with its icon, both badges and the count text.
    template <typename Prop>
    Prop* MakeButton(const std::string& name) {
        // Wires the fields by hand and leaves InitPropPanel to the test, which can set the stock
        // first. The count text sits under the count badge, so it hides along with it. The
        // returned pointer is valid until the button's object is destroyed.
        engine::RectTransform* rt = engine::RectTransform::Create(name);
        auto* prop = rt->gameObject()->AddComponent<Prop>();
        prop->propIcon = rt->gameObject()->AddComponent<engine::ui::Image>();
        prop->propBtn = rt->gameObject()->AddComponent<engine::Button>();
        prop->addIcon = engine::RectTransform::Create("Add", rt);
        prop->countIcon = engine::RectTransform::Create("Count", rt);
        engine::RectTransform* badge = prop->countIcon.get();
        prop->count = engine::RectTransform::Create("Text", badge)->gameObject()->AddComponent<engine::Text>();
        return prop;
    }
    // Reads the badge's own switch, whatever the state of its parents.
    static bool Shown(const engine::Ref<engine::RectTransform>& badge) { return badge->gameObject()->activeSelf(); }
};

// Exactly one badge shows at a time. A stock of zero or below gives the plus, so -1 looks the same
// as 0.
TEST_F(PropButtonTest, TheBadgesShowTheStock) {
    struct Case {
        PropsType type;
        int stock;
        bool plus;
        const char* text;  // the count badge's number when it shows
    };
    for (const Case c : {Case{PropsType::Magnifier, 0, true, ""}, Case{PropsType::Magnifier, 3, false, "3"},
                         Case{PropsType::Magnifier, -1, true, ""}, Case{PropsType::Hourglasses, 0, true, ""},
                         Case{PropsType::Hourglasses, 2, false, "2"}}) {
        // The other prop's stock is set to 7, a number no row expects, so a button reading the
        // wrong counter fails: it would show a 7 where the plus or another number is due.
        PlayerDataMgr::Instance().playerData.MagnifierCount = c.type == PropsType::Magnifier ? c.stock : 7;
        PlayerDataMgr::Instance().playerData.TimerCount = c.type == PropsType::Hourglasses ? c.stock : 7;
        // The cast gives both branches a common type, as the two button classes are otherwise
        // unrelated pointers to the conditional operator.
        PropBase* prop = c.type == PropsType::Magnifier ? static_cast<PropBase*>(MakeButton<MagnifiersProp>("M"))
                                                        : MakeButton<HourglassesProp>("H");
        EXPECT_EQ(prop->EPropsType(), c.type);
        prop->InitPropPanel();
        const std::string what = std::to_string(static_cast<int>(c.type)) + " x" + std::to_string(c.stock);
        EXPECT_EQ(Shown(prop->addIcon), c.plus) << what;
        EXPECT_EQ(Shown(prop->countIcon), !c.plus) << what;
        // The text is compared only while its badge shows; rows with the plus say nothing about
        // it.
        if (!c.plus) EXPECT_EQ(prop->count->text, c.text) << what;
        engine::Destroy(prop->gameObject());
        Frames(1);
    }
}

TEST_F(PropButtonTest, AnExchangeTurnsThePlusIntoTheCountAndTheButtonSwitchesInput) {
    PlayerDataMgr::Instance().playerData.MagnifierCount = 0;
    auto* prop = MakeButton<MagnifiersProp>("M");
    prop->InitPropPanel();
    prop->InitPropPanel();  // a HUD shown again subscribes once only
    // Stops the test here if the plus is not up, since the switch checked below would then prove
    // nothing.
    ASSERT_TRUE(Shown(prop->addIcon));

    // The stock must change before the event is raised, because the refresh reads it during Raise.
    // No frame is stepped before the checks, so the refresh has to happen within that call.
    PlayerDataMgr::Instance().playerData.MagnifierCount = 5;
    EventMgr::Instance().Raise(ExchangePropsEvent(PropsType::Magnifier));
    EXPECT_FALSE(Shown(prop->addIcon));
    EXPECT_TRUE(Shown(prop->countIcon));
    EXPECT_EQ(prop->count->text, "5");

    // The argument is the resulting input state: false makes the button ignore input and true lets
    // it react again.
    prop->SetDisablePropButton(false);
    EXPECT_FALSE(prop->propBtn->interactable());
    prop->SetDisablePropButton(true);
    EXPECT_TRUE(prop->propBtn->interactable());
}

TEST_F(PropButtonTest, ADestroyedButtonNoLongerRefreshes) {
    int gone = 0;
    int kept = 0;
    auto* destroyed = MakeButton<CountingProp<MagnifiersProp>>("Gone");
    destroyed->refreshes = &gone;
    auto* alive = MakeButton<CountingProp<HourglassesProp>>("Kept");
    alive->refreshes = &kept;
    destroyed->InitPropPanel();
    alive->InitPropPanel();
    engine::Destroy(destroyed->gameObject());
    // The destruction gets a frame to complete before the event is raised.
    Frames(1);
    EventMgr::Instance().Raise(ExchangePropsEvent(PropsType::Magnifier));
    EXPECT_EQ(gone, 1) << "only the refresh of InitPropPanel";
    // One refresh from InitPropPanel and one from the event. The event names the magnifier while
    // this is the hourglass button, so a button refreshes on an exchange of another prop too.
    EXPECT_EQ(kept, 2);
}

}  // namespace
