#pragma once
// A level's display name in every language, as the level catalogues carry it: 27 texts keyed by
// "en", "zh", "zh_TW", "ja", … "_is", "fil". The catalogue's reader chooses the field by language.

#include <string>

#include "framework/localization/ILLanguage.h"

namespace ph {

struct Multilingual {
    std::string en, zh, zh_TW, ja, ko, fr, de, ru, it, pt, es, nl, vi, tr, id, pl, ms, th, el, ar, he, sv, da, no,
        fi, _is, fil;

    // The text of a language (any value outside the 27 gives English).
    const std::string& Get(ILLanguage language) const;

    template <typename V>
    void Fields(V& v) {
        v("en", en);
        v("zh", zh);
        v("zh_TW", zh_TW);
        v("ja", ja);
        v("ko", ko);
        v("fr", fr);
        v("de", de);
        v("ru", ru);
        v("it", it);
        v("pt", pt);
        v("es", es);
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
