#pragma once

#include <array>

#include "biljart_scherm.h"
#include "deel.h"
#include "taal.h"

// What the mouse does that no key or label on the panel tells, listed under the keys.
struct MuisRij {
    const char* label;
    const char* uitleg;
};
inline constexpr std::array<MuisRij, 4> kMuisRijen{{
    {taal::N_("wiel"), taal::N_("kracht, boven de tafel")},
    {taal::N_("rechts"), taal::N_("een bal slepen en neerzetten")},
    {taal::N_("knop H"), taal::N_("laatste stoot terug")},
    {taal::N_("venster \u00d7"), taal::N_("stoppen (of Ctrl Q)")},
}};

// The help (F1 or ?): an overlay on the table listing every key the parts added before it and
// then the mouse, in the game's language. Any key or click closes it. Added last, so it lists
// them all.
class Hulp : public Deel {
public:
    explicit Hulp(BiljartScherm& scherm);

    canvas::Canvas& vlak;
    bool open() const { return scherm_.shown(vlak); }
    void toon(bool open);

private:
    void maak();

    BiljartScherm& scherm_;
};
