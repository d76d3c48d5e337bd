// Building the window, in the order the game has always started: the simulation (which
// opens the sound, so a missing sound ends start-up before anything is shown), the two
// canvases, the table, the panel, then the first aim and the first shot snapshot.
#include "biljart_scherm.h"
#include "picture.h"
#include "scherm_maten.h"
#include "toetsen.h"

using assets::picture;

BiljartScherm::BiljartScherm(std::shared_ptr<canvas::Clock> klok, const GeluidOpener& openGeluid)
    : canvas::Window({"created by Tobrenzel", scherm::kBreedte, scherm::kHoogte}, std::move(klok)),
      rek(startpositie, openGeluid()),
      tafel_canvas(addCanvas(0, scherm::kPaneelHoogte, scherm::kBreedte, scherm::kTafelHoogte,
                             canvas::Colour::blue())),
      boventafel_canvas(
          addCanvas(0, 0, scherm::kBreedte, scherm::kPaneelHoogte, canvas::Colour::blue())),
      sporen(tafel_canvas, kSchotSpoor),
      voorbeeld(tafel_canvas, kVoorbeeldSpoor),
      hulp_canvas(voegHulpToe(*this)),
      marge_canvas(addCanvas(scherm::kVrijLinks, 0, scherm::kBreedte - scherm::kVrijLinks,
                             scherm::kPaneelHoogte, canvas::Colour(0, 0, 0, 0))) {
    biljart_image = picture("biljart_image");
    schaduw = picture("schaduw");
    wittebal = picture("wittebal");
    gelebal = picture("gelebal");
    rodebal = picture("rodebal");
    demo = picture("demo");
    stop = picture("stop");
    reset = picture("reset");
    hint = picture("hint");
    H = picture("H");
    effect = picture("effect");
    halverode = picture("halverode");
    halvewitte = picture("halvewitte");
    halvegele = picture("halvegele");
    snelheid = picture("snelheid");
    grrood = picture("grrood");
    grgeel = picture("grgeel");
    balrood = picture("balrood");
    balgeel = picture("balgeel");

    boventafel_canvas.attach(canvas::CanvasInput::LeftPress, [this](const canvas::Event& e) {
        ingedrukt({e.x, e.y});
    });
    maakTafel();
    maakKnoppen();
    maakTellers();
    gele_bal = true;
    rond = RondVeld::cirkel(tafel_canvas.createOval({0, 0, 1, 1}));
    lijn = tafel_canvas.createLine(0, 0, 0, 0);
    tafel_canvas.attach(canvas::CanvasInput::Wheel,
                        [this](const canvas::Event& e) { mouse_wheel(e); });
    maakRichtpaneel();
    reken(p());
    rek.history(p(), gele_bal);
    maakHulp();
    maakMargeVlak();
    koppelTraining();
}

void BiljartScherm::maakTafel() {
    laken = tafel_canvas.createPicture(383, 211, biljart_image);
    // Spot marks at the three start places and two more spots, never moved.
    const double spots[5][2] = {
        {rek.gx, rek.gy}, {rek.wx, rek.wy}, {rek.rx, rek.ry}, {rek.gx, 162.7}, {379.4, rek.gy}};
    canvas::ShapeStyle zwart;
    zwart.fill = canvas::Colour::black();
    for (const auto& s : spots) tafel_canvas.createOval({s[0], s[1], s[0] + 1, s[1] + 1}, zwart);

    tekenBallen();
    koppelSleepschot();
}

void BiljartScherm::maakKnoppen() {
    using canvas::ItemInput;
    auto knop = [this](double x, double y, const canvas::Image& beeld,
                       void (BiljartScherm::*handler)(const Paar&), const char* tag = "") {
        const canvas::Handle h = boventafel_canvas.createPicture(x, y, beeld, tag);
        boventafel_canvas.attach(h, ItemInput::LeftPress, paarHandler(handler));
        return h;
    };
    knop_Demo = knop(503, 68, demo, &BiljartScherm::demo_knop, "demo");
    knop_Reset = knop(503, 30, reset, &BiljartScherm::reset_knop);
    knop_Hint = knop(503, 49, hint, &BiljartScherm::hint_knop);
    knop_Hint2 = knop(573, 30, hint, &BiljartScherm::hint_knop2);
    knop_H = knop(503, 11, H, &BiljartScherm::H_knop);
    knop_Effect = knop(573, 11, effect, &BiljartScherm::effect_knop);
}

void BiljartScherm::maakTellers() {
    aantal_caramboles = 0;
    aantal_driebanders = 0;
    aantal_beurten = 0;
    tekenTellers();
}

void BiljartScherm::tekenTellers() {
    vervangTeller(caramboles, scherm::kCaramboles, aantal_caramboles, 15);
    vervangTeller(driebanders, scherm::kDriebanders, aantal_driebanders, 37);
    vervangTeller(beurten, scherm::kBeurten, aantal_beurten, 59);
}

canvas::Handler BiljartScherm::paarHandler(void (BiljartScherm::*handler)(const Paar&)) {
    return [this, handler](const canvas::Event& e) { (this->*handler)({e.x, e.y}); };
}

void BiljartScherm::maakRichtpaneel() {
    halfrood = boventafel_canvas.createPicture(227, 40, halverode, "kleur3");
    halfwit = boventafel_canvas.createPicture(227, 40, halvewitte);
    boventafel_canvas.createPicture(45, 63, snelheid);
    tekenSnelheid(scherm::kSnelheidStart);
    puntbal = boventafel_canvas.createPicture(47, 27, grrood, "kleur2");
    canvas_bal = boventafel_canvas.createPicture(95, 50, balgeel, "kleur");
    canvas::ShapeStyle omtrek;
    omtrek.outlineWidth = 2;
    cirkeltje = boventafel_canvas.createOval({25, 5, 68, 48}, omtrek);
    canvas::ShapeStyle stip;
    stip.fill = canvas::Colour::black();
    puntje = boventafel_canvas.createOval({42, 22, 51, 31}, stip);
    koppelGeblokkeerd(true);
    vaart = 1;
}
