#include "drill_sheet.h"

#include <cmath>
#include <string>

#include "echte_maten.h"
#include "oefen_zoek.h"
#include "pictures.h"
#include "rekenen.h"
#include "sheet.h"
#include "shot_picture.h"
#include "shot_scene.h"
#include "spoor.h"
#include "taal.h"
#include "table_view.h"
#include "uitspelen.h"
#include "words.h"

namespace cli::draw {

namespace {

using biljart::Bal;

constexpr int kColumns = 4;
constexpr double kScale = 0.32;                      // table px to sheet px
constexpr double kCellWidth = kTableWidth * kScale;  // px
constexpr double kCellTable = kTableHeight * kScale;
constexpr double kCaption = 36;     // px under each small table: two lines
constexpr double kHeading = 28;     // px above a family's tables
constexpr double kTitle = 64;       // px, the sheet's title and what it shows
constexpr double kBallRadius = 4;   // px on the sheet: larger than to scale, to be seen
constexpr double kPathWidth = 1.5;  // px

std::string strokeText(const biljart::Slag& s) {
    return std::string(biljart::naamEngels(s.doel)) + ", aim " + numberText(s.richtpunt) +
           ", speed " + numberText(s.vaart) + ", tip " + numberText(s.tip.x) + ", " +
           numberText(s.tip.y);
}

std::string marginText(double m) { return std::to_string(std::lround(100 * m)) + " %"; }

biljart::Spoor trackOf(const training::Oefening& drill, biljart::TafelSoort soort) {
    if (soort == biljart::TafelSoort::echt)
        return training::spoorVan(soort, drill.stand, drill.slag);
    Rekenen launched(drill.stand);
    biljart::lanceer(launched, drill.slag);
    return biljart::neemSpoorOp(launched);
}

// The balls on the sheet: larger than to scale on the standard table's sheet, to be seen; at
// their size on the real table's.
double ballRadius(const DrillCell& c, biljart::TafelSoort soort) {
    return soort == biljart::TafelSoort::echt ? biljart::echtpx::kStraal * c.scale : kBallRadius;
}

// Rows of the sheet: each family's heading, then its drills, kColumns a row.
double layout(const training::Bibliotheek& library, std::size_t want, DrillCell* cell) {
    double y = kTitle;
    for (const training::Familie& f : library.families) {
        y += kHeading;
        int column = 0;
        bool any = false;
        for (std::size_t i = 0; i < library.oefeningen.size(); ++i) {
            if (library.oefeningen[i].familie != f.id) continue;
            if (column == kColumns) {
                column = 0;
                y += kCellTable + kCaption;
            }
            if (cell && i == want) *cell = {kMargin + column * (kCellWidth + kMargin), y, kScale};
            ++column;
            any = true;
        }
        if (any) y += kCellTable + kCaption;
    }
    return y + kMargin;
}

void addDrill(canvas::Canvas& sheet, const DrillCell& c, const training::Oefening& drill,
              biljart::TafelSoort soort) {
    const auto at = [&c](double x, double y) {
        return canvas::Point{c.x + x * c.scale, c.y + y * c.scale};
    };
    sheet.createPicture({at(kTableWidth / 2.0, kTableHeight / 2.0).x,
                         at(kTableWidth / 2.0, kTableHeight / 2.0).y,
                         pictures().table,
                         {.scale = c.scale, .opacity = 1}});
    const biljart::Spoor track = trackOf(drill, soort);
    const double r = ballRadius(c, soort);
    // The cue ball's way up to its second object ball: the route the drill teaches.
    std::vector<canvas::Point> path{
        at(biljart::punt(track.begin, Bal::wit).x, biljart::punt(track.begin, Bal::wit).y)};
    const long upTo =
        track.tweedeBalStap > 0 ? track.tweedeBalStap : static_cast<long>(track.standen.size());
    for (long s = 0; s < upTo && s < static_cast<long>(track.standen.size()); ++s) {
        const biljart::Punt p = biljart::punt(track.standen[s], Bal::wit);
        path.push_back(at(p.x, p.y));
    }
    sheet.createPolyline(path, {.colour = pathColour(Bal::wit), .width = kPathWidth});
    for (Bal b : {Bal::geel, Bal::rood, Bal::wit}) {
        const biljart::Punt p = biljart::punt(drill.stand, b);
        const canvas::Point q = at(p.x, p.y);
        sheet.createOval({q.x - r, q.y - r, q.x + r, q.y + r},
                         {.fill = pathColour(b), .outline = kInk, .outlineWidth = 1});
    }
    const double y = c.y + kCellTable;
    sheet.createText(c.x, y + 10, drill.id + "  \u00b7  margin " + marginText(drill.marge),
                     leftAligned(kSmallBoldFont, kInk));
    sheet.createText(c.x, y + 24, strokeText(drill.slag), leftAligned(kSmallFont, kQuietInk));
}

}  // namespace

DrillCell drillCell(const training::Bibliotheek& library, std::size_t drill) {
    DrillCell cell{0, 0, kScale};
    layout(library, drill, &cell);
    return cell;
}

std::unique_ptr<canvas::Window> drillPicture(const training::Familie& family,
                                             const training::Oefening& drill,
                                             biljart::TafelSoort soort) {
    // The family's route beside the stroke: the title line has room only for the outcome. On
    // the real table the line names the table in the route's place, which the pattern shows.
    const bool echt = soort == biljart::TafelSoort::echt;
    const std::string how = (echt ? std::string("real table") : family.routeEn) + "  \u00b7  " +
                            strokeText(drill.slag) + "  \u00b7  margin " + marginText(drill.marge) +
                            " (club)";
    ShotScene scene = shotScene(trackOf(drill, soort), how, {}, soort);
    scene.outcome = drill.en + ": " + scene.outcome;
    return shotPicture(scene);
}

std::unique_ptr<canvas::Window> drillsSheet(const training::Bibliotheek& library,
                                            biljart::TafelSoort soort) {
    const double width = kMargin + kColumns * (kCellWidth + kMargin);
    const double height = layout(library, library.oefeningen.size(), nullptr);
    auto window = std::make_unique<canvas::Window>(canvas::WindowConfig{
        "drills", static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(height))});
    canvas::Canvas& sheet = window->addCanvas(0, 0, window->width(), window->height(), kPaper);
    const bool echt = soort == biljart::TafelSoort::echt;
    sheet.createText(
        kMargin, 24,
        echt ? "Classic positions to drill on the real table" : "Classic positions to drill",
        leftAligned(kTitleFont, kInk));
    sheet.createText(kMargin, 48,
                     echt ? "White is the cue ball; its path up to the second ball; the balls at "
                            "their size. Margins at club level (degrees, mm, %), 64 near misses."
                          : "White is the cue ball; its path up to the second ball. Margins at "
                            "club level, 64 near misses.",
                     leftAligned(kTextFont, kQuietInk));
    double y = kTitle;
    for (const training::Familie& f : library.families) {
        // The family's Dutch name beside the English one, but for a player reading English.
        const std::string name = taal::huidig() == taal::kBron ? f.en + " (" + f.nl + ")" : f.en;
        sheet.createText(kMargin, y + kHeading / 2, name + ":  " + f.routeEn,
                         leftAligned(kHeadingFont, kInk));
        bool any = false;
        for (std::size_t i = 0; i < library.oefeningen.size(); ++i) {
            if (library.oefeningen[i].familie != f.id) continue;
            const DrillCell c = drillCell(library, i);
            addDrill(sheet, c, library.oefeningen[i], soort);
            y = c.y + kCellTable + kCaption;
            any = true;
        }
        if (!any) y += kHeading;
    }
    return window;
}

}  // namespace cli::draw
