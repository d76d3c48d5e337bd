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
        const auto raak = [&](Bal a, Bal b, int keer) {
            const Punt pa = punt(s, a);
            const Punt pb = punt(s, b);
            for (int i = 0; i < keer; ++i) {
                spoor.balContacten.push_back({stap, a, b, (pa.x + pb.x) / 2, (pa.y + pb.y) / 2});
            }
        };
        for (int i = banden; i < r.raaktband; ++i) spoor.banden.push_back({stap, r.wx, r.wy});
        const int witRood = r.raaktrood - rood;
        const int witGeel = r.raaktgeel - geel;
        const int alle = static_cast<int>(klikken->plays.size() - kliks);
        raak(Bal::wit, Bal::rood, witRood);
        raak(Bal::wit, Bal::geel, witGeel);
        raak(Bal::rood, Bal::geel, alle - witRood - witGeel);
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
