#include "tafel_zicht.h"

#include "scherm_maten.h"

using biljart::Bal;
using biljart::punt;

TafelZicht::TafelZicht(canvas::Canvas& c, const Beelden& beelden) : canvas(c), beelden_(beelden) {}

void TafelZicht::maak(const biljart::Stand& start) {
    laken = canvas.createPicture(383, 211, beelden_.biljart_image);
    // Spot marks at the three start places and two more spots, never moved.
    const biljart::Punt g = punt(start, Bal::geel), w = punt(start, Bal::wit),
                        r = punt(start, Bal::rood);
    const double spots[5][2] = {{g.x, g.y}, {w.x, w.y}, {r.x, r.y}, {g.x, 162.7}, {379.4, g.y}};
    canvas::ShapeStyle zwart;
    zwart.fill = canvas::Colour::black();
    for (const auto& s : spots) canvas.createOval({s[0], s[1], s[0] + 1, s[1] + 1}, zwart);
    tekenBallen(start);
}

void TafelZicht::tekenBallen(const biljart::Stand& stand) {
    const biljart::Punt w = punt(stand, Bal::wit), r = punt(stand, Bal::rood),
                        g = punt(stand, Bal::geel);
    // Nothing to remove the first time: handle 0 stands for no item.
    canvas.remove(witschaduw);
    canvas.remove(roodschaduw);
    canvas.remove(geelschaduw);
    const auto teken = [this](double x, double y, const canvas::Image& beeld) {
        if (balSchaal == 1) return canvas.createPicture(x, y, beeld);
        return canvas.createPicture(canvas::Picture{x, y, beeld, {balSchaal, 1}});
    };
    witschaduw = teken(w.x + scherm::kSchaduw, w.y + scherm::kSchaduw, beelden_.schaduw);
    roodschaduw = teken(r.x + scherm::kSchaduw, r.y + scherm::kSchaduw, beelden_.schaduw);
    geelschaduw = teken(g.x + scherm::kSchaduw, g.y + scherm::kSchaduw, beelden_.schaduw);
    canvas.remove(wit);
    canvas.remove(geel);
    canvas.remove(rood);
    wit = teken(w.x, w.y, beelden_.wittebal);
    geel = teken(g.x, g.y, beelden_.gelebal);
    rood = teken(r.x, r.y, beelden_.rodebal);
    for (const Koppeling& k : koppelingen) {
        canvas.attach(bal(k.perRol ? rollen.kleur(k.bal) : k.bal), k.input, k.handler);
    }
}

void TafelZicht::tekenSpel(const biljart::Stand& voor, const biljart::Stand& na) {
    const double wdx = punt(na, Bal::wit).x - punt(voor, Bal::wit).x;
    const double wdy = punt(na, Bal::wit).y - punt(voor, Bal::wit).y;
    const double gdx = punt(na, Bal::geel).x - punt(voor, Bal::geel).x;
    const double gdy = punt(na, Bal::geel).y - punt(voor, Bal::geel).y;
    const double rdx = punt(na, Bal::rood).x - punt(voor, Bal::rood).x;
    const double rdy = punt(na, Bal::rood).y - punt(voor, Bal::rood).y;
    canvas.move(witschaduw, wdx, wdy);
    canvas.move(geelschaduw, gdx, gdy);
    canvas.move(roodschaduw, rdx, rdy);
    canvas.move(wit, wdx, wdy);
    canvas.move(geel, gdx, gdy);
    canvas.move(rood, rdx, rdy);
}

void TafelZicht::verschuif(Bal b, double dx, double dy) {
    switch (b) {
        case Bal::wit:
            canvas.move(witschaduw, dx, dy);
            break;
        case Bal::geel:
            canvas.move(geelschaduw, dx, dy);
            break;
        case Bal::rood:
            canvas.move(roodschaduw, dx, dy);
            break;
    }
    canvas.move(bal(b), dx, dy);
}

canvas::Handle TafelZicht::bal(Bal b) const {
    switch (b) {
        case Bal::wit:
            return wit;
        case Bal::geel:
            return geel;
        case Bal::rood:
            break;
    }
    return rood;
}

void TafelZicht::toonSpookbal(const std::array<double, 4>& box, const std::array<double, 4>& l) {
    if (!rond.isOnwaar()) {
        wisSpookbal();
        rond = RondVeld::waarde(false);
    }
    rond = RondVeld::cirkel(canvas.createOval({box[0], box[1], box[2], box[3]}));
    lijn = canvas.createLine(l[0], l[1], l[2], l[3]);
    if (spookDruk) {
        canvas.attach(rond.handle(), canvas::ItemInput::LeftPress, spookDruk);
        canvas.attach(lijn, canvas::ItemInput::LeftPress, spookDruk);
    }
}

void TafelZicht::wisSpookbal() {
    if (rond.handle() != 0) canvas.remove(rond.handle());
    canvas.remove(lijn);
}
