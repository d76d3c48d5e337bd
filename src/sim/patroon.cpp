#include "patroon.h"

#include <limits>

#include "diamanten.h"
#include "taal.h"

namespace biljart {

namespace {

const Stand& voorStap(const Spoor& spoor, long stap) {
    return stap <= 1 ? spoor.begin : spoor.standen[stap - 2];
}

}  // namespace

const char* naamNederlands(Bal b) {
    switch (b) {
        case Bal::geel:
            return taal::N_("geel");
        case Bal::wit:
            return taal::N_("wit");
        case Bal::rood:
            break;
    }
    return taal::N_("rood");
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
            voegToe(taal::_(naamNederlands(kleuren[index(c.b)])));
            if (rood && geel) return true;
        }
        return false;
    };
    for (const BandContact& b : spoor.banden) {
        if (ballenTot(b.stap)) return tekst;
        // TRANSLATORS: in a shot's pattern, a cushion as the cue ball's first contact.
        if (tekst.empty()) voegToe(taal::_("band"));
        voegToe(isLang(b.kussen) ? taal::_p("lange band", "L") : taal::_p("korte band", "K"));
    }
    ballenTot(std::numeric_limits<long>::max());
    return tekst;
}

}  // namespace biljart
