#include "system_picture.h"

#include <cstdio>
#include <string>

#include "echte_tafel.h"
#include "sheet.h"
#include "shot_picture.h"
#include "shot_scene.h"
#include "stootmaat.h"
#include "words.h"

namespace cli::draw {

namespace {

namespace h5 = biljart::hoekvijf;

constexpr canvas::Colour kStartInk{255, 214, 0};       // the start numbers, as the yellow ball
constexpr canvas::Colour kSysteemLijn{255, 235, 140};  // the system's line
constexpr double kNaarBinnen = 14;  // px from the diamonds towards the cloth, for a number
constexpr double kNaarBuiten = 7;   // px from the diamonds away from the cloth
const canvas::Font kGetalFont{"Sans", 8, canvas::Weight::Bold};

std::string getal(double x) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%g", x);
    return buf;
}

// A number beside a diamond's point, moved `naar` px along the rail's normal towards the cloth.
void zetGetal(canvas::Canvas& tafel, biljart::Punt p, double naar, const std::string& tekst,
              canvas::Colour kleur) {
    double x = p.x, y = p.y;
    const double midX = 383, midY = 210.5;  // px, the bed's centre
    if (p.y < 38 || p.y > 383) y += (p.y < midY ? 1 : -1) * naar;
    if (p.x < 38 || p.x > 728) x += (p.x < midX ? 1 : -1) * naar;
    tafel.createText(x, y, tekst, centred(kGetalFont, kleur));
}

void addGetallen(canvas::Canvas& tafel, h5::Hoek hoek) {
    for (int k = 0; k <= 8; ++k) {
        zetGetal(tafel, h5::richtPunt(k, hoek), kNaarBinnen, getal(k), kOnRail);
        zetGetal(tafel, h5::aankomstPunt(k, hoek), kNaarBinnen, getal(k), kOnRail);
        zetGetal(tafel, h5::startPunt(5 - 0.5 * k, hoek), -kNaarBuiten, getal(5 - 0.5 * k),
                 kStartInk);
    }
    for (int k = 1; k <= 3; ++k) {
        zetGetal(tafel, h5::startPunt(5 + k, hoek), kNaarBinnen, getal(5 + k), kStartInk);
    }
}

}  // namespace

std::unique_ptr<canvas::Window> systemPicture(double start, double aim, h5::Hoek hoek,
                                              double vaart) {
    const h5::Opzet opzet = h5::zetOp(start, aim, hoek, vaart);
    biljart::EchteTafel tafel(opzet.stand);
    biljart::lanceer(tafel, biljart::Sleepschot{opzet.naar, opzet.vaart}, opzet.tip);
    const biljart::Spoor spoor = tafel.spoor();
    const std::optional<double> t = h5::speel(opzet, hoek);
    const double systeem = start - aim;
    const std::string how = "real table  \u00b7  corner five: " + getal(start) + " \u2212 " +
                            getal(aim) + " = " + getal(systeem) + "  \u00b7  kracht " +
                            std::to_string(biljart::krachtVan(vaart)) +
                            ", one tip of running side, half a tip of follow";
    ShotScene scene = shotScene(spoor, how, {}, biljart::TafelSoort::echt);
    // The rails carry the system's numbers here, not the table's diamond readings.
    for (CushionMark& m : scene.cushions) m.diamond.clear();
    char aankomst[64];
    if (t) {
        std::snprintf(aankomst, sizeof aankomst, "arrived at %.2f (%+.2f diamond)", *t,
                      *t - systeem);
    } else {
        std::snprintf(aankomst, sizeof aankomst, "its third cushion was another rail");
    }
    scene.outcome = "The system says " + getal(systeem) + "; " + aankomst;
    auto window = shotPicture(scene);
    canvas::Canvas& table = *window->canvases().front().canvas;
    const biljart::Punt a = h5::startPunt(start, hoek), b = h5::richtPunt(aim, hoek);
    table.createLine(a.x, a.y, b.x, b.y, {.colour = kSysteemLijn, .width = 1});
    const biljart::Punt doel = h5::aankomstPunt(systeem, hoek);
    table.createOval({doel.x - 6, doel.y - 6, doel.x + 6, doel.y + 6},
                     {.fill = std::nullopt, .outline = kSysteemLijn, .outlineWidth = 2});
    addGetallen(table, hoek);
    return window;
}

}  // namespace cli::draw
