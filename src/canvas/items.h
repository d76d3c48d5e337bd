#pragma once

#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "canvas/colour.h"
#include "canvas/image.h"
#include "canvas/input.h"

namespace canvas {

// Item handles: positive, never 0, never given out twice by one canvas.
using Handle = int;

struct Box {
    double x0 = 0;
    double y0 = 0;
    double x1 = 0;
    double y1 = 0;
};

// Style of ovals and rectangles. The defaults draw a 1 px black outline and no fill.
struct ShapeStyle {
    std::optional<Colour> fill = std::nullopt;        // none: hollow, hit only on the outline
    std::optional<Colour> outline = Colour::black();  // none: no outline
    double outlineWidth = 1;                          // px
};

struct LineStyle {
    Colour colour = Colour::black();
    double width = 1;  // px
};

enum class Weight { Normal, Bold };

struct Font {
    std::string family = "Sans";  // a font family pattern, e.g. "Serif"
    double size = 10;             // points at 96 dots per inch (size 8 is about 11 px high)
    Weight weight = Weight::Normal;
};

// Which point of a text its (x, y) names.
enum class Anchor {
    Centre,  // the middle of the text
    West,    // the middle of its left edge: lines of a caption start at one x
    East,    // the middle of its right edge: the figures of a column end at one x
};

struct TextStyle {
    Font font;
    Colour colour = Colour::black();
    Anchor anchor = Anchor::Centre;
};

// How a picture is drawn: the game's pictures as they are, or a large cue-ball face and
// faint balls in the pictures the command-line tool makes.
struct PictureStyle {
    double scale = 1;    // drawn size over the image's size; smoothed when not 1
    double opacity = 1;  // 0 invisible .. 1 as the image is
};

struct Picture {
    double x = 0;  // centre, canvas px
    double y = 0;
    Image image;
    PictureStyle style;
};

struct Oval {
    Box box;
    ShapeStyle style;
};

struct Rectangle {
    Box box;
    ShapeStyle style;
};

struct Line {
    double x0 = 0;
    double y0 = 0;
    double x1 = 0;
    double y1 = 0;
    LineStyle style;
};

struct Point {
    double x = 0;
    double y = 0;
};

// A line through many points drawn as one item, such as a ball's whole path.
struct Polyline {
    std::vector<Point> points;
    LineStyle style;
};

struct Text {
    double x = 0;  // the anchor point (by default the centre), canvas px
    double y = 0;
    std::string text;
    TextStyle style;
};

using Shape = std::variant<Picture, Oval, Rectangle, Line, Text, Polyline>;

// The pixel rectangle a picture covers when centred at (x, y): the centre is
// rounded to whole pixels and half the drawn size (the image's size times its scale,
// rounded to whole pixels; half rounded down) lies left of and above it.
struct PixelRect {
    int left;
    int top;
    int width;
    int height;
};
PixelRect pictureRect(const Picture& picture);

struct Item {
    Handle handle = 0;
    std::string tag;
    Shape shape;
    std::array<Handler, kItemInputCount> handlers;  // indexed by ItemInput
};

}  // namespace canvas
