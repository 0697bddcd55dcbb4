#include "framework/localization/ILData.h"

#include "framework/localization/ILUtil.h"

namespace ph {

const std::string& ILData::Get(ILLanguage language) const {
    switch (language) {
        case ILLanguage::English: return en;
        case ILLanguage::Chinese: return zh;
        case ILLanguage::ChineseTW: return zh_TW;
        case ILLanguage::Japanese: return ja;
        case ILLanguage::Korean: return ko;
        case ILLanguage::French: return fr;
        case ILLanguage::German: return de;
        case ILLanguage::Russian: return ru;
        case ILLanguage::Italian: return it;
        case ILLanguage::Portuguese: return pt;
        case ILLanguage::Spanish: return es;
        case ILLanguage::Dutch: return nl;
        case ILLanguage::Vietnamese: return vi;
        case ILLanguage::Turkish: return tr;
        case ILLanguage::Indonesian: return id;
        case ILLanguage::Polish: return pl;
        case ILLanguage::Malay: return ms;
        case ILLanguage::Thai: return th;
        case ILLanguage::Greek: return el;
        case ILLanguage::Arabic: return ar;
        case ILLanguage::Hebrew: return he;
        case ILLanguage::Swedish: return sv;
        case ILLanguage::Danish: return da;
        case ILLanguage::Norwegian: return no;
        case ILLanguage::Finnish: return fi;
        case ILLanguage::Icelandic: return _is;
        case ILLanguage::Filipino: return fil;
    }
    return en;
}

std::string ILData::GetData() const {
    const std::string& text = Get(ILUtil::CurrentLanguage());
    return text.empty() ? en : text;
}

}  // namespace ph
