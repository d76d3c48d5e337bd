#include "advisors/verstoord.h"

#include <cmath>

#include "advisors/parallel.h"
#include "advisors/proef.h"
#include "uitspelen.h"

namespace biljart {

Slag verstoord(const Slag& slag, const Spreiding& spreiding, int k) {
    return verstoord(slag, spreiding, afwijking(k));
}

Slag verstoord(const Slag& slag, const Spreiding& spreiding, const Afwijking& z) {
    return {slag.doel,
            slag.richtpunt + spreiding.richt * z.richt,
            slag.vaart * (1 + spreiding.vaart * z.vaart),
            {slag.tip.x + spreiding.tip * z.tipX, slag.tip.y + spreiding.tip * z.tipY}};
}

bool startEindig(const Rekenen& rek) {
    for (double x :
         {rek.wx, rek.wy, rek.wvx, rek.wvy, rek.wvrx, rek.wvry, rek.wfx, rek.wfy, rek.hr})
        if (!std::isfinite(x)) return false;
    return true;
}

int speelSlag(Rekenen& rek, const Slag& slag) {
    // A deviation as large as the speed itself would send the ball backwards, and one many
    // times it might not come to rest within the step cap: no player's stroke does either.
    if (!(slag.vaart > 0 && slag.vaart <= kSnelsteSlag)) return 0;
    lanceer(rek, slag);
    if (!startEindig(rek)) {
        naProef(rek);
        return 0;
    }
    const int code = speelGelanceerd(rek);
    rek.driebander = false;
    return code;
}

void legStil(Rekenen& rek, double aim, Bal doel) {
    rek.history();
    naProef(rek);
    rek.hr = 0;
    rek.llk = 0;
    rek.eerstepad = false;
    rek.plek(aim, opRood(doel));
}

std::vector<Telling> telKopieen(Rekenen& werk, const std::vector<Slag>& slagen,
                                const MargeOpties& opties) {
    const int n = opties.monsters;
    // Trial t plays sample t % n of stroke t / n; the sample depends on nothing else, so the
    // copies are the same whichever thread plays them.
    const auto codes = speelProeven(
        werk, static_cast<int>(slagen.size()) * n, opties.werkers,
        [&slagen, &opties, n](Rekenen& kopie, int t) {
            return speelSlag(kopie, verstoord(slagen[t / n], opties.spreiding, t % n));
        },
        false);
    std::vector<Telling> tellingen(slagen.size());
    for (std::size_t t = 0; t < codes.size(); ++t) {
        Telling& telling = tellingen[t / n];
        telling.drie += codes[t] == 2;
        telling.carom += codes[t] >= 1;
    }
    return tellingen;
}

}  // namespace biljart
