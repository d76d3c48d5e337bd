#pragma once

#include <optional>
#include <string>

#include "ballen.h"
#include "rekenen.h"
#include "slag.h"
#include "tafel.h"

// A stroke in the units a player uses at a table: how much of the object ball the cue ball
// takes and on which side, where the cue tip strikes as a clock direction and a distance in
// tips, and the strength on a scale of 1 to 10. Worked out from the stroke's own geometry on
// the simulation it is launched on; the stroke itself is the panel's numbers, unchanged.
namespace biljart {

// The scale of the tip: one tip is a cue tip's width on a match ball, and the ball's edge is
// the cue-ball picture's (tools/make_assets.py draws it with a radius of min(116, 2 x 78) / 2 - 1
// panel px). The click circle, half that radius, is where a press plays.
constexpr double kBalDoorsnede = 61.5;  // mm, a carom ball
constexpr double kTipBreedte = 12;      // mm, a cue tip: one tip
constexpr double kTipBalStraal = 57;    // panel px, the cue-ball picture's ball
constexpr double kTipPx = kTipBreedte / kBalDoorsnede * 2 * kTipBalStraal;  // panel px, 22.24

// Which side of the object ball the cue ball takes, as the player sees it from behind the cue
// ball: links, it strikes the ball's left half and passes it on the left (the object ball goes
// to the right).
enum class Zijde { midden, links, rechts };

struct Raak {
    // 1 a full ball, 0.5 a half ball (the cue ball's centre aimed at the object ball's edge),
    // 0 the thinnest touch; below 0 the line passes the ball.
    double fractie;
    Zijde zijde;
    // How far the object ball's centre lies off the cue ball's line, in ball diameters: 1 -
    // fractie.
    double afwijking() const { return 1 - fractie; }
};

// The cue ball's line from `stoot` in direction (dx, dy) at an object ball at `doel`, for balls
// `raakAfstand` across (px).
Raak raakVan(Punt stoot, double dx, double dy, Punt doel, double raakAfstand = kRaakAfstand);

struct Tipmaat {
    int klok;     // 12 above the centre (follow), 3 right, 6 below (draw), 9 left; 0 at the centre
    double tips;  // from the centre, to a quarter tip
};

// A tip offset in panel px (x to the right, y downwards, as the panel's cue ball is seen from
// behind it). Within an eighth of a tip of the centre it is the centre.
Tipmaat tipmaatVan(Tip tip);

// The speed setting in tenths of the panel's full speed, at least 1. The panel's own range ends
// at 10; the tool's speeds above full speed read past it.
int krachtVan(double vaart);

struct Stootmaat {
    std::optional<Raak> raak;  // none: a drag line that reaches no object ball
    std::optional<Bal> bal;    // the object ball it is read on (a simulation field)
    Tipmaat tip;
    int kracht;
};

// The stroke `slag` on `gericht`, a simulation aimed with it (plek, as lanceer does, launched
// or not): the cue ball's line through the ghost ball's centre at the stroke's object ball.
Stootmaat stootmaatVan(const Rekenen& gericht, const Slag& slag);

// A drag shot from where `gelanceerd` has the balls (a launch does not move them): read on the
// first object ball its straight line reaches.
Stootmaat stootmaatVan(const Rekenen& gelanceerd, const Sleepschot& schot);

// The same on any table, read with its own balls' size; a drag shot on the real table has a tip.
Stootmaat stootmaatVan(const Tafel& gericht, const Slag& slag);
Stootmaat stootmaatVan(const Tafel& gelanceerd, const Sleepschot& schot, Tip tip = {});

// The stroke as a player says it, in the language set (taal.h); in Dutch "½ bal links · 2 uur,
// 1½ tip · kracht 7", in English "½ ball left · 2 o'clock, 1½ tips · speed 7". The hit is "vol"
// from seven eighths on, "dun" below an eighth, else the nearest quarter ("¾ bal", "½ bal",
// "¼ bal") with its side; "mis" when the line passes the ball. The tip is "midden" at the
// centre.
std::string raakTekst(const std::optional<Raak>& raak);
std::string tipTekst(const Tipmaat& tip);
std::string krachtTekst(int kracht);
std::string stootTekst(const Stootmaat& maat);

}  // namespace biljart
