#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "invariants.h"
#include "scherm_maten.h"
#include "test_scherm.h"

// What must hold after every event with the training view in use: the checks of invariants.h,
// where the table holds the tracks' and the preview's items besides its own fourteen, and the
// training view's own.
inline void expectTrainingState(const TestScherm& s, const std::string& when) {
    const std::size_t sporen = s.sporen.items().size() + s.voorbeeld.items().size();
    ASSERT_NO_FATAL_FAILURE(expectSoundState(s, when, sporen));
    SCOPED_TRACE(when);
    const Rekenen& r = s.rek;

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
            // At rest: where the tracks end, or, after a replay that put the balls back where
            // they stood before it, where they begin.
            const biljart::Spoor& spoor = *s.sporen.spoor();
            const biljart::Stand nu = biljart::standVan(r);
            ASSERT_TRUE(spoor.standen.back() == nu || spoor.begin == nu);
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
