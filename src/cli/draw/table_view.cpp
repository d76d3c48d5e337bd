#include "table_view.h"

#include "constanten.h"
#include "diamanten.h"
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

void addBalls(canvas::Canvas& table, const biljart::Stand& stand) {
    using biljart::Bal;
    const Pictures& p = pictures();
    const biljart::Punt w = biljart::punt(stand, Bal::wit), r = biljart::punt(stand, Bal::rood),
                        g = biljart::punt(stand, Bal::geel);
    for (const biljart::Punt& b : {w, r, g}) {
        table.createPicture(b.x + kShadowOffset, b.y + kShadowOffset, p.shadow);
    }
    table.createPicture(w.x, w.y, p.white);
    table.createPicture(r.x, r.y, p.red);
    table.createPicture(g.x, g.y, p.yellow);
}

void addFaintBalls(canvas::Canvas& table, const biljart::Stand& stand, bool white, bool red,
                   bool yellow) {
    using biljart::Bal;
    const Pictures& p = pictures();
    const canvas::PictureStyle faint{.scale = 1, .opacity = kFaintBall};
    const biljart::Punt w = biljart::punt(stand, Bal::wit), r = biljart::punt(stand, Bal::rood),
                        g = biljart::punt(stand, Bal::geel);
    if (white) table.createPicture({w.x, w.y, p.white, faint});
    if (red) table.createPicture({r.x, r.y, p.red, faint});
    if (yellow) table.createPicture({g.x, g.y, p.yellow, faint});
}

void addAim(canvas::Canvas& table, const biljart::Stand& pos, double aim, bool targetRed) {
    Rekenen rek(pos);
    const auto box = rek.plek(aim, targetRed);
    table.createOval({box[0], box[1], box[2], box[3]});
    const auto line = rek.lijnplek();
    table.createLine(line[0], line[1], line[2], line[3]);
}

}  // namespace cli::draw
