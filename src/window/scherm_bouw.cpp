// Building the window over the model, in the order the game has always started: the two
// canvases, the table, the panel, then the first aim; then the parts.
#include "biljart_scherm.h"
#include "canvas/hit_test.h"
#include "deel.h"

using canvas::ItemInput;

namespace {

// A toolkit handler that hands the pointer position on to one of ours.
template <class Doel>
canvas::Handler paar(Doel& doel, void (Doel::*handler)(const Paar&)) {
    return [&doel, handler](const canvas::Event& e) { (doel.*handler)({e.x, e.y}); };
}

}  // namespace

BiljartScherm::BiljartScherm(std::shared_ptr<canvas::Clock> klok, spel::Spel& model)
    : canvas::Window({"created by Tobrenzel", scherm::kBreedte, scherm::kHoogte}, std::move(klok)),
      spel(model),
      tafel_canvas(addCanvas(0, scherm::kPaneelHoogte, scherm::kBreedte, scherm::kTafelHoogte,
                             canvas::Colour::blue())),
      boventafel_canvas(
          addCanvas(0, 0, scherm::kBreedte, scherm::kPaneelHoogte, canvas::Colour::blue())),
      tafel(tafel_canvas, beelden),
      paneel(boventafel_canvas, beelden),
      tellers(boventafel_canvas, spel.telling),
      toetsen(*this, zoeken),
      richten(spel, tafel, paneel, *this),
      plaatsing(spel, tafel, richten),
      schot(spel, tafel, paneel, *this, richten, adviesStaat, zoeken),
      advies(spel, tafel, paneel, *this, beelden, richten, schot, adviesStaat, zoeken),
      herstel(spel, tafel, paneel, tellers, richten),
      muis(*this, boventafel_canvas) {
    using biljart::Bal;
    boventafel_canvas.attach(canvas::CanvasInput::LeftPress,
                             paar(advies, &Adviesknoppen::ingedrukt));
    tafel.koppelingen = {
        {Bal::wit, ItemInput::RightMotion, paar(plaatsing, &Balplaatsing::verplaatswit)},
        {Bal::geel, ItemInput::LeftPress, paar(plaatsing, &Balplaatsing::geelwijs), true},
        {Bal::geel, ItemInput::RightMotion, paar(plaatsing, &Balplaatsing::verplaatsgeel)},
        {Bal::rood, ItemInput::LeftPress, paar(plaatsing, &Balplaatsing::roodwijs)},
        {Bal::rood, ItemInput::RightMotion, paar(plaatsing, &Balplaatsing::verplaatsrood)},
        {Bal::wit, ItemInput::LeftMotion, paar(schot, &Schotbediening::losbander), true},
        {Bal::wit, ItemInput::LeftRelease, paar(schot, &Schotbediening::loslaten), true},
    };
    // The aim line and the ghost circle are drawn over the cue ball, starting at its centre: a
    // press on them where they lie over it is a press on the ball, so the drag shot starts.
    tafel.spookDruk = [this](const canvas::Event& e) {
        const canvas::Item* bal = tafel_canvas.find(tafel.bal(spel.stootbal()));
        if (bal && canvas::hits(bal->shape, e.x, e.y)) passGrab(bal->handle);
    };
    tafel.maak(spel.stand());

    paneel.maakKnoppen();
    const std::pair<canvas::Handle, canvas::Handler> knoppen[] = {
        {paneel.knop_Demo, paar(advies, &Adviesknoppen::demo_knop)},
        {paneel.knop_Reset, paar(herstel, &Herstelknoppen::reset_knop)},
        {paneel.knop_Hint, paar(advies, &Adviesknoppen::hint_knop)},
        {paneel.knop_Hint2, paar(advies, &Adviesknoppen::hint_knop2)},
        {paneel.knop_H, paar(herstel, &Herstelknoppen::H_knop)},
        {paneel.knop_Effect, paar(advies, &Adviesknoppen::effect_knop)}};
    for (const auto& [knop, handler] : knoppen) {
        boventafel_canvas.attach(knop, ItemInput::LeftPress, handler);
    }
    tellers.tekenTellers();
    spel.telling.gewijzigd.luister([this](spel::Telling::Teller t) { tellers.vervang(t); });

    // Placeholders that the first aim replaces.
    tafel.rond = RondVeld::cirkel(tafel_canvas.createOval({0, 0, 1, 1}));
    tafel.lijn = tafel_canvas.createLine(0, 0, 0, 0);
    schot.wiel = [this](const canvas::Event& e) { richten.mouse_wheel(e); };
    tafel_canvas.attach(canvas::CanvasInput::Wheel, schot.wiel);
    paneel.maakRichtpaneel();
    schot.vergrendelbaar = {
        {paneel.canvas_bal, ItemInput::LeftPress, paar(richten, &Richtbediening::aanwijs)},
        {paneel.puntbal, ItemInput::LeftPress, paar(richten, &Richtbediening::aanwijzen)},
        // The circle's rim crosses the slider where a half-ball aim lies: a click there aims too.
        {paneel.cirkeltje, ItemInput::LeftPress, paar(richten, &Richtbediening::aanwijzen)},
        {paneel.puntje, ItemInput::LeftMotion, paar(richten, &Richtbediening::verschuiven)},
        {paneel.knop_H, ItemInput::LeftPress, paar(herstel, &Herstelknoppen::H_knop)},
        {paneel.knop_Reset, ItemInput::LeftPress, paar(herstel, &Herstelknoppen::reset_knop)},
        {paneel.knop_Hint, ItemInput::LeftPress, paar(advies, &Adviesknoppen::hint_knop)},
        {paneel.halfwit, ItemInput::LeftMotion, paar(richten, &Richtbediening::schuiven)},
        {paneel.halfwit, ItemInput::LeftPress, paar(schot, &Schotbediening::mikken)},
    };
    schot.koppelGeblokkeerd(true);
    richten.reken(richten.p());
    // Another cue ball: the drag and the click that aims go with the roles, the panel shows the
    // balls in their new roles, the aim line starts at it.
    spel.stootbalGekozen.luister([this](biljart::Bal) {
        tafel.rollen = spel.rollen;
        tafel.tekenBallen(spel.stand());
        richten.kiesDoel(spel.richten().doel);
    });

    setAfterHandling([this] {
        muis.naGebeurtenis();
        naElkeGebeurtenis.meld();
    });
}

BiljartScherm::~BiljartScherm() = default;
