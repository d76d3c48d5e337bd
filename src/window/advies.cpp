// The advice buttons and the demo. The searches run inside the handlers and hold the window
// until they return; none of them starts while a shot is animated, because a search takes
// the balls where they stand and would stop the running shot.
#include "biljart_scherm.h"

namespace {
constexpr double kSliderY = 25;  // px, a point in the slider band
}  // namespace

void BiljartScherm::ingedrukt(const Paar& e) {
    if (effectindeweg > 0) {
        effectindeweg = effectindeweg + 1;
        if (paneel.inKlikCirkel(e)) mikken(e);
        if (effectindeweg > 3) {
            paneel.wisTipKaart();
            effectindeweg = 0;
        }
    } else {
        effectindeweg = 1;
    }
}

void BiljartScherm::tekenTipKaart() {
    const ZoekSlot slot(*this);
    paneel.wisTipKaart();
    boventafel_canvas.setBackground(canvas::Colour::green());
    refresh();
    // Input handled by that refresh may have started a shot: the map waits for another press.
    if (spel.rolt()) {
        boventafel_canvas.setBackground(canvas::Colour::red());
        return;
    }
    effectindeweg = 2;
    const spel::TipKaart kaart = spel.tipKaart();
    std::array<canvas::ShapeStyle, biljart::kTipAantal> stijlen{};
    for (int i = 0; i < biljart::kTipAantal; ++i) {
        if (kaart.marges && margeStip) {
            stijlen[i] = margeStip(kaart.codes[i], (*kaart.marges)[i]);
        } else {
            stijlen[i].fill = kaart.codes[i] == 2 ? canvas::Colour::red() : canvas::Colour::black();
        }
    }
    paneel.tekenTipKaart(kaart.codes, stijlen);
    boventafel_canvas.setBackground(canvas::Colour::blue());
    refresh();
}

void BiljartScherm::effect_knop(const Paar&) {
    if (spel.rolt()) return;
    tekenTipKaart();
}

void BiljartScherm::hint_knop(const Paar& e) {
    if (hint12) {
        spel.rek.geluid = true;
        hint12 = false;
        speelOpPunt(ac, hintDrukker_);
        return;
    }
    // The trials are not heard; the sound is on again however this ends.
    const auto stil = spel.stil();
    const ZoekSlot slot(*this);
    hint12 = true;
    tafel.wisSpookbal();
    refresh();
    if (spel.rolt()) {  // a shot started meanwhile: no search under it
        hint12 = false;
        return;
    }
    const double b = p();
    const biljart::Slag gevonden = spel.zoekSchot();
    kiesDoel(gevonden.doel);
    reken(b);
    aanwijzen({gevonden.richtpunt, kSliderY});
    spel.richten.vaart = gevonden.vaart;
    paneel.tekenSnelheidVoor(spel.richten.vaart);
    reken(p());
    const Paar c = paneel.middenHalfwit();
    ac = {c.x + gevonden.tip.x, c.y + gevonden.tip.y};
    paneel.tekenDoel(ac);
    (void)e;
}

void BiljartScherm::hint_knop2(const Paar&) {
    if (spel.rolt()) return;
    const ZoekSlot slot(*this);
    if (!hint2) {
        hint2 = true;
        tafel.wisSpookbal();
        refresh();
        if (spel.rolt()) {  // a shot started meanwhile: no search under it
            hint2 = false;
            return;
        }
        const double b = p();
        u = spel.besteRichtingen();
        // The object ball stays; its pictures and ghost ball are drawn anew.
        kiesDoel(spel.richten.doel);
        reken(b);
        aanwijzen({u.first, kSliderY});
        tekenTipKaart();
        return;
    }
    wisTipKaartAlsGetoond();
    hint2 = false;
    aanwijzen({u.second, kSliderY});
    tekenTipKaart();
}

void BiljartScherm::demo_knop(const Paar&) {
    start = !start;
    if (start) {
        boventafel_canvas.setImageByTag("demo", beelden.stop);
        demoronde();
        return;
    }
    boventafel_canvas.setImageByTag("demo", beelden.demo);
    // Off means off: the pending phase goes too, so switching on again starts one chain.
    cancel(demoTimer);
    demoTimer = 0;
    demoWachtOpSchot = false;
}

void BiljartScherm::demoronde() {
    if (!start) return;
    if (spel.rolt()) {
        // A shot is still rolling: this phase runs as soon as it has been scored.
        demoWachtOpSchot = true;
        return;
    }
    hintDrukker_ = spel::Bron::demo;
    hint_knop({0, 0});
    hintDrukker_ = spel::Bron::speler;
    refresh();
    const double wacht = odd ? scherm::kDemoLang : scherm::kDemoKort;
    odd = !odd;
    demoTimer = after(static_cast<canvas::Millis>(wacht), [this] { demoronde(); });
}
