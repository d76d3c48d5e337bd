#pragma once

#include <string>
#include <vector>

#include "biljart_scherm.h"
#include "canvas/canvas.h"

// The stroke in a player's words on the panel, right of the buttons and under the margin's two
// rows: "½ bal links · 2 uur, 1½ tip · kracht 7", broken at a " · " where it does not fit, and
// under it the last shot's pattern. A canvas of its own, see-through, that takes no pointer.
class Stootregel {
public:
    explicit Stootregel(BiljartScherm& scherm);

    canvas::Canvas& vlak;
    void toon(bool aan);
    // What else the panel's free part shows: the margin's two rows at its top, a drill's name
    // and tally under them. The line takes the rows they leave.
    struct Buren {
        bool marge = false;
        bool oefening = false;
        bool operator==(const Buren&) const = default;
    };
    // Draws the texts anew when they or the neighbours changed.
    void zet(const std::string& stoot, const std::string& patroon, Buren buren);
    // The rows shown now, top to bottom.
    const std::vector<std::string>& regels() const { return regels_; }

private:
    BiljartScherm& scherm_;
    std::vector<std::string> regels_;
    std::vector<canvas::Handle> items_;
    std::string stoot_, patroon_;
    Buren buren_;
};

// Breaks `tekst` at its " · " into rows no wider than `breedte` px in `font` (a part wider than
// that on its own keeps its row).
std::vector<std::string> breekAf(const std::string& tekst, const canvas::Font& font,
                                 double breedte);
