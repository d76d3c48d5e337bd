#pragma once

#include "canvas/colour.h"
#include "canvas/items.h"

// The look shared by the tool's pictures: light paper around the game's pictures, dark ink,
// the counters' serif for headings.
namespace cli::draw {

inline constexpr canvas::Colour kPaper{240, 238, 230};
inline constexpr canvas::Colour kInk{28, 28, 30};
inline constexpr canvas::Colour kQuietInk{90, 90, 96};  // explanations under the headings
inline constexpr canvas::Colour kRail{66, 66, 70};      // the table picture's outer frame
inline constexpr canvas::Colour kOnRail{236, 236, 236};
inline constexpr canvas::Colour kOnRailQuiet{190, 190, 196};

inline constexpr double kMargin = 20;  // px around and between the parts of a sheet

inline const canvas::Font kTitleFont{"Serif", 14, canvas::Weight::Bold};
inline const canvas::Font kHeadingFont{"Serif", 11, canvas::Weight::Bold};
inline const canvas::Font kTextFont{"Sans", 9, canvas::Weight::Normal};
inline const canvas::Font kSmallFont{"Sans", 8, canvas::Weight::Normal};
inline const canvas::Font kSmallBoldFont{"Sans", 8, canvas::Weight::Bold};

// Text starting at (x, y), y being the middle of the line.
inline canvas::TextStyle leftAligned(const canvas::Font& font, canvas::Colour colour) {
    return {font, colour, canvas::Anchor::West};
}
inline canvas::TextStyle centred(const canvas::Font& font, canvas::Colour colour) {
    return {font, colour, canvas::Anchor::Centre};
}

}  // namespace cli::draw
