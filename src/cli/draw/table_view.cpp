#include "table_view.h"

#include "constanten.h"
#include "pictures.h"

namespace cli::draw {

namespace {

constexpr double kShadowOffset = 4;    // px right and down, as the window's
constexpr double kFaintBall = 0.45;    // opacity of a ball where it started
constexpr double kTableCentreX = 383;  // px, where the window centres the table picture
constexpr double kTableCentreY = 211;

}  // namespace

void addTable(canvas::Canvas& table) {
    table.createPicture(kTableCentreX, kTableCentreY, pictures().table);
    // The spots at the start places and two more, as the window marks them.
    const auto& s = biljart::kStartPositie;
    const double spots[5][2] = {
        {s[0], s[1]}, {s[2], s[3]}, {s[4], s[5]}, {s[0], 162.7}, {379.4, s[1]}};
    const canvas::ShapeStyle black{.fill = canvas::Colour::black()};
    for (const auto& p : spots) table.createOval({p[0], p[1], p[0] + 1, p[1] + 1}, black);
}

void addBalls(canvas::Canvas& table, const biljart::Stand& stand) {
    const Pictures& p = pictures();
    for (int b = 0; b < 3; ++b) {
        table.createPicture(stand[2 * b] + kShadowOffset, stand[2 * b + 1] + kShadowOffset,
                            p.shadow);
    }
    table.createPicture(stand[0], stand[1], p.white);
    table.createPicture(stand[2], stand[3], p.red);
    table.createPicture(stand[4], stand[5], p.yellow);
}

void addFaintBalls(canvas::Canvas& table, const biljart::Stand& stand, bool white, bool red,
                   bool yellow) {
    const Pictures& p = pictures();
    const canvas::PictureStyle faint{.scale = 1, .opacity = kFaintBall};
    if (white) table.createPicture({stand[0], stand[1], p.white, faint});
    if (red) table.createPicture({stand[2], stand[3], p.red, faint});
    if (yellow) table.createPicture({stand[4], stand[5], p.yellow, faint});
}

void addAim(canvas::Canvas& table, const Rekenen::Startvector& pos, double aim, bool targetRed) {
    Rekenen rek(pos);
    const auto box = rek.plek(aim, targetRed);
    table.createOval({box[0], box[1], box[2], box[3]});
    const auto line = rek.lijnplek();
    table.createLine(line[0], line[1], line[2], line[3]);
}

}  // namespace cli::draw
