#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "invariants.h"
#include "scherm_maten.h"
#include "volledig_scherm.h"

// What must hold after every event with the training view in use: the checks of invariants.h,
// where the table holds the tracks' and the preview's items besides its own fourteen, and the
// training view's own.
inline void expectTrainingState(const VolledigScherm& spel, const std::string& when) {
    const BiljartScherm& s = spel.s;
    const Sporen& sporen = spel.delen.sporen;
    const Voorbeeld& voorbeeld = spel.delen.voorbeeld;
    const Hulp& hulp = spel.delen.hulp;
    const std::size_t extra = sporen.tekening.items().size() + voorbeeld.tekening.items().size();
    ASSERT_NO_FATAL_FAILURE(expectSoundState(s, when, extra));
    SCOPED_TRACE(when);
    const Rekenen& r = s.spel.rek;

    // The training view's own.
    ASSERT_EQ(s.zoeken.zoekend, 0);  // no search holds the window between events
    ASSERT_TRUE(s.zoeken.uitgesteldeToetsen.empty());
    ASSERT_EQ(s.shown(hulp.vlak), hulp.open());
    ASSERT_NE(std::find(scherm::kZoomStappen.begin(), scherm::kZoomStappen.end(), s.zoom()),
              scherm::kZoomStappen.end());
    if (sporen.tekening.getoond()) {
        ASSERT_TRUE(sporen.aan);
        ASSERT_TRUE(sporen.geldig);
        // Three paths whatever the shot: they grow with it, one point a step.
        for (int bal = 0; bal < 3; ++bal) {
            ASSERT_EQ(s.tafel_canvas.coords(sporen.tekening.pad(bal)).size(),
                      2u * static_cast<std::size_t>(sporen.tekening.stappen() + 1));
        }
        ASSERT_EQ(sporen.tekening.stappen(), sporen.stap);
        if (!s.spel.rolt()) {
            // At rest: where the tracks end, or, after a replay that put the balls back where
            // they stood before it, where they begin.
            const biljart::Spoor& spoor = *sporen.tekening.spoor();
            const biljart::Stand nu = biljart::standVan(r);
            ASSERT_TRUE(spoor.standen.back() == nu || spoor.begin == nu);
        }
    }
    if (voorbeeld.tekening.getoond()) {
        ASSERT_TRUE(voorbeeld.aan);
        ASSERT_FALSE(s.spel.rolt());
        ASSERT_FALSE(hulp.open());
        ASSERT_EQ(voorbeeld.tekening.spoor()->begin,
                  biljart::standVan(r));  // from the balls' places
    }
    const auto& items = s.tafel_canvas.items();
    const auto plaats = [&items](canvas::Handle h) {
        return std::find_if(items.begin(), items.end(),
                            [h](const canvas::Item& i) { return i.handle == h; }) -
               items.begin();
    };
    const auto onderste = std::min({plaats(s.tafel.wit), plaats(s.tafel.rood), plaats(s.tafel.geel),
                                    plaats(s.tafel.witschaduw), plaats(s.tafel.roodschaduw),
                                    plaats(s.tafel.geelschaduw)});
    for (const SpoorTekening* t : {&sporen.tekening, &voorbeeld.tekening}) {
        for (canvas::Handle h : t->items()) {
            ASSERT_GT(plaats(h), plaats(s.tafel.laken));
            ASSERT_LT(plaats(h), onderste);
        }
    }
}
