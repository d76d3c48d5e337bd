#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>

#include "biljart_scherm.h"
#include "spel.h"

// Whether red is the object ball the panel aims at.
inline bool roodIsDoel(const spel::Spel& spel) { return spel.richten().doel == biljart::Bal::rood; }

// The game window over a silent model, with a manual clock and no display, and none of the
// parts: a test of the training view adds the parts it tests as members of its own fixture.
// Input goes through the toolkit's dispatch, as a player's mouse would deliver it.
class SchermTest : public testing::Test {
protected:
    using Button = canvas::Button;

    std::shared_ptr<canvas::ManualClock> klok = std::make_shared<canvas::ManualClock>();
    spel::Spel spel;
    BiljartScherm s{klok, spel};
    canvas::Canvas& tafel = s.tafel_canvas;
    canvas::Canvas& paneel = s.boventafel_canvas;

    // A left click on the aim panel or the table view.
    void klikPaneel(double x, double y) {
        s.dispatchPress(paneel, Button::Left, x, y);
        s.dispatchRelease(paneel, Button::Left, x, y);
    }
    void klikTafel(double x, double y) {
        s.dispatchPress(tafel, Button::Left, x, y);
        s.dispatchRelease(tafel, Button::Left, x, y);
    }
    // A right-button drag of a ball from (x0, y0) through the given points.
    void sleepRechts(double x0, double y0, std::initializer_list<Paar> punten) {
        s.dispatchPress(tafel, Button::Right, x0, y0);
        for (const Paar& q : punten) s.dispatchMotion(tafel, q.x, q.y);
        s.dispatchRelease(tafel, Button::Right, punten.size() ? punten.end()[-1].x : x0,
                          punten.size() ? punten.end()[-1].y : y0);
    }
    // Runs the animation until the panel lock is off, one 20 ms tick at a time.
    int speelUit(int maxTicks = 20000) {
        int ticks = 0;
        while (s.spel.rolt() && ticks < maxTicks) {
            s.advance(20);
            ++ticks;
        }
        EXPECT_FALSE(s.spel.rolt()) << "the shot did not end";
        return ticks;
    }
    // Puts the balls at a position (yellow x, y, white x, y, red x, y) with their pictures.
    void zetBallen(const Rekenen::Startvector& pos) {
        const biljart::Stand oud = s.spel.stand();
        s.spel.rek.starten(pos);
        s.tafel.tekenSpel(oud, s.spel.stand());
    }
    // The panel set up for a shot at a known position: target, aim position and speed.
    void zetOp(const Rekenen::Startvector& pos, bool opRood, double aim, double speed) {
        zetBallen(pos);
        if (roodIsDoel(s.spel) != opRood) klikPaneel(95, 50);
        s.richten.aanwijzen({aim, 25});
        s.spel.zetVaart(speed);
    }
    Paar midden(canvas::Canvas& c, canvas::Handle h) const {
        const auto xy = c.coords(h);
        if (xy.size() == 2) return {xy[0], xy[1]};
        return {(xy[0] + xy[2]) / 2, (xy[1] + xy[3]) / 2};
    }
    Paar halfwitMidden() const { return midden(paneel, s.paneel.halfwit); }
    canvas::Image beeld(canvas::Canvas& c, canvas::Handle h) const {
        const canvas::Item* item = c.find(h);
        if (!item) return {};
        const auto* pic = std::get_if<canvas::Picture>(&item->shape);
        return pic ? pic->image : canvas::Image{};
    }
    std::string tekst(canvas::Handle h) const {
        const canvas::Item* item = paneel.find(h);
        if (!item) return "(gone)";
        const auto* t = std::get_if<canvas::Text>(&item->shape);
        return t ? t->text : "(not text)";
    }
    bool roodDoel() const {
        return beeld(paneel, s.paneel.canvas_bal) == s.beelden.balgeel &&
               beeld(paneel, s.paneel.puntbal) == s.beelden.grrood &&
               beeld(paneel, s.paneel.halfrood) == s.beelden.halverode;
    }
    bool geelDoel() const {
        return beeld(paneel, s.paneel.canvas_bal) == s.beelden.balrood &&
               beeld(paneel, s.paneel.puntbal) == s.beelden.grgeel &&
               beeld(paneel, s.paneel.halfrood) == s.beelden.halvegele;
    }
    int aantalTipStippen() const {
        int n = 0;
        for (canvas::Handle h : s.paneel.ba) n += h != 0 && paneel.exists(h);
        return n;
    }
};

inline constexpr Rekenen::Startvector testpos_start() { return biljart::kStartPositie; }

// Positions (yellow x, y, white x, y, red x, y) whose shots are known:
// red at aim 11 and speed 0.49 with a centre tip scores a three-cushion point here,
inline constexpr Rekenen::Startvector kDriebander = {411, 137, 378, 287, 172, 347};
// and only a carom here.
inline constexpr Rekenen::Startvector kCarambole = {200, 152, 703, 196, 254, 134};
// No trial of the shot finder scores even a carom here.
inline constexpr Rekenen::Startvector kNiets = {417, 309, 388, 352, 546, 81};
