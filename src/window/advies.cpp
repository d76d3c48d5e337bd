// The advice buttons and the demo. The searches run inside the handlers and hold the window
// until they return; none of them starts while a shot is animated, because a search takes
// the balls where they stand and would stop the running shot.
#include "advisors/proef.h"
#include "advisors/tipgrid.h"
#include "biljart_scherm.h"
#include "scherm_maten.h"

namespace {
constexpr double kTipStip = 2;   // px, radius of a tip-map dot
constexpr double kDoelStip = 3;  // px, radius of the Hint target dot
constexpr double kSliderY = 25;  // px, a point in the slider band
}  // namespace

void BiljartScherm::tekenTipKaart() {
    const ZoekSlot slot(*this);
    wisTipKaart();
    boventafel_canvas.setBackground(canvas::Colour::green());
    refresh();
    // Input handled by that refresh may have started a shot: the map waits for another press.
    if (geblokkeerd) {
        boventafel_canvas.setBackground(canvas::Colour::red());
        return;
    }
    effectindeweg = 2;
    const Paar c = middenHalfwit();
    const TipKaart kaart = zoekTipKaart();
    for (int i = 0; i < biljart::kTipAantal; ++i) {
        if (kaart.codes[i] == 0) {
            ba[i] = 0;
            continue;
        }
        const double x = c.x + biljart::kTipGrid[i].x;
        const double y = c.y + biljart::kTipGrid[i].y;
        ba[i] = boventafel_canvas.createOval(
            {x - kTipStip, y - kTipStip, x + kTipStip, y + kTipStip}, kaart.stippen[i]);
    }
    boventafel_canvas.setBackground(canvas::Colour::blue());
    refresh();
}

void BiljartScherm::effect_knop(const Paar&) {
    if (geblokkeerd) return;
    tekenTipKaart();
}

void BiljartScherm::hint_knop(const Paar& e) {
    if (hint12) {
        rek.geluid = true;
        hint12 = false;
        mikken(ac);
        return;
    }
    // The trials are not heard; the sound is on again however this ends.
    const biljart::GeluidUit stil(rek);
    const ZoekSlot slot(*this);
    hint12 = true;
    wisSpookbal();
    refresh();
    if (geblokkeerd) {  // a shot started meanwhile: no search under it
        hint12 = false;
        return;
    }
    const double b = p();
    const Rekenen::Schot gevonden = zoekSchot(b);
    gele_bal = gevonden.geel;
    aanwijs(e);
    reken(b);
    aanwijzen({gevonden.richtpunt, kSliderY});
    vaart = gevonden.vaart;
    tekenSnelheidVoorVaart();
    reken(p());
    const Paar c = middenHalfwit();
    ac = {c.x + gevonden.tipX, c.y + gevonden.tipY};
    canvas::ShapeStyle zwart;
    zwart.fill = canvas::Colour::black();
    doel = boventafel_canvas.createOval(
        {ac.x - kDoelStip, ac.y - kDoelStip, ac.x + kDoelStip, ac.y + kDoelStip}, zwart);
}

void BiljartScherm::hint_knop2(const Paar& e) {
    if (geblokkeerd) return;
    const ZoekSlot slot(*this);
    if (!hint2) {
        hint2 = true;
        wisSpookbal();
        refresh();
        if (geblokkeerd) {  // a shot started meanwhile: no search under it
            hint2 = false;
            return;
        }
        const double b = p();
        u = zoekRichtingen(b);
        gele_bal = !gele_bal;
        aanwijs(e);
        reken(b);
        aanwijzen({u.first, kSliderY});
        tekenTipKaart();
        return;
    }
    if (effectindeweg > 0) {
        wisTipKaart();
        effectindeweg = 0;
    }
    hint2 = false;
    aanwijzen({u.second, kSliderY});
    tekenTipKaart();
}

void BiljartScherm::demo_knop(const Paar&) {
    start = !start;
    if (start) {
        boventafel_canvas.setImageByTag("demo", stop);
        demoronde();
        return;
    }
    boventafel_canvas.setImageByTag("demo", demo);
    // Off means off: the pending phase goes too, so switching on again starts one chain.
    cancel(demoTimer);
    demoTimer = 0;
    demoWachtOpSchot = false;
}

void BiljartScherm::demoronde() {
    if (!start) return;
    if (geblokkeerd) {
        // A shot is still rolling: this phase runs as soon as it has been scored.
        demoWachtOpSchot = true;
        return;
    }
    hint_knop({0, 0});
    refresh();
    const double wacht = odd ? scherm::kDemoLang : scherm::kDemoKort;
    odd = !odd;
    demoTimer = after(static_cast<canvas::Millis>(wacht), [this] { demoronde(); });
}
