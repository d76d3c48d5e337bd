#include "knop_toetsen.h"

#include "taal.h"

KnopToetsen::KnopToetsen(BiljartScherm& scherm) : scherm_(scherm) {
    scherm.toetsen.voegToe({{"h", nullptr},
                            "H",
                            taal::N_("laatste stoot terug (knop H)"),
                            [this](const canvas::KeyEvent&) { scherm_.herstel.H_knop({}); }});
    scherm.toetsen.voegToe({{"q", nullptr},
                            "Ctrl Q",
                            taal::N_("stoppen"),
                            [this](const canvas::KeyEvent& k) {
                                if (k.ctrl) scherm_.close();
                            },
                            true});
}
