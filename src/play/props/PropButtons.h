#pragma once
// The two prop buttons: MagnifiersProp (the magnifier hint, on the HUDs) and HourglassesProp (the
// hourglass, on the challenge fail popup). Each reads its count from PlayerDataMgr; see PropBase.

#include "play/props/PropBase.h"

namespace ph {

class MagnifiersProp : public PropBase {
public:
    PropsType EPropsType() const override { return PropsType::Magnifier; }
    // PlayerDataMgr's MagnifierCount is 0 or less.
    bool CheckPropCount() override;
    // MagnifierCount in decimal.
    void RefreshPropCount() override;

    // Registers "MagnifiersProp" for object trees with PropBase's fields.
    static void Register();
};

class HourglassesProp : public PropBase {
public:
    PropsType EPropsType() const override { return PropsType::Hourglasses; }
    // PlayerDataMgr's TimerCount is 0 or less.
    bool CheckPropCount() override;
    // TimerCount in decimal.
    void RefreshPropCount() override;

    // Registers "HourglassesProp" for object trees with PropBase's fields.
    static void Register();
};

}  // namespace ph
