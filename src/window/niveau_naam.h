#pragma once

#include "advisors/foutmodel.h"
#include "taal.h"

// A player's level as the panel names it.
inline const char* niveauNaam(biljart::Niveau niveau) {
    switch (niveau) {
        case biljart::Niveau::sterk:
            return taal::_p("niveau", "sterk");
        case biljart::Niveau::beginner:
            return taal::_p("niveau", "beginner");
        case biljart::Niveau::club:
            break;
    }
    return taal::_p("niveau", "club");
}
