#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "diamant_weergave.h"
#include "marges.h"
#include "oefen_lijst.h"
#include "oefenbord.h"
#include "sessie.h"
#include "sporen.h"
#include "training.h"
#include "training_fixture.h"

// The game window with the training session (a fixed seed), training mode, the realistic stroke
// and the drills (the library loaded from the source tree), and the parts whose rows and keys
// they share (the margins, the units line over the tracks); helpers that read the parts' texts.
class OefenTest : public TrainingTest {
protected:
    training::Sessie sessie{spel, 2026};
    Sporen sporen{s};
    Marges marges{s};
    DiamantWeergave diamant{s, sessie, sporen.tekening};
    Oefenbord modus{s, sessie};
    OefenLijst drills{s, sessie, sporen};
    std::ostringstream fouten;

    OefenTest() { laadOefeningen(sessie, BILJART_DRILLS_SOURCE, fouten); }

    static std::vector<std::string> teksten(const canvas::Canvas& c) {
        std::vector<std::string> t;
        for (const canvas::Item& item : c.items()) {
            if (const auto* tekst = std::get_if<canvas::Text>(&item.shape))
                t.push_back(tekst->text);
        }
        return t;
    }
    // The board's figures as "label value" pairs.
    std::vector<std::string> cijfers() const {
        const std::vector<std::string> t = teksten(modus.bord);
        std::vector<std::string> paren;
        for (std::size_t i = 0; i + 1 < t.size(); i += 2) paren.push_back(t[i] + " " + t[i + 1]);
        return paren;
    }
    const training::Oefening& oefening(std::size_t i) const {
        return sessie.bibliotheek().oefeningen.at(i);
    }
    // Sets the panel to a stroke and presses its tip on the cue-ball picture.
    void speelSlag(const biljart::Slag& slag) {
        if ((slag.doel == biljart::Bal::rood) != roodIsDoel(s.spel)) klikPaneel(95, 50);
        s.richten.aanwijzen({slag.richtpunt, 25});
        s.spel.zetVaart(slag.vaart);
        tipKlik(slag.tip.x, slag.tip.y);
    }
};
