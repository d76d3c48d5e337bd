/*
 * Chooses the stray that fits the table and the kind of stroke, and hands back a stroke of that
 * same kind. A Slag is strayed in the simulation's fields, a Sleepschot from the cue ball's own
 * point on the table. Seed and counter pass through to the chosen function, the counter by
 * reference, so that it stays the caller's.
 */
#include "strooier.h"

#include <algorithm>
#include <cmath>

#include "echte_stoot.h"
#include "echte_tafel_stoot.h"

namespace training {

namespace {
double afstand(biljart::Punt a, biljart::Punt b) { return std::hypot(a.x - b.x, a.y - b.y); }
}  // namespace

spel::Gespeeld strooi(const spel::Spel& spel, const spel::Gespeeld& bedoeld,
                      const biljart::Stand& van, const biljart::Spreiding& spreiding,
                      const biljart::EchteSpreiding& echteSpreiding, std::uint64_t zaad,
                      std::uint64_t& volgende) {
    const bool echt = spel.tafelSoort() == biljart::TafelSoort::echt;
    if (const auto* slag = std::get_if<biljart::Slag>(&bedoeld)) {
        // Strayed and checked on the simulation's fields, where the cue ball is white's.
        biljart::Slag inVelden = *slag;
        inVelden.doel = spel.rollen.veld(slag->doel);
        biljart::Slag gespeeld =
            echt ? strooi(inVelden, echteSpreiding, zaad, volgende, spel.rollen.velden(van))
                 : strooi(inVelden, spreiding, zaad, volgende, Rekenen(spel.rollen.velden(van)));
        // The target goes back to the ball as the caller names it, undoing the translation to
        // fields above.
        gespeeld.doel = slag->doel;
        return gespeeld;
    }
    const biljart::Punt stoot = biljart::punt(van, spel.rollen.stootbal);
    if (echt) {
        // The drag shot strikes with the tip it was meant with: the direction and speed stray here.
        const auto& sleep = std::get<biljart::Sleepschot>(bedoeld);
        // Only the other kind of stroke is left here; std::get would throw on anything else.
        biljart::Sleepschot gespeeld =
            strooi(EchteSleep{sleep, sleep.tip}, stoot, echteSpreiding, zaad, volgende).schot;
        gespeeld.tip = sleep.tip;
        return gespeeld;
    }
    // The simulated drag shot strays by the distance to the nearer object ball: with 0.4 and 1.1
    // it is given 0.4.
    const double naarRood = afstand(stoot, biljart::punt(van, biljart::Bal::rood));
    const double naarTweede = afstand(stoot, biljart::punt(van, spel.rollen.tweede()));
    return strooi(std::get<biljart::Sleepschot>(bedoeld), stoot, std::min(naarRood, naarTweede),
                  spreiding, zaad, volgende);
}

}  // namespace training
