/*
 * Picks one language's text out of a record that holds them all, for both ILData and Multilingual.
 * The two records share a single switch and differ only in how they name their Chinese and
 * Japanese fields, so each Get passes those two in. GetData adds the current language, the
 * reversal of right-to-left texts and the English fallback on top of Get.
 */
#include "framework/localization/ILData.h"

#include "framework/localization/ILUtil.h"
#include "framework/localization/Multilingual.h"
#include "framework/localization/RightToLeft.h"

namespace ph {
namespace {

// One table of the language → field choice for both records.
template <typename R>
const std::string& FieldOf(const R& r, ILLanguage language, const std::string& chinese, const std::string& japanese) {
    // The result refers to a field of the record itself, so it is valid only as long as the record
    // lives. A new language needs a case here, or it falls through to English.
    switch (language) {
        case ILLanguage::English: return r.en;
        case ILLanguage::Chinese: return chinese;
        case ILLanguage::ChineseTW: return r.zh_TW;
        case ILLanguage::Japanese: return japanese;
        case ILLanguage::Korean: return r.ko;
        case ILLanguage::French: return r.fr;
        case ILLanguage::German: return r.de;
        case ILLanguage::Russian: return r.ru;
        case ILLanguage::Italian: return r.it;
        case ILLanguage::Portuguese: return r.pt;
        case ILLanguage::Spanish: return r.es;
        case ILLanguage::Dutch: return r.nl;
        case ILLanguage::Vietnamese: return r.vi;
        case ILLanguage::Turkish: return r.tr;
        case ILLanguage::Indonesian: return r.id;
        case ILLanguage::Polish: return r.pl;
        case ILLanguage::Malay: return r.ms;
        case ILLanguage::Thai: return r.th;
        case ILLanguage::Greek: return r.el;
        case ILLanguage::Arabic: return r.ar;
        case ILLanguage::Hebrew: return r.he;
        case ILLanguage::Swedish: return r.sv;
        case ILLanguage::Danish: return r.da;
        case ILLanguage::Norwegian: return r.no;
        case ILLanguage::Finnish: return r.fi;
        case ILLanguage::Icelandic: return r._is;
        case ILLanguage::Filipino: return r.fil;
    }
    return r.en;
}

}  // namespace

const std::string& ILData::Get(ILLanguage language) const { return FieldOf(*this, language, zh_CN, jp); }

const std::string& Multilingual::Get(ILLanguage language) const { return FieldOf(*this, language, zh, ja); }

std::string ILData::GetData() const {
    const ILLanguage language = ILUtil::CurrentLanguage();
    std::string text = Get(language);
    // Works on the copy, so the stored text keeps its order and repeated calls give the same
    // result.
    if (language == ILLanguage::Arabic || language == ILLanguage::Hebrew) text = RightToLeft::ReverseCharacter(text);
    // The fallback returns the English field itself, which has not been through the reversal.
    return text.empty() ? en : text;
}

std::string ILData::ToString() const {
    struct Lister {
        std::string out;
        void operator()(std::string_view name, const std::string& value) {
            out += out.empty() ? std::string() : std::string(", ");
            out += std::string(name) + ": " + value;
        }
    } lister;
    // Fields is not const because visitors may also write; the lister takes each value by const
    // reference, so the record stays unchanged.
    const_cast<ILData*>(this)->Fields(lister);
    return lister.out;
}

}  // namespace ph
