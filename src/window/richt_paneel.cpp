#include "richt_paneel.h"

#include "scherm_maten.h"
#include "taal.h"

namespace {
constexpr double kMarkerSchaal = 83.42, kMarkerNul = 8.43;  // px per speed unit, px
constexpr double kTipStip = 2;                              // px, radius of a tip-map dot
constexpr double kDoelStip = 3;                             // px, radius of the Hint target dot
}  // namespace

RichtPaneel::RichtPaneel(canvas::Canvas& c, const Beelden& beelden)
    : canvas(c), beelden_(beelden) {}

void RichtPaneel::maakKnoppen() {
    knop_Demo = canvas.createPicture(503, 68, beelden_.demo, "demo");
    knop_Reset = canvas.createPicture(503, 30, beelden_.reset);
    knop_Hint = canvas.createPicture(503, 49, beelden_.hint);
    knop_Hint2 = canvas.createPicture(573, 30, beelden_.hint);
    knop_H = canvas.createPicture(503, 11, beelden_.H);
    knop_Effect = canvas.createPicture(573, 11, beelden_.effect);
}

void RichtPaneel::maakRichtpaneel() {
    halfrood = canvas.createPicture(227, 40, beelden_.halverode, "kleur3");
    halfwit = canvas.createPicture(227, 40, beelden_.halvewitte);
    // The speed bar carries its word: the English one in any language but Dutch.
    canvas.createPicture(45, 63,
                         taal::huidig() == taal::kBron ? beelden_.snelheid : beelden_.speed);
    tekenSnelheid(scherm::kSnelheidStart);
    puntbal = canvas.createPicture(47, 27, beelden_.grrood, "kleur2");
    canvas_bal = canvas.createPicture(95, 50, beelden_.balgeel, "kleur");
    canvas::ShapeStyle omtrek;
    omtrek.outlineWidth = 2;
    cirkeltje = canvas.createOval({25, 5, 68, 48}, omtrek);
    canvas::ShapeStyle stip;
    stip.fill = canvas::Colour::black();
    puntje = canvas.createOval({42, 22, 51, 31}, stip);
}

void RichtPaneel::toonBallen(biljart::Bal stootbal, biljart::Bal doel) {
    using biljart::Bal;
    const bool witStoot = stootbal == Bal::wit;
    // The object ball that is not aimed at: red, or the other player's ball.
    const Bal ander = doel != Bal::rood ? Bal::rood : witStoot ? Bal::geel : Bal::wit;
    const auto kies = [](Bal bal, const canvas::Image& wit, const canvas::Image& geel,
                         const canvas::Image& rood) -> const canvas::Image& {
        return bal == Bal::wit ? wit : bal == Bal::geel ? geel : rood;
    };
    canvas.setImage(halfwit, witStoot ? beelden_.halvewitte : beelden_.halvegelestoot);
    canvas.setImageByTag("kleur", kies(ander, beelden_.balwit, beelden_.balgeel, beelden_.balrood));
    canvas.setImageByTag("kleur2", kies(doel, beelden_.grwit, beelden_.grgeel, beelden_.grrood));
    canvas.setImageByTag(
        "kleur3", kies(doel, beelden_.halvewittedoel, beelden_.halvegele, beelden_.halverode));
}

void RichtPaneel::verschuifRicht(double ds) {
    canvas.move(puntje, ds, 0);
    canvas.move(cirkeltje, ds, 0);
    canvas.move(halfrood, -scherm::kHalfSchuif * ds, 0);
    canvas.move(halfwit, scherm::kHalfSchuif * ds, 0);
}

void RichtPaneel::tekenSnelheidVoor(double vaart) {
    tekenSnelheid(vaart * kMarkerSchaal - kMarkerNul);
}

void RichtPaneel::tekenSnelheid(double links) {
    canvas.remove(roodvk);
    canvas::ShapeStyle rood;
    rood.fill = canvas::Colour::red();
    roodvk = canvas.createRectangle({links, 55.5, links + 5, 70.5}, rood);
}

Paar RichtPaneel::middenHalfwit() const {
    const auto c = canvas.coords(halfwit);
    return {c[0], c[1]};
}

bool RichtPaneel::inKlikCirkel(const Paar& e) const {
    const Paar c = middenHalfwit();
    return (e.x - c.x) * (e.x - c.x) + (e.y - c.y) * (e.y - c.y) < scherm::kKlikCirkel2;
}

void RichtPaneel::tekenTipKaart(
    const std::array<int, biljart::kTipAantal>& codes,
    const std::array<canvas::ShapeStyle, biljart::kTipAantal>& stijlen) {
    const Paar c = middenHalfwit();
    for (int i = 0; i < biljart::kTipAantal; ++i) {
        if (codes[i] == 0) {
            ba[i] = 0;
            continue;
        }
        const double x = c.x + biljart::kTipGrid[i].x;
        const double y = c.y + biljart::kTipGrid[i].y;
        ba[i] =
            canvas.createOval({x - kTipStip, y - kTipStip, x + kTipStip, y + kTipStip}, stijlen[i]);
    }
}

void RichtPaneel::wisTipKaart() {
    for (canvas::Handle h : ba) {
        if (h != 0) canvas.remove(h);
    }
}

void RichtPaneel::tekenDoel(const Paar& ac) {
    canvas::ShapeStyle zwart;
    zwart.fill = canvas::Colour::black();
    doel = canvas.createOval(
        {ac.x - kDoelStip, ac.y - kDoelStip, ac.x + kDoelStip, ac.y + kDoelStip}, zwart);
}

void RichtPaneel::wisDoel() {
    if (doel != 0) {
        canvas.remove(doel);
        doel = 0;
    }
}
