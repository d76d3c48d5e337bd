#pragma once

#include "advisors/foutmodel.h"

// A player's level as the panel names it.
inline const char* niveauNaam(biljart::Niveau niveau) {
    switch (niveau) {
        case biljart::Niveau::sterk:
            return "sterk";
        case biljart::Niveau::beginner:
            return "beginner";
        case biljart::Niveau::club:
            break;
    }
    return "club";
}
