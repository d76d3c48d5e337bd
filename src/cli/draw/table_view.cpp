#include "table_view.h"

#include "constanten.h"
#include "diamanten.h"
#include "echte_maten.h"
#include "maak_tafel.h"
#include "pictures.h"

namespace cli::draw {

namespace {

constexpr double kShadowOffset = 4;    // px right and down, as the window's
constexpr double kFaintBall = 0.45;    // opacity of a ball where it started
constexpr double kTableCentreX = 383;  // px, where the window centres the table picture
constexpr double kTableCentreY = 211;
constexpr double kDiamondRadius = 2.5;  // px, a diamond on the frame
// Mother-of-pearl on the dark frame, as the window draws them.
const canvas::ShapeStyle kDiamond{.fill = canvas::Colour{232, 226, 208}, .outline = std::nullopt};

}  // namespace

void addTable(canvas::Canvas& table) {
    table.createPicture(kTableCentreX, kTableCentreY, pictures().table);
    // The spots at the start places and two more, as the window marks them.
    const auto& s = biljart::kStartPositie;
    const double spots[5][2] = {
        {s[0], s[1]}, {s[2], s[3]}, {s[4], s[5]}, {s[0], 162.7}, {379.4, s[1]}};
    const canvas::ShapeStyle black{.fill = canvas::Colour::black()};
    for (const auto& p : spots) table.createOval({p[0], p[1], p[0] + 1, p[1] + 1}, black);
    for (const biljart::Punt& d : biljart::diamantStippen()) {
        table.createOval({d.x - kDiamondRadius, d.y - kDiamondRadius, d.x + kDiamondRadius,
                          d.y + kDiamondRadius},
                         kDiamond);
    }
}

double ballScale(biljart::TafelSoort soort) {
    return soort == biljart::TafelSoort::echt ? 2 * biljart::echtpx::kStraal / biljart::kRaakAfstand
                                              : 1.0;
}

void addBalls(canvas::Canvas& table, const biljart::Stand& stand, double scale) {
    using biljart::Bal;
    const Pictures& p = pictures();
    const biljart::Punt w = biljart::punt(stand, Bal::wit), r = biljart::punt(stand, Bal::rood),
                        g = biljart::punt(stand, Bal::geel);
    if (scale == 1) {
        for (const biljart::Punt& b : {w, r, g}) {
            table.createPicture(b.x + kShadowOffset, b.y + kShadowOffset, p.shadow);
        }
        table.createPicture(w.x, w.y, p.white);
        table.createPicture(r.x, r.y, p.red);
        table.createPicture(g.x, g.y, p.yellow);
        return;
    }
    const canvas::PictureStyle sized{.scale = scale, .opacity = 1};
    const double schaduw = kShadowOffset * scale;
    for (const biljart::Punt& b : {w, r, g}) {
        table.createPicture({b.x + schaduw, b.y + schaduw, p.shadow, sized});
    }
    table.createPicture({w.x, w.y, p.white, sized});
    table.createPicture({r.x, r.y, p.red, sized});
    table.createPicture({g.x, g.y, p.yellow, sized});
}

void addFaintBalls(canvas::Canvas& table, const biljart::Stand& stand, bool white, bool red,
                   bool yellow, double scale) {
    using biljart::Bal;
    const Pictures& p = pictures();
    const canvas::PictureStyle faint{.scale = scale, .opacity = kFaintBall};
    const biljart::Punt w = biljart::punt(stand, Bal::wit), r = biljart::punt(stand, Bal::rood),
                        g = biljart::punt(stand, Bal::geel);
    if (white) table.createPicture({w.x, w.y, p.white, faint});
    if (red) table.createPicture({r.x, r.y, p.red, faint});
    if (yellow) table.createPicture({g.x, g.y, p.yellow, faint});
}

void addAim(canvas::Canvas& table, const biljart::Stand& pos, double aim, bool targetRed,
            biljart::TafelSoort soort) {
    const auto tafel = biljart::maakTafel(soort, pos);
    const auto box = tafel->richt(aim, biljart::doelVan(targetRed));
    table.createOval({box[0], box[1], box[2], box[3]});
    const auto line = tafel->richtlijn();
    table.createLine(line[0], line[1], line[2], line[3]);
}

}  // namespace cli::draw
