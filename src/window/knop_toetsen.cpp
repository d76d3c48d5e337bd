#include "knop_toetsen.h"

KnopToetsen::KnopToetsen(BiljartScherm& scherm) : scherm_(scherm) {
    scherm.toetsen.voegToe(
        {{"h", nullptr}, "H", "laatste stoot terug (knop H)", [this](const canvas::KeyEvent&) {
             scherm_.herstel.H_knop({});
         }});
    scherm.toetsen.voegToe({{"q", nullptr},
                            "Ctrl Q",
                            "stoppen",
                            [this](const canvas::KeyEvent& k) {
                                if (k.ctrl) scherm_.close();
                            },
                            true});
}
