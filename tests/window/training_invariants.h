#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "biljart_scherm.h"
#include "scherm_maten.h"

// What must hold after every event with the training view in use: the checks of invariants.h,
// where the table holds the tracks' and the preview's items besides its own fourteen, and the
// training view's own.
inline void expectTrainingState(const BiljartScherm& s, const std::string& when) {
    SCOPED_TRACE(when);
    const Rekenen& r = s.rek;
    for (double x : {r.wx,   r.wy,   r.rx,  r.ry,    r.gx,      r.gy,      r.wvx,  r.wvy,
                     r.rvx,  r.rvy,  r.gvx, r.gvy,   r.wvrx,    r.wvry,    r.rvrx, r.rvry,
                     r.gvrx, r.gvry, r.hr,  s.vaart, s.u.first, s.u.second}) {
        ASSERT_TRUE(std::isfinite(x));
    }
    for (auto [x, y] : {std::pair{r.wx, r.wy}, {r.rx, r.ry}, {r.gx, r.gy}}) {
        ASSERT_GE(x, 45);
        ASSERT_LE(x, 721);
        ASSERT_GE(y, 45);
        ASSERT_LE(y, 377);
    }
    if (!s.geblokkeerd) {
        auto d2 = [](double ax, double ay, double bx, double by) {
            return (ax - bx) * (ax - bx) + (ay - by) * (ay - by);
        };
        ASSERT_GE(d2(r.wx, r.wy, r.rx, r.ry), 324);
        ASSERT_GE(d2(r.wx, r.wy, r.gx, r.gy), 324);
        ASSERT_GE(d2(r.gx, r.gy, r.rx, r.ry), 324);
    }
    ASSERT_GE(s.aantal_caramboles, 0);
    ASSERT_GE(s.aantal_driebanders, 0);
    ASSERT_GE(s.aantal_beurten, 0);
    auto text = [&](canvas::Handle h) {
        const canvas::Item* item = s.boventafel_canvas.find(h);
        return item ? std::get<canvas::Text>(item->shape).text : std::string("(gone)");
    };
    ASSERT_EQ(text(s.caramboles), "Caramboles: " + std::to_string(s.aantal_caramboles));
    ASSERT_EQ(text(s.driebanders), "Driebanders: " + std::to_string(s.aantal_driebanders));
    ASSERT_EQ(text(s.beurten), "BEURTEN: " + std::to_string(s.aantal_beurten));
    ASSERT_EQ(s.boventafel_canvas.background() == canvas::Colour::red(), s.geblokkeerd);
    ASSERT_LE(s.pendingTimers(), s.geblokkeerd ? 2u : 1u);
    const std::size_t sporen = s.sporen.items().size() + s.voorbeeld.items().size();
    ASSERT_LE(s.tafel_canvas.itemCount(), 14u + sporen);
    ASSERT_LE(s.boventafel_canvas.itemCount(), 17u + biljart::kTipAantal + 1u);
    for (const canvas::Canvas* c : {&s.tafel_canvas, &s.boventafel_canvas}) {
        for (const canvas::Item& item : c->items()) {
            for (double x : c->coords(item.handle)) ASSERT_TRUE(std::isfinite(x));
        }
    }

    // The training view's own.
    ASSERT_EQ(s.zoekend, 0);  // no search holds the window between events
    ASSERT_TRUE(s.uitgesteldeToetsen.empty());
    ASSERT_EQ(s.shown(s.hulp_canvas), s.hulpOpen);
    ASSERT_NE(std::find(scherm::kZoomStappen.begin(), scherm::kZoomStappen.end(), s.zoom()),
              scherm::kZoomStappen.end());
    if (s.sporen.getoond()) {
        ASSERT_TRUE(s.sporenAan);
        ASSERT_TRUE(s.sporenGeldig);
        // Three paths whatever the shot: they grow with it, one point a step.
        for (int bal = 0; bal < 3; ++bal) {
            ASSERT_EQ(s.tafel_canvas.coords(s.sporen.pad(bal)).size(),
                      2u * static_cast<std::size_t>(s.sporen.stappen() + 1));
        }
        ASSERT_EQ(s.sporen.stappen(), s.schotStap);
        if (!s.geblokkeerd) {
            const biljart::Stand einde = s.sporen.spoor()->standen.back();
            ASSERT_EQ(einde, biljart::standVan(r));  // at rest: where the tracks end
        }
    }
    if (s.voorbeeld.getoond()) {
        ASSERT_TRUE(s.voorbeeldAan);
        ASSERT_FALSE(s.geblokkeerd);
        ASSERT_FALSE(s.hulpOpen);
        ASSERT_EQ(s.voorbeeld.spoor()->begin, biljart::standVan(r));  // from the balls' places
    }
    const auto& items = s.tafel_canvas.items();
    const auto plaats = [&items](canvas::Handle h) {
        return std::find_if(items.begin(), items.end(),
                            [h](const canvas::Item& i) { return i.handle == h; }) -
               items.begin();
    };
    const auto onderste =
        std::min({plaats(s.wit), plaats(s.rood), plaats(s.geel), plaats(s.witschaduw),
                  plaats(s.roodschaduw), plaats(s.geelschaduw)});
    for (const SpoorTekening* t : {&s.sporen, &s.voorbeeld}) {
        for (canvas::Handle h : t->items()) {
            ASSERT_GT(plaats(h), plaats(s.laken));
            ASSERT_LT(plaats(h), onderste);
        }
    }
}
