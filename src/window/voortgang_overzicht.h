#pragma once

#include "biljart_scherm.h"
#include "deel.h"
#include "opnemer.h"
#include "sessie.h"
#include "voortgang_plot.h"

// Progress (G, "geschiedenis"): an overlay over the table with the history's plots
// (voortgang_plot.h), the drills played most recently. Any key or click closes it. Without a
// history it says so.
class VoortgangOverzicht : public Deel {
public:
    VoortgangOverzicht(BiljartScherm& scherm, const geschiedenis::Opnemer& opnemer,
                       const training::Sessie& sessie);

    static constexpr int kOefeningen = voortgang::kOefeningen;  // the most recently played

    canvas::Canvas& vlak;
    bool open() const { return scherm_.shown(vlak); }
    void toon(bool open);

private:
    void teken();

    BiljartScherm& scherm_;
    const geschiedenis::Opnemer& opnemer_;
    const training::Sessie& sessie_;
};
