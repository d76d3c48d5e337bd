// Building the window, in the order the game has always started: the model (which opens the
// sound, so a missing sound ends start-up before anything is shown), the two canvases, the
// table, the panel, then the first aim; then the parts.
#include "biljart_scherm.h"
#include "deel.h"
#include "training.h"

using canvas::ItemInput;

namespace {

// A toolkit handler that hands the pointer position on to one of ours.
canvas::Handler paarHandler(BiljartScherm& s, void (BiljartScherm::*handler)(const Paar&)) {
    return [&s, handler](const canvas::Event& e) { (s.*handler)({e.x, e.y}); };
}

}  // namespace

BiljartScherm::BiljartScherm(std::shared_ptr<canvas::Clock> klok, const GeluidOpener& openGeluid)
    : canvas::Window({"created by Tobrenzel", scherm::kBreedte, scherm::kHoogte}, std::move(klok)),
      spel(biljart::kStartPositie, openGeluid()),
      tafel_canvas(addCanvas(0, scherm::kPaneelHoogte, scherm::kBreedte, scherm::kTafelHoogte,
                             canvas::Colour::blue())),
      boventafel_canvas(
          addCanvas(0, 0, scherm::kBreedte, scherm::kPaneelHoogte, canvas::Colour::blue())),
      tafel(tafel_canvas, beelden),
      paneel(boventafel_canvas, beelden),
      tellers(boventafel_canvas, spel.telling) {
    using B = BiljartScherm;
    using biljart::Bal;
    boventafel_canvas.attach(canvas::CanvasInput::LeftPress, [this](const canvas::Event& e) {
        ingedrukt({e.x, e.y});
    });
    tafel.koppelingen = {
        {Bal::wit, ItemInput::RightMotion, paarHandler(*this, &B::verplaatswit)},
        {Bal::geel, ItemInput::LeftPress, paarHandler(*this, &B::geelwijs)},
        {Bal::geel, ItemInput::RightMotion, paarHandler(*this, &B::verplaatsgeel)},
        {Bal::rood, ItemInput::LeftPress, paarHandler(*this, &B::roodwijs)},
        {Bal::rood, ItemInput::RightMotion, paarHandler(*this, &B::verplaatsrood)},
        {Bal::wit, ItemInput::LeftMotion, paarHandler(*this, &B::losbander)},
        {Bal::wit, ItemInput::LeftRelease, paarHandler(*this, &B::loslaten)},
    };
    tafel.maak(spel.stand());

    paneel.maakKnoppen();
    const std::pair<canvas::Handle, void (B::*)(const Paar&)> knoppen[] = {
        {paneel.knop_Demo, &B::demo_knop}, {paneel.knop_Reset, &B::reset_knop},
        {paneel.knop_Hint, &B::hint_knop}, {paneel.knop_Hint2, &B::hint_knop2},
        {paneel.knop_H, &B::H_knop},       {paneel.knop_Effect, &B::effect_knop}};
    for (const auto& [knop, handler] : knoppen) {
        boventafel_canvas.attach(knop, ItemInput::LeftPress, paarHandler(*this, handler));
    }
    tellers.tekenTellers();
    spel.telling.gewijzigd.luister([this](spel::Telling::Teller t) { tellers.vervang(t); });

    // Placeholders that the first aim replaces.
    tafel.rond = RondVeld::cirkel(tafel_canvas.createOval({0, 0, 1, 1}));
    tafel.lijn = tafel_canvas.createLine(0, 0, 0, 0);
    wiel_ = [this](const canvas::Event& e) { mouse_wheel(e); };
    tafel_canvas.attach(canvas::CanvasInput::Wheel, wiel_);
    paneel.maakRichtpaneel();
    vergrendelbaar_ = {
        {paneel.canvas_bal, ItemInput::LeftPress, paarHandler(*this, &B::aanwijs)},
        {paneel.puntbal, ItemInput::LeftPress, paarHandler(*this, &B::aanwijzen)},
        {paneel.puntje, ItemInput::LeftMotion, paarHandler(*this, &B::verschuiven)},
        {paneel.knop_H, ItemInput::LeftPress, paarHandler(*this, &B::H_knop)},
        {paneel.knop_Reset, ItemInput::LeftPress, paarHandler(*this, &B::reset_knop)},
        {paneel.knop_Hint, ItemInput::LeftPress, paarHandler(*this, &B::hint_knop)},
        {paneel.halfwit, ItemInput::LeftMotion, paarHandler(*this, &B::schuiven)},
        {paneel.halfwit, ItemInput::LeftPress, paarHandler(*this, &B::mikken)},
    };
    koppelGeblokkeerd(true);
    reken(p());

    bindKey(canvas::kAnyKey, [this](const canvas::KeyEvent& k) { toets(nullptr, k); });
    setAfterHandling([this] { naElkeGebeurtenis.meld(); });
    voegTrainingToe(*this);
}

BiljartScherm::~BiljartScherm() = default;
