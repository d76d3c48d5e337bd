#include "advies.h"

namespace {
constexpr double kSliderY = 25;  // px, a point in the slider band
}  // namespace

Adviesknoppen::Adviesknoppen(spel::Spel& spel, TafelZicht& tafel, RichtPaneel& paneel,
                             canvas::Window& venster, const Beelden& beelden,
                             Richtbediening& richten, Schotbediening& schot, AdviesStaat& staat,
                             Zoeken& zoeken)
    : spel_(spel),
      tafel_(tafel),
      paneel_(paneel),
      venster_(venster),
      beelden_(beelden),
      richten_(richten),
      schot_(schot),
      staat_(staat),
      zoeken_(zoeken) {
    // A demo phase that came due during a shot runs once the shot has been handled.
    schot_.afgehandeld.luister([this] {
        if (demoWachtOpSchot) {
            demoWachtOpSchot = false;
            demoronde();
        }
    });
    // Without the hand work (a match) there is no demo.
    spel_.handwerkGewijzigd.luister([this](bool aan) {
        if (!aan) zetDemo(false);
    });
}

void Adviesknoppen::ingedrukt(const Paar& e) {
    if (staat_.effectindeweg > 0) {
        staat_.effectindeweg = staat_.effectindeweg + 1;
        if (paneel_.inKlikCirkel(e)) schot_.mikken(e);
        if (staat_.effectindeweg > 3) {
            paneel_.wisTipKaart();
            staat_.effectindeweg = 0;
        }
    } else {
        staat_.effectindeweg = 1;
    }
}

void Adviesknoppen::tekenTipKaart() {
    const ZoekSlot slot(zoeken_, venster_);
    paneel_.wisTipKaart();
    paneel_.canvas.setBackground(canvas::Colour::green());
    venster_.refresh();
    // Input handled by that refresh may have started a shot: the map waits for another press.
    if (spel_.rolt()) {
        paneel_.canvas.setBackground(canvas::Colour::red());
        return;
    }
    staat_.effectindeweg = 2;
    const spel::TipKaart kaart = spel_.tipKaart();
    std::array<canvas::ShapeStyle, biljart::kTipAantal> stijlen{};
    for (int i = 0; i < biljart::kTipAantal; ++i) {
        if (kaart.marges && margeStip) {
            stijlen[i] = margeStip(kaart.codes[i], (*kaart.marges)[i]);
        } else {
            stijlen[i].fill = kaart.codes[i] == 2 ? canvas::Colour::red() : canvas::Colour::black();
        }
    }
    paneel_.tekenTipKaart(kaart.codes, stijlen);
    paneel_.canvas.setBackground(canvas::Colour::blue());
    venster_.refresh();
}

void Adviesknoppen::effect_knop(const Paar&) {
    if (spel_.rolt()) return;
    tekenTipKaart();
}

void Adviesknoppen::hint_knop(const Paar&) {
    if (staat_.hint12) {
        spel_.zetGeluid(true);
        staat_.hint12 = false;
        schot_.speelOpPunt(staat_.ac, hintDrukker_);
        return;
    }
    // The trials are not heard; the sound is on again however this ends.
    const auto stil = spel_.stil();
    const ZoekSlot slot(zoeken_, venster_);
    staat_.hint12 = true;
    tafel_.wisSpookbal();
    venster_.refresh();
    if (spel_.rolt()) {  // a shot started meanwhile: no search under it
        staat_.hint12 = false;
        return;
    }
    staat_.ac = toonSlag(spel_.zoekSchot());
}

Paar Adviesknoppen::toonSlag(const biljart::Slag& slag) {
    const double b = richten_.p();
    richten_.kiesDoel(slag.doel);
    richten_.reken(b);
    richten_.aanwijzen({slag.richtpunt, kSliderY});
    spel_.zetVaart(slag.vaart);
    paneel_.tekenSnelheidVoor(spel_.richten().vaart);
    richten_.reken(richten_.p());
    const Paar c = paneel_.middenHalfwit();
    const Paar tip{c.x + slag.tip.x, c.y + slag.tip.y};
    paneel_.tekenDoel(tip);
    return tip;
}

void Adviesknoppen::hint_knop2(const Paar&) {
    if (spel_.rolt()) return;
    const ZoekSlot slot(zoeken_, venster_);
    if (!staat_.hint2) {
        staat_.hint2 = true;
        tafel_.wisSpookbal();
        venster_.refresh();
        if (spel_.rolt()) {  // a shot started meanwhile: no search under it
            staat_.hint2 = false;
            return;
        }
        const double b = richten_.p();
        staat_.u = spel_.besteRichtingen();
        // The object ball stays; its pictures and ghost ball are drawn anew.
        richten_.kiesDoel(spel_.richten().doel);
        richten_.reken(b);
        richten_.aanwijzen({staat_.u.first, kSliderY});
        tekenTipKaart();
        return;
    }
    staat_.wisTipKaart(paneel_);
    staat_.hint2 = false;
    richten_.aanwijzen({staat_.u.second, kSliderY});
    tekenTipKaart();
}

void Adviesknoppen::demo_knop(const Paar&) {
    if (spel_.handwerk()) zetDemo(!start);
}

void Adviesknoppen::zetDemo(bool aan) {
    if (aan == start) return;
    start = aan;
    if (start) {
        paneel_.canvas.setImageByTag("demo", beelden_.stop);
        demoronde();
        return;
    }
    paneel_.canvas.setImageByTag("demo", beelden_.demo);
    // Off means off: the pending phase goes too, so switching on again starts one chain.
    venster_.cancel(demoTimer);
    demoTimer = 0;
    demoWachtOpSchot = false;
}

void Adviesknoppen::demoronde() {
    if (!start) return;
    if (spel_.rolt()) {
        // A shot is still rolling: this phase runs as soon as it has been scored.
        demoWachtOpSchot = true;
        return;
    }
    hintDrukker_ = spel::Bron::demo;
    hint_knop({0, 0});
    hintDrukker_ = spel::Bron::speler;
    venster_.refresh();
    const double wacht = odd ? scherm::kDemoLang : scherm::kDemoKort;
    odd = !odd;
    demoTimer = venster_.after(static_cast<canvas::Millis>(wacht), [this] { demoronde(); });
}
