#include "afmaken.h"

Afmaken::Afmaken(BiljartScherm& scherm) {
    scherm.toetsen.voegToe({{"space", nullptr},
                            "spatie",
                            "maak de rollende stoot meteen af",
                            [&scherm](const canvas::KeyEvent&) { scherm.schot.maakAf(); }});
}
