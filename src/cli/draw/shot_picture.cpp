#include "shot_picture.h"

#include <string>

#include "canvas/hit_test.h"
#include "canvas/sdl_text.h"
#include "sheet.h"
#include "table_view.h"

namespace cli::draw {

namespace {

using biljart::Bal;

constexpr double kPathWidth = 2;     // px
constexpr double kRingRadius = 6;    // px, around a contact of two balls
constexpr double kRingWidth = 2;     // px
constexpr double kNumberRadius = 8;  // px, the disc behind a cushion's number
constexpr canvas::Colour kRing{20, 20, 20};
constexpr canvas::Colour kCloth{0, 167, 222};  // the table picture's cloth
constexpr double kLegendGap = 22;              // px between the legend's entries

const canvas::ShapeStyle kNumberDisc{
    .fill = canvas::Colour::white(), .outline = kRing, .outlineWidth = 1};
const canvas::Font kNumberFont{"Sans", 8, canvas::Weight::Bold};

canvas::Box around(canvas::Point p, double r) { return {p.x - r, p.y - r, p.x + r, p.y + r}; }

void addTrack(canvas::Canvas& table, const ShotScene& scene) {
    addTable(table);
    const auto& paths = scene.paths;
    addFaintBalls(table, scene.begin, !paths[biljart::index(Bal::wit)].empty(),
                  !paths[biljart::index(Bal::rood)].empty(),
                  !paths[biljart::index(Bal::geel)].empty(), scene.ballScale);
    // The cue ball's path last, on top where paths cross: it is the one a player studies.
    for (Bal ball : {Bal::geel, Bal::rood, Bal::wit}) {
        const auto& points = paths[biljart::index(ball)];
        if (!points.empty()) {
            table.createPolyline(points, {.colour = pathColour(ball), .width = kPathWidth});
        }
    }
    for (const canvas::Point& c : scene.contacts) {
        table.createOval(around(c, kRingRadius),
                         {.fill = std::nullopt, .outline = kRing, .outlineWidth = kRingWidth});
    }
    for (const CushionMark& m : scene.cushions) {
        table.createOval(around(m.label, kNumberRadius), kNumberDisc);
        table.createText(m.label.x, m.label.y, std::to_string(m.number),
                         centred(kNumberFont, kInk));
        // The diamond reading beside its number: along a long rail after it, on a short rail
        // under it.
        if (m.label.y == m.centre.y) {
            table.createText(m.label.x, m.label.y + kNumberRadius + 7, m.diamond,
                             centred(kNumberFont, kOnRail));
        } else {
            table.createText(m.label.x + kNumberRadius + 3, m.label.y, m.diamond,
                             leftAligned(kNumberFont, kOnRail));
        }
    }
    addBalls(table, scene.end, scene.ballScale);
}

// The width the legend gives a text: hit testing's estimate, generous for a sans font.
double widthOf(const std::string& words) {
    return canvas::approximateTextSize(words, kSmallFont).width;
}

// The width a text is drawn with; the estimate, widened, where its font cannot be opened.
double drawnWidth(const std::string& words, const canvas::Font& font) {
    static canvas::sdl::TextPainter letters(nullptr);
    if (const auto size = letters.measure(words, font)) return size->width;
    return canvas::approximateTextSize(words, font).width * 1.2;
}

// A patch of cloth in the legend, so its samples look as they do on the table.
void addSwatch(canvas::Canvas& caption, double x, double y, double width) {
    caption.createRectangle({x, y - 9, x + width, y + 9},
                            {.fill = kCloth, .outline = std::nullopt});
}

// One entry of the legend at x: a sample on cloth and its words; answers where the next
// one may start.
double legendPath(canvas::Canvas& caption, double x, double y, Bal ball, const std::string& words) {
    addSwatch(caption, x, y, 30);
    caption.createLine(x + 4, y, x + 26, y, {.colour = pathColour(ball), .width = kPathWidth});
    caption.createText(x + 36, y, words, leftAligned(kSmallFont, kOnRailQuiet));
    return x + 36 + widthOf(words) + kLegendGap;
}

void addCaption(canvas::Canvas& caption, const ShotScene& scene) {
    constexpr double kLeft = 14;  // px
    // Each row: a text at the left and the same shot as a player writes it ending at the right,
    // the right one in the smaller letter, and then the left one too, where they would meet.
    const double right = kTableWidth - kLeft;
    const auto row = [&](double y, const std::string& left, const canvas::Font& leftFont,
                         const std::string& words, const canvas::Font& font, canvas::Colour colour,
                         canvas::Colour leftColour) {
        const auto fit = [&](const canvas::Font& l, const canvas::Font& r) {
            return drawnWidth(left, l) + kLegendGap + drawnWidth(words, r) <= right - kLeft;
        };
        const canvas::Font& rightFont = fit(leftFont, font) ? font : kSmallFont;
        const canvas::Font& leftShown = fit(leftFont, rightFont) ? leftFont : kTextFont;
        caption.createText(kLeft, y, left, leftAligned(leftShown, leftColour));
        caption.createText(right, y, words, {rightFont, colour, canvas::Anchor::East});
    };
    row(15, scene.outcome, kHeadingFont, scene.pattern, kHeadingFont, kOnRail, kOnRail);
    row(36, scene.details, kTextFont, scene.stroke, kTextFont, kOnRailQuiet, kOnRailQuiet);
    constexpr double y = 57;
    double x = kLeft;
    x = legendPath(caption, x, y, Bal::wit, "cue ball");
    x = legendPath(caption, x, y, Bal::rood, "red");
    x = legendPath(caption, x, y, Bal::geel, "yellow");
    addSwatch(caption, x, y, 20);
    caption.createOval(around({x + 10, y}, kRingRadius),
                       {.fill = std::nullopt, .outline = kRing, .outlineWidth = kRingWidth});
    const std::string touch = "two balls touch";
    caption.createText(x + 30, y, touch, leftAligned(kSmallFont, kOnRailQuiet));
    x += 30 + widthOf(touch) + kLegendGap;
    caption.createOval(around({x + 8, y}, kNumberRadius), kNumberDisc);
    caption.createText(x + 8, y, "1", centred(kNumberFont, kInk));
    caption.createText(x + 22, y, "the cue ball's cushions, up to its second ball",
                       leftAligned(kSmallFont, kOnRailQuiet));
}

}  // namespace

canvas::Colour pathColour(Bal ball) {
    switch (ball) {
        case Bal::wit:
            return {255, 255, 255};
        case Bal::rood:
            return {215, 25, 45};
        case Bal::geel:
            break;
    }
    return {255, 214, 0};
}

std::unique_ptr<canvas::Window> shotPicture(const ShotScene& scene) {
    auto window = std::make_unique<canvas::Window>(
        canvas::WindowConfig{"shot", kTableWidth, kTableHeight + kCaptionHeight});
    addTrack(window->addCanvas(0, 0, kTableWidth, kTableHeight, kRail), scene);
    addCaption(window->addCanvas(0, kTableHeight, kTableWidth, kCaptionHeight, kRail), scene);
    return window;
}

}  // namespace cli::draw
