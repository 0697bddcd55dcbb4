#pragma once
// The game language. The full localization layer (language choice from the device, translation
// lookup, language change events) builds on this class.

#include "framework/localization/ILLanguage.h"

namespace ph {

class ILUtil {
public:
    static ILLanguage CurrentLanguage() { return currentLanguage_; }
    static void SetCurrentLanguage(ILLanguage language) { currentLanguage_ = language; }

private:
    static inline ILLanguage currentLanguage_ = ILLanguage::English;
};

}  // namespace ph
