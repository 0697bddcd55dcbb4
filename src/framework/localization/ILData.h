#pragma once
// Texts of level content in every language (item names of a picture): one field per language,
// keyed by the short codes "en" … "fil" ("zh_CN" and "jp" for Chinese and Japanese, "_is" for
// Icelandic). GetData gives the current language's text, English when empty; Arabic and Hebrew
// texts are stored left to right and come back reversed, code point by code point.

#include <string>

#include "framework/localization/ILLanguage.h"

namespace ph {

struct ILData {
    std::string en, fr, jp, ko, pt, es, de, ru, it, zh_CN, zh_TW, nl, vi, tr, id, pl, ms, th, el, ar, he, sv, da, no,
        fi, _is, fil;

    // The text of a language (any value outside the 27 gives English).
    const std::string& Get(ILLanguage language) const;
    // The current game language's text; English when that is empty.
    std::string GetData() const;
    // "en: …, fr: …, jp: …" with every field in order.
    std::string ToString() const;

    template <typename V>
    void Fields(V& v) {
        v("en", en);
        v("fr", fr);
        v("jp", jp);
        v("ko", ko);
        v("pt", pt);
        v("es", es);
        v("de", de);
        v("ru", ru);
        v("it", it);
        v("zh_CN", zh_CN);
        v("zh_TW", zh_TW);
        v("nl", nl);
        v("vi", vi);
        v("tr", tr);
        v("id", id);
        v("pl", pl);
        v("ms", ms);
        v("th", th);
        v("el", el);
        v("ar", ar);
        v("he", he);
        v("sv", sv);
        v("da", da);
        v("no", no);
        v("fi", fi);
        v("_is", _is);
        v("fil", fil);
    }
};

}  // namespace ph
