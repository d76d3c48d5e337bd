#pragma once

#include "canvas/items.h"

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

// The dark ground of an overlay with its light rim, inset 3 px in a box of w x h.
inline canvas::ShapeStyle rand() {
    canvas::ShapeStyle stijl;
    stijl.outline = kZacht;
    stijl.outlineWidth = 2;
    return stijl;
}

}  // namespace tekststijl
