#pragma once

#include <algorithm>
#include <cstdio>
#include <string>

#include "canvas/canvas.h"
#include "canvas/hit_test.h"
#include "canvas/items.h"
#include "taal.h"

// The look of the training view's own texts: the counters' family and weight ("Serif", bold),
// light on the dark blue of the overlays (the help, the list of drills, the training figures).
namespace tekststijl {

inline constexpr canvas::Colour kGrond{16, 24, 72};
inline constexpr canvas::Colour kLicht{255, 255, 255};
inline constexpr canvas::Colour kZacht{190, 200, 230};

inline canvas::TextStyle letter(double punten, canvas::Colour kleur,
                                canvas::Anchor anker = canvas::Anchor::Centre) {
    canvas::TextStyle stijl;
    stijl.font = {"Serif", punten, canvas::Weight::Bold};
    stijl.colour = kleur;
    stijl.anchor = anker;
    return stijl;
}

// A number printed with `opmaak` ("%.3f"), with the language's decimal sign.
inline std::string decimaal(double waarde, const char* opmaak) {
    char buf[32];
    std::snprintf(buf, sizeof buf, opmaak, waarde);
    std::string tekst = buf;
    // TRANSLATORS: the decimal sign in the averages, "0,750" in Dutch.
    const std::string teken = taal::_p("decimaalteken", ",");
    if (const auto punt = tekst.find('.'); punt != std::string::npos) {
        tekst.replace(punt, 1, teken);
    }
    return tekst;
}

// An average as the boards show it: three decimals.
inline std::string moyenne(double waarde) { return decimaal(waarde, "%.3f"); }

// The dark ground of an overlay with its light rim, inset 3 px in a box of w x h.
inline canvas::ShapeStyle rand() {
    canvas::ShapeStyle stijl;
    stijl.outline = kZacht;
    stijl.outlineWidth = 2;
    return stijl;
}

// A text on the frame round the cloth, on a patch of the frame's own colour, so that the
// diamonds drawn on the frame (key D) do not run through it.
inline constexpr canvas::Colour kRail{66, 66, 70};
inline constexpr canvas::Colour kOpRail{236, 236, 236};  // the texts' own colour there
inline constexpr double kRailMarge = 4;                  // px round the text
inline void opRail(canvas::Canvas& c, double x, double y, const std::string& tekst,
                   const canvas::TextStyle& stijl) {
    const canvas::TextSize maat = canvas::approximateTextSize(tekst, stijl.font);
    const double links = stijl.anchor == canvas::Anchor::West   ? x
                         : stijl.anchor == canvas::Anchor::East ? x - maat.width
                                                                : x - maat.width / 2;
    canvas::ShapeStyle vlak;
    vlak.fill = kRail;
    vlak.outline = std::nullopt;
    c.createRectangle({links - kRailMarge, y - maat.height / 2, links + maat.width + kRailMarge,
                       y + maat.height / 2},
                      vlak);
    c.createText(x, y, tekst, stijl);
}

}  // namespace tekststijl
