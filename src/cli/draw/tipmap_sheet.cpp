#include "tipmap_sheet.h"

#include <algorithm>
#include <string>

#include "pictures.h"
#include "sheet.h"
#include "table_view.h"
#include "words.h"

namespace cli::draw {

namespace {

constexpr double kFaceScale = 6;                 // the panel's face six times: tips 24 px apart
constexpr double kDotRadius = 9;                 // px, leaves a gap between neighbouring dots
constexpr double kTitleHeight = 56;              // px, above the face and the table
constexpr double kLegendHeight = 92;             // px, below them
constexpr double kFaceWidth = 116 * kFaceScale;  // px, the face picture's size drawn
constexpr double kFaceHeight = 78 * kFaceScale;

double tableLeft() { return kMargin + kFaceWidth + kMargin; }
double partsHeight() { return std::max(kFaceHeight, static_cast<double>(kTableHeight)); }

std::string tipsText(int n) { return std::to_string(n) + (n == 1 ? " tip" : " tips"); }

// A dot on a patch of the face's cream, as the dots stand on the face.
void addDotOnCream(canvas::Canvas& sheet, double x, double y, const TipDot& dot) {
    const double r = kDotRadius * dot.size;
    sheet.createOval({x - 12, y - 12, x + 12, y + 12},
                     {.fill = canvas::Colour{236, 228, 200}, .outline = std::nullopt});
    sheet.createOval({x - r, y - r, x + r, y + r}, {.fill = dot.fill, .outline = dot.outline});
}

void addLegendDot(canvas::Canvas& sheet, double x, double y, const TipDot& dot,
                  const std::string& words) {
    addDotOnCream(sheet, x, y, dot);
    sheet.createText(x + 20, y, words, leftAligned(kTextFont, kInk));
}

// The shades' key: dots of each kind from margin 0 to 1, on one row.
void addShadeKey(canvas::Canvas& sheet, double x, double y) {
    sheet.createText(
        x, y, "shade = margin, how many near misses still score:", leftAligned(kTextFont, kInk));
    const double margins[] = {0, 0.25, 0.5, 0.75, 1};
    double at = x + 330;
    for (int code : {2, 1}) {
        for (double m : margins) {
            addDotOnCream(sheet, at, y, dotForMargin(code, m));
            at += 26;
        }
        at += 14;
    }
    sheet.createText(at, y, "0% to 100%", leftAligned(kTextFont, kQuietInk));
}

}  // namespace

TipFace tipmapFace() {
    return {.centre = {kMargin + kFaceWidth / 2, kTitleHeight + partsHeight() / 2},
            .scale = kFaceScale,
            .dotRadius = kDotRadius};
}

std::unique_ptr<canvas::Window> tipmapSheet(const TipmapQuestion& q,
                                            const std::array<int, biljart::kTipAantal>& codes,
                                            const TipmapMargins* byMargin) {
    const int width = static_cast<int>(tableLeft()) + kTableWidth + static_cast<int>(kMargin);
    const int height = static_cast<int>(kTitleHeight + partsHeight() + kLegendHeight);
    auto window = std::make_unique<canvas::Window>(canvas::WindowConfig{"tip map", width, height});
    canvas::Canvas& sheet = window->addCanvas(0, 0, width, height, kPaper);

    sheet.createText(kMargin, 22,
                     std::string(byMargin ? "Tip map by margin" : "Tip map") +
                         (q.table == biljart::TafelSoort::echt ? " on the real table" : "") +
                         ": aim " + numberText(q.aim) + " at " + ballName(q.targetRed) +
                         ", speed " + numberText(q.speed),
                     leftAligned(kTitleFont, kInk));
    sheet.createText(kMargin, 44,
                     byMargin ? "Every cue-tip point played, and " + byMargin->model +
                                    ": bright dots are forgiving, dark ones fragile; the cue "
                                    "ball as the player sees it."
                              : std::string("Every cue-tip point played once, as the Effect "
                                            "button plays them; the cue ball as the player sees "
                                            "it."),
                     leftAligned(kTextFont, kQuietInk));

    addTipFace(sheet, tipmapFace(),
               byMargin ? dotsForMargins(codes, byMargin->margins) : dotsForCodes(codes));

    const int tableTop = static_cast<int>(kTitleHeight + (partsHeight() - kTableHeight) / 2);
    canvas::Canvas& table = window->addCanvas(static_cast<int>(tableLeft()), tableTop, kTableWidth,
                                              kTableHeight, kRail);
    addTable(table);
    addBalls(table, q.pos, ballScale(q.table));
    addAim(table, q.pos, q.aim, q.targetRed, q.table);

    const int three = static_cast<int>(std::count(codes.begin(), codes.end(), 2));
    const int carom = static_cast<int>(std::count(codes.begin(), codes.end(), 1));
    const int nothing = biljart::kTipAantal - three - carom;
    const double legendY = kTitleHeight + partsHeight() + 26;
    addLegendDot(sheet, kMargin + 12, legendY, byMargin ? dotForMargin(2, 1) : dotForCode(2),
                 "three-cushion point: " + tipsText(three));
    addLegendDot(sheet, kMargin + 242, legendY, byMargin ? dotForMargin(1, 1) : dotForCode(1),
                 "carom only: " + tipsText(carom));
    addLegendDot(sheet, kMargin + 422, legendY, dotForCode(0), "nothing: " + tipsText(nothing));
    if (byMargin) addShadeKey(sheet, kMargin, legendY + 30);
    if (three + carom == 0) {
        sheet.createText(kMargin, legendY + (byMargin ? 56 : 30),
                         "No tip point scores at this aim and speed: try another aim (draw "
                         "atlas shows them all).",
                         leftAligned(kTextFont, kInk));
    }
    sheet.createText(tableLeft(), legendY, positionText(q.pos), leftAligned(kTextFont, kInk));
    sheet.createText(tableLeft(), legendY + 24,
                     "The ghost ball and the line show the aim, as the game draws it.",
                     leftAligned(kTextFont, kQuietInk));
    return window;
}

}  // namespace cli::draw
