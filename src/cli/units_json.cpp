/*
 * Turns strokes and played tracks into JSON in the player's units. The strokeJson() overloads meet
 * in the one that takes a Stootmaat; the others first aim a copy of the position they are given,
 * because the measure is taken from a position already aimed. Rail and side names are fixed
 * English words, while wordsJson() writes its texts in the language set.
 */
#include "units_json.h"

#include <cmath>

#include "patroon.h"
#include "taal.h"

namespace cli {

namespace {

const char* sideName(biljart::Zijde z) {
    switch (z) {
        case biljart::Zijde::links:
            return "left";
        case biljart::Zijde::rechts:
            return "right";
        case biljart::Zijde::midden:
            // Leaves for the return below, which also answers a value outside the enum, so no path
            // ends without a name.
            break;
    }
    return "centre";
}

}  // namespace

const char* railName(biljart::Kussen k) {
    switch (k) {
        case biljart::Kussen::Links:
            return "left";
        case biljart::Kussen::Rechts:
            return "right";
        case biljart::Kussen::Boven:
            return "top";
        case biljart::Kussen::Onder:
            break;
    }
    return "bottom";
}

Json strokeJson(const biljart::Stootmaat& maat) {
    Json stroke = {{"fraction", nullptr},
                   {"side", nullptr},
                   {"tip_clock", maat.tip.klok},
                   {"tips", maat.tip.tips},
                   {"speed_scale", maat.kracht}};
    // Without it both keys stay in the answer as null. With it a fraction of 0.49996 becomes
    // round(499.96) / 1000 = 0.5.
    if (maat.raak) {
        // To a thousandth: the aim's geometry carries rounding far below what a player sees.
        stroke["fraction"] = std::round(maat.raak->fractie * 1000) / 1000;
        stroke["side"] = sideName(maat.raak->zijde);
    }
    return stroke;
}

Json strokeJson(const Rekenen& rek, const biljart::Slag& slag) {
    Rekenen gericht = rek;
    gericht.plek(slag.richtpunt, biljart::opRood(slag.doel));
    return strokeJson(biljart::stootmaatVan(gericht, slag));
}

biljart::Stootmaat aimedStroke(const biljart::Tafel& tafel, const biljart::Slag& slag) {
    const auto gericht = tafel.kopie();
    gericht->richt(slag.richtpunt, slag.doel);
    return biljart::stootmaatVan(*gericht, slag);
}

Json strokeJson(const biljart::Tafel& tafel, const biljart::Slag& slag) {
    return strokeJson(aimedStroke(tafel, slag));
}

void addPattern(Json& answer, const biljart::Spoor& track) {
    {
        // Scripts read it: in the game's own words whatever the language.
        const taal::Brontaal dutch;
        // The braces end the life of `dutch` right after this call, so it covers the pattern
        // alone.
        answer["pattern"] = biljart::patroon(track);
    }
    Json cushions = Json::array();
    for (const biljart::BandLezing& l : biljart::bandLezingen(track)) {
        cushions.push_back(
            {{"rail", railName(l.kussen)}, {"diamond", l.diamant}, {"step", l.stap}});
    }
    answer["cushions"] = std::move(cushions);
}

Json wordsJson(const biljart::Stootmaat& maat, const biljart::Spoor* track) {
    Json words = {{"stroke", biljart::stootTekst(maat)}};
    // Without a track the key is left out, not set to null.
    if (track) words["pattern"] = biljart::patroon(*track);
    return words;
}

}  // namespace cli
