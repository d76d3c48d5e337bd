#include "spoor.h"

#include <memory>

#include "klik.h"

namespace biljart {

int Spoor::geteldeBanden() const {
    if (tweedeBalStap == 0) return static_cast<int>(banden.size());
    int n = 0;
    for (const BandContact& b : banden) n += b.stap <= tweedeBalStap;
    return n;
}

Spoor neemSpoorOp(const Rekenen& gelanceerd) {
    Rekenen kopie = gelanceerd;
    // Every contact between two balls clicks once while the sound is on: the clicks that the
    // cue ball's counters do not explain are contacts of red and yellow.
    const auto klikken = std::make_shared<RecordingClickSound>();
    kopie.sound1 = klikken;
    kopie.geluid = true;

    Spoor spoor;
    spoor.begin = standVan(kopie);
    int banden = kopie.raaktband;
    int rood = kopie.raaktrood;
    int geel = kopie.raaktgeel;
    std::size_t kliks = 0;
    long stap = 0;
    speelUit(kopie, [&](const Rekenen& r) {
        ++stap;
        const Stand s = standVan(r);
        spoor.standen.push_back(s);
        const auto raak = [&](BalKleur a, BalKleur b, int keer) {
            const auto midden = [&s](BalKleur k, int as) {
                return s[2 * static_cast<int>(k) + as];
            };
            for (int i = 0; i < keer; ++i) {
                spoor.balContacten.push_back({stap, a, b, (midden(a, 0) + midden(b, 0)) / 2,
                                              (midden(a, 1) + midden(b, 1)) / 2});
            }
        };
        for (int i = banden; i < r.raaktband; ++i) spoor.banden.push_back({stap, s[0], s[1]});
        const int witRood = r.raaktrood - rood;
        const int witGeel = r.raaktgeel - geel;
        const int alle = static_cast<int>(klikken->plays.size() - kliks);
        raak(BalKleur::Wit, BalKleur::Rood, witRood);
        raak(BalKleur::Wit, BalKleur::Geel, witGeel);
        raak(BalKleur::Rood, BalKleur::Geel, alle - witRood - witGeel);
        if (spoor.tweedeBalStap == 0 && r.raaktrood > 0 && r.raaktgeel > 0) {
            spoor.tweedeBalStap = stap;
        }
        banden = r.raaktband;
        rood = r.raaktrood;
        geel = r.raaktgeel;
        kliks = klikken->plays.size();
    });
    spoor.carambole = kopie.carambole();
    spoor.driebander = kopie.driebander;
    return spoor;
}

}  // namespace biljart
