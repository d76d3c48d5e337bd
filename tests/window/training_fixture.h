#pragma once

#include <algorithm>
#include <vector>

#include "herhaling.h"
#include "hulp.h"
#include "knop_toetsen.h"
#include "scherm_fixture.h"
#include "spoor.h"
#include "sporen.h"
#include "uitspelen.h"
#include "voorbeeld.h"
#include "zoom.h"

// The game window with the helpers of the training view's tests: tip clicks, the points of a
// path, where an item lies in the drawing order, and a shot played by the simulation alone.
class TrainingTest : public SchermTest {
protected:
    void tipKlik(double dx = 0, double dy = 0) {
        const Paar c = halfwitMidden();
        klikPaneel(c.x + dx, c.y + dy);
    }
    // A drag shot from the white ball to (x, y), released there.
    void sleepSchot(double x, double y) {
        s.dispatchPress(tafel, Button::Left, s.spel.rek.wx - 3, s.spel.rek.wy + 3);
        s.dispatchMotion(tafel, x, y);
        s.dispatchRelease(tafel, Button::Left, x, y);
    }
    // Ball `bal` (0 white, 1 red, 2 yellow) of every stand, as a polyline's coordinates.
    static std::vector<double> pad(const std::vector<biljart::Stand>& standen, int bal) {
        std::vector<double> xy;
        for (const biljart::Stand& st : standen) {
            xy.push_back(st[2 * bal]);
            xy.push_back(st[2 * bal + 1]);
        }
        return xy;
    }
    // The launch position followed by the positions after every step of the shot that `rek`
    // has just been launched with, played by the simulation alone.
    static std::vector<biljart::Stand> gespeeld(Rekenen rek) {
        std::vector<biljart::Stand> standen{biljart::standVan(rek)};
        biljart::speelUit(rek, standen);
        return standen;
    }
    std::size_t plaats(canvas::Handle h) const {
        const auto& items = tafel.items();
        const auto it = std::find_if(items.begin(), items.end(),
                                     [h](const canvas::Item& i) { return i.handle == h; });
        EXPECT_NE(it, items.end()) << "item " << h << " is not on the table";
        return static_cast<std::size_t>(it - items.begin());
    }
    template <class Vorm>
    int aantal() const {
        int n = 0;
        for (const canvas::Item& i : tafel.items()) n += std::holds_alternative<Vorm>(i.shape);
        return n;
    }
    std::vector<std::vector<double>> paden(const SpoorTekening& t) const {
        std::vector<std::vector<double>> xy;
        for (int bal = 0; bal < 3; ++bal) xy.push_back(tafel.coords(t.pad(bal)));
        return xy;
    }
};

// The training view's parts over the window: tracks, replay, preview, zoom and the buttons'
// keys, and the help, added last, so that it lists their keys.
class TrainingViewTest : public TrainingTest {
protected:
    Sporen sporen{s};
    Herhaling herhaling{s};
    Voorbeeld voorbeeld{s};
    Zoom zoom{s};
    KnopToetsen knopToetsen{s};
    Hulp hulp{s};
};
