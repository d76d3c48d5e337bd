#include "tip_face.h"

#include "pictures.h"

namespace cli::draw {

namespace {

constexpr canvas::Colour kThreeCushion{230, 0, 0};
constexpr canvas::Colour kCarom{0, 0, 0};
constexpr canvas::Colour kNothing{150, 140, 118};  // a shade darker than the face
constexpr double kNothingSize = 0.4;

// The shades by margin, from 0 (fragile) to 1 (forgiving): the game's robust Effect map uses the
// same (src/window/marge.cpp), so a shade means one margin in both.
constexpr canvas::Colour kFragilePoint{90, 0, 0};
constexpr canvas::Colour kForgivingPoint{255, 70, 70};
constexpr canvas::Colour kFragileCarom{0, 0, 0};
constexpr canvas::Colour kForgivingCarom{190, 190, 190};

}  // namespace

TipDot dotForCode(int code) {
    switch (code) {
        // An outline of the dot's own colour smooths its edge.
        case 2:
            return {kThreeCushion, kThreeCushion, 1};
        case 1:
            return {kCarom, kCarom, 1};
        default:
            return {kNothing, std::nullopt, kNothingSize};
    }
}

TipDot dotForMargin(int code, double margin) {
    switch (code) {
        case 2: {
            const canvas::Colour c = canvas::mix(kFragilePoint, kForgivingPoint, margin);
            return {c, c, 1};
        }
        case 1:
            return {canvas::mix(kFragileCarom, kForgivingCarom, margin), kCarom, 1};
        default:
            return dotForCode(code);
    }
}

TipDots dotsForMargins(const std::array<int, biljart::kTipAantal>& codes,
                       const std::array<double, biljart::kTipAantal>& margins) {
    TipDots dots;
    for (int i = 0; i < biljart::kTipAantal; ++i) dots[i] = dotForMargin(codes[i], margins[i]);
    return dots;
}

TipDots dotsForCodes(const std::array<int, biljart::kTipAantal>& codes) {
    TipDots dots;
    for (int i = 0; i < biljart::kTipAantal; ++i) dots[i] = dotForCode(codes[i]);
    return dots;
}

canvas::Point tipPoint(const TipFace& face, int i) {
    const biljart::Tip& tip = biljart::kTipGrid[i];
    return {face.centre.x + face.scale * tip.x, face.centre.y + face.scale * tip.y};
}

void addTipFace(canvas::Canvas& canvas, const TipFace& face, const TipDots& dots) {
    canvas.createPicture({face.centre.x, face.centre.y, pictures().face, {.scale = face.scale}});
    for (int i = 0; i < biljart::kTipAantal; ++i) {
        const TipDot& dot = dots[i];
        const canvas::Point p = tipPoint(face, i);
        const double r = face.dotRadius * dot.size;
        canvas.createOval({p.x - r, p.y - r, p.x + r, p.y + r},
                          {.fill = dot.fill, .outline = dot.outline, .outlineWidth = 1});
    }
}

}  // namespace cli::draw
