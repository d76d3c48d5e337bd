#include "patroon.h"

#include <limits>

#include "diamanten.h"

namespace biljart {

namespace {

const Stand& voorStap(const Spoor& spoor, long stap) {
    return stap <= 1 ? spoor.begin : spoor.standen[stap - 2];
}

}  // namespace

const char* naamNederlands(Bal b) {
    switch (b) {
        case Bal::geel:
            return "geel";
        case Bal::wit:
            return "wit";
        case Bal::rood:
            break;
    }
    return "rood";
}

std::vector<BandLezing> bandLezingen(const Spoor& spoor) {
    std::vector<BandLezing> lezingen;
    for (const BandContact& b : spoor.banden) {
        if (spoor.tweedeBalStap != 0 && b.stap > spoor.tweedeBalStap) break;
        const Punt voor = punt(voorStap(spoor, b.stap), Bal::wit);
        const Punt raak = raakpunt(b.kussen, voor, {b.x, b.y});
        lezingen.push_back({b.kussen, opKwart(lezing(b.kussen, raak)), b.stap});
    }
    return lezingen;
}

std::string patroon(const Spoor& spoor, const std::array<Bal, 3>& kleuren) {
    std::string tekst;
    const auto voegToe = [&tekst](const std::string& deel) {
        tekst += tekst.empty() ? deel : " · " + deel;
    };
    bool rood = false;
    bool geel = false;
    std::size_t volgende = 0;
    // The cue ball's first meetings with each object ball before step `tot`; true once it has
    // met both.
    const auto ballenTot = [&](long tot) {
        for (; volgende < spoor.balContacten.size(); ++volgende) {
            const BalContact& c = spoor.balContacten[volgende];
            if (c.stap >= tot) return false;
            if (c.a != Bal::wit) continue;
            bool& al = c.b == Bal::rood ? rood : geel;
            if (al) continue;
            al = true;
            voegToe(naamNederlands(kleuren[index(c.b)]));
            if (rood && geel) return true;
        }
        return false;
    };
    for (const BandContact& b : spoor.banden) {
        if (ballenTot(b.stap)) return tekst;
        if (tekst.empty()) voegToe("band");
        voegToe(isLang(b.kussen) ? "L" : "K");
    }
    ballenTot(std::numeric_limits<long>::max());
    return tekst;
}

}  // namespace biljart
