#pragma once

#include "ballen.h"
#include "spoor.h"

// Which coloured ball is the cue ball. The simulation plays its white ball's fields as the cue
// ball, its yellow ball's as the other object ball and red as red; the game model puts the
// striker's ball in the white ball's fields. With white as the cue ball (the game as it starts)
// colours and fields are the same; with yellow, white and yellow change places at the boundary.
namespace spel {

using biljart::Bal;

struct Rollen {
    Bal stootbal = Bal::wit;

    // The other player's ball: an object ball together with red.
    Bal tweede() const { return stootbal == Bal::wit ? Bal::geel : Bal::wit; }

    // The simulation's field of a coloured ball, and the colour of a field: the same exchange
    // both ways.
    Bal veld(Bal kleur) const {
        if (stootbal == Bal::wit || kleur == Bal::rood) return kleur;
        return kleur == Bal::wit ? Bal::geel : Bal::wit;
    }
    Bal kleur(Bal veld) const { return this->veld(veld); }

    // Positions in colours from the simulation's fields, and back (the same exchange).
    biljart::Stand kleuren(const biljart::Stand& velden) const {
        biljart::Stand s{};
        for (Bal v : biljart::kBallen) biljart::zet(s, kleur(v), biljart::punt(velden, v));
        return s;
    }
    biljart::Stand velden(const biljart::Stand& kleuren) const { return this->kleuren(kleuren); }

    // A track recorded on the simulation, in colours.
    biljart::Spoor kleuren(biljart::Spoor spoor) const {
        if (stootbal == Bal::wit) return spoor;
        spoor.begin = kleuren(spoor.begin);
        for (biljart::Stand& s : spoor.standen) s = kleuren(s);
        for (biljart::BalContact& c : spoor.balContacten) {
            c.a = kleur(c.a);
            c.b = kleur(c.b);
        }
        return spoor;
    }
};

}  // namespace spel
