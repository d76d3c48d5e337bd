#include "atlas_sheet.h"

#include <string>

#include "sheet.h"
#include "table_view.h"
#include "words.h"

namespace cli::draw {

namespace {

constexpr int kColumns = 11;  // two rows per side of the object ball
constexpr int kRowsPerSide = 2;
constexpr double kCellWidth = 124;  // px: the panel's face (116 x 78) and two lines of text
constexpr double kCellHeight = 116;
constexpr double kFaceHeight = 78;
constexpr double kFaceTop = 6;       // px below the cell's top, clear of a frame
constexpr double kGridTop = 64;      // px, under the title
constexpr double kSideHeading = 26;  // px, above each side's rows
constexpr double kCountOffset = 18;  // px either side of the cell's middle
constexpr double kSummaryGap = 28;   // px between the table and the text beside it
constexpr double kLineSpacing = 22;  // px between lines of the summary

const canvas::Colour kThreeCushionInk{200, 0, 0};

double sideTop(int side) {
    return kGridTop + side * (kSideHeading + kRowsPerSide * kCellHeight + kMargin / 2);
}
double gridBottom() { return sideTop(2) - kMargin / 2; }
int sheetWidth() { return static_cast<int>(2 * kMargin + kColumns * kCellWidth); }

std::string tipsText(int n) { return std::to_string(n) + (n == 1 ? " tip" : " tips"); }

void addFrame(canvas::Canvas& sheet, canvas::Box box, canvas::Colour colour, double inset) {
    sheet.createRectangle({box.x0 + inset, box.y0 + inset, box.x1 - inset, box.y1 - inset},
                          {.fill = std::nullopt, .outline = colour, .outlineWidth = kFrameWidth});
}

void addCell(canvas::Canvas& sheet, const Atlas& atlas, int a) {
    const canvas::Box box = atlasCell(a);
    const double middle = (box.x0 + box.x1) / 2;
    addTipFace(sheet, atlasFace(a), dotsForCodes(atlas.codes[a]));
    const double below = box.y0 + kFaceTop + kFaceHeight;
    sheet.createText(middle, below + 9, "aim " + std::to_string(biljart::kRichtLijst[a]),
                     centred(kSmallBoldFont, kInk));
    sheet.createText(middle - kCountOffset, below + 23, std::to_string(atlas.threeCushion[a]),
                     centred(kSmallBoldFont, kThreeCushionInk));
    sheet.createText(middle + kCountOffset, below + 23, std::to_string(atlas.carom[a]),
                     centred(kSmallBoldFont, kInk));
}

void addGrid(canvas::Canvas& sheet, const Atlas& atlas) {
    const char* headings[2] = {
        "Aims 6 to 27: left of full ball on the aim slider, from the thinnest hit to about "
        "half-ball",
        "Aims 67 to 88: right of full ball, from about half-ball to the thinnest hit"};
    for (int side = 0; side < 2; ++side) {
        sheet.createText(kMargin, sideTop(side) + kSideHeading / 2, headings[side],
                         leftAligned(kHeadingFont, kInk));
    }
    for (int a = 0; a < biljart::kRichtAantal; ++a) addCell(sheet, atlas, a);
    const int three = aimIndex(atlas.best.first);
    const int carom = aimIndex(atlas.best.second);
    if (carom >= 0) addFrame(sheet, atlasCell(carom), kCaromFrame, 0);
    // Inside the black frame when one aim is best for both.
    if (three >= 0) addFrame(sheet, atlasCell(three), kThreeCushionFrame, three == carom ? 4 : 0);
}

void addSummary(canvas::Canvas& sheet, const AtlasQuestion& q, const Atlas& atlas, double x,
                double top) {
    const int three = aimIndex(atlas.best.first);
    const int carom = aimIndex(atlas.best.second);
    double y = top + 12;
    const auto line = [&](const std::string& words, const canvas::Font& font,
                          canvas::Colour colour) {
        sheet.createText(x, y, words, leftAligned(font, colour));
        y += kLineSpacing;
    };
    if (three >= 0) {
        line("Best three-cushion aim: " + numberText(atlas.best.first) + " (" +
                 tipsText(atlas.threeCushion[three]) + " of 163), red frame",
             kHeadingFont, kThreeCushionInk);
    } else {
        line("No tip scores a three-cushion point at any aim", kHeadingFont, kThreeCushionInk);
    }
    if (carom >= 0) {
        line("Best carom aim: " + numberText(atlas.best.second) + " (" +
                 tipsText(atlas.carom[carom]) + " of 163), black frame",
             kHeadingFont, kInk);
    } else {
        line("No tip scores a carom at any aim", kHeadingFont, kInk);
    }
    y += kLineSpacing / 2;
    line("Under each face: the aim, then how many tips score", kTextFont, kInk);
    line("    a three-cushion point (red number: the red dots)", kTextFont, kThreeCushionInk);
    line("    a carom of any kind (black number: red and black dots).", kTextFont, kInk);
    line("A black dot is a carom without three cushions; a small grey mark scores", kTextFont,
         kQuietInk);
    line("nothing. Faces as the player sees the cue ball.", kTextFont, kQuietInk);
    y += kLineSpacing / 2;
    line(three >= 0 ? "The table: the best three-cushion aim's ghost ball and line."
                    : "The table: the position.",
         kTextFont, kInk);
    line(std::string("Object ball ") + ballName(q.targetRed) + ", speed " + numberText(q.speed) +
             "; the search tries 163 tips at each of 44 aims.",
         kTextFont, kQuietInk);
    line(positionText(q.pos), kTextFont, kQuietInk);
}

}  // namespace

canvas::Box atlasCell(int a) {
    const int side = a / (kColumns * kRowsPerSide);
    const int inSide = a % (kColumns * kRowsPerSide);
    const double x0 = kMargin + (inSide % kColumns) * kCellWidth;
    const double y0 = sideTop(side) + kSideHeading + (inSide / kColumns) * kCellHeight;
    return {x0, y0, x0 + kCellWidth, y0 + kCellHeight};
}

TipFace atlasFace(int a) {
    const canvas::Box box = atlasCell(a);
    return {.centre = {(box.x0 + box.x1) / 2, box.y0 + kFaceTop + kFaceHeight / 2},
            .scale = 1,
            .dotRadius = 2};
}

std::unique_ptr<canvas::Window> atlasSheet(const AtlasQuestion& q, const Atlas& atlas) {
    const int width = sheetWidth();
    const double tableTop = gridBottom() + kMargin;
    const int height = static_cast<int>(tableTop + kTableHeight + kMargin);
    auto window = std::make_unique<canvas::Window>(canvas::WindowConfig{"atlas", width, height});
    canvas::Canvas& sheet = window->addCanvas(0, 0, width, height, kPaper);

    sheet.createText(kMargin, 22,
                     std::string("Best aim at ") + ballName(q.targetRed) + ", speed " +
                         numberText(q.speed) +
                         (q.table == biljart::TafelSoort::echt ? " on the real table" : "") +
                         ": the tip map at each aim the search tries",
                     leftAligned(kTitleFont, kInk));
    sheet.createText(kMargin, 44,
                     "Red dot: three-cushion point. Black dot: carom. Grey mark: nothing. The "
                     "two best aims are framed.",
                     leftAligned(kTextFont, kQuietInk));
    addGrid(sheet, atlas);

    canvas::Canvas& table = window->addCanvas(static_cast<int>(kMargin), static_cast<int>(tableTop),
                                              kTableWidth, kTableHeight, kRail);
    addTable(table);
    addBalls(table, q.pos, ballScale(q.table));
    if (aimIndex(atlas.best.first) >= 0)
        addAim(table, q.pos, atlas.best.first, q.targetRed, q.table);
    addSummary(sheet, q, atlas, kMargin + kTableWidth + kSummaryGap, tableTop);
    return window;
}

}  // namespace cli::draw
