#include "afmaken.h"

#include "taal.h"

using taal::N_;

Afmaken::Afmaken(BiljartScherm& scherm) {
    scherm.toetsen.voegToe({{"space", nullptr},
                            N_("spatie"),
                            N_("maak de rollende stoot meteen af"),
                            [&scherm](const canvas::KeyEvent&) { scherm.schot.maakAf(); }});
}
