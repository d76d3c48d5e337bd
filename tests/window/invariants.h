#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "biljart_scherm.h"

// What must hold after every event, whatever a player (or a cat on the mouse) does.
// `extraTableItems`: items the training view may add to the table besides its own fourteen.
inline void expectSoundState(const BiljartScherm& s, const std::string& when,
                             std::size_t extraTableItems = 0) {
    SCOPED_TRACE(when);
    const Rekenen& r = s.spel.rek;
    for (double x : {r.wx,
                     r.wy,
                     r.rx,
                     r.ry,
                     r.gx,
                     r.gy,
                     r.wvx,
                     r.wvy,
                     r.rvx,
                     r.rvy,
                     r.gvx,
                     r.gvy,
                     r.wvrx,
                     r.wvry,
                     r.rvrx,
                     r.rvry,
                     r.gvrx,
                     r.gvry,
                     r.hr,
                     s.spel.richten().vaart,
                     s.adviesStaat.u.first,
                     s.adviesStaat.u.second}) {
        ASSERT_TRUE(std::isfinite(x));
    }
    // Inside the table: within a pixel or two of the cushion lines (one more at the bottom,
    // where a ball may be placed).
    for (auto [x, y] : {std::pair{r.wx, r.wy}, {r.rx, r.ry}, {r.gx, r.gy}}) {
        ASSERT_GE(x, 45);
        ASSERT_LE(x, 721);
        ASSERT_GE(y, 45);
        ASSERT_LE(y, 377);
    }
    if (!s.spel.rolt()) {
        auto d2 = [](double ax, double ay, double bx, double by) {
            return (ax - bx) * (ax - bx) + (ay - by) * (ay - by);
        };
        ASSERT_GE(d2(r.wx, r.wy, r.rx, r.ry), 324);
        ASSERT_GE(d2(r.wx, r.wy, r.gx, r.gy), 324);
        ASSERT_GE(d2(r.gx, r.gy, r.rx, r.ry), 324);
    }
    ASSERT_GE(s.spel.telling.caramboles, 0);
    ASSERT_GE(s.spel.telling.driebanders, 0);
    ASSERT_GE(s.spel.telling.beurten, 0);
    auto text = [&](canvas::Handle h) {
        const canvas::Item* item = s.boventafel_canvas.find(h);
        return item ? std::get<canvas::Text>(item->shape).text : std::string("(gone)");
    };
    ASSERT_EQ(text(s.tellers.caramboles),
              "Caramboles: " + std::to_string(s.spel.telling.caramboles));
    ASSERT_EQ(text(s.tellers.driebanders),
              "Driebanders: " + std::to_string(s.spel.telling.driebanders));
    ASSERT_EQ(text(s.tellers.beurten), "BEURTEN: " + std::to_string(s.spel.telling.beurten));
    // Red exactly while a shot is animated; one animation chain at most, none at rest
    // (the other pending timer can only be the demo's next phase).
    ASSERT_EQ(s.boventafel_canvas.background() == canvas::Colour::red(), s.spel.rolt());
    ASSERT_LE(s.pendingTimers(), s.spel.rolt() ? 2u : 1u);
    // Deleted items leave the model: a long game does not grow.
    ASSERT_LE(s.tafel_canvas.itemCount(), 14u + extraTableItems);
    ASSERT_LE(s.boventafel_canvas.itemCount(), 17u + biljart::kTipAantal + 1u);
    for (const canvas::Canvas* c : {&s.tafel_canvas, &s.boventafel_canvas}) {
        for (const canvas::Item& item : c->items()) {
            for (double x : c->coords(item.handle)) ASSERT_TRUE(std::isfinite(x));
        }
    }
}
