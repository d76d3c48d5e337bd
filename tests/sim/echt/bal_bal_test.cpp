// Ball to ball against closed forms and published rules: the 30-degree rule for a rolling cue
// ball, the stun line, cut-induced throw as Alciatore's friction model gives it, spin-induced
// throw, and the restitution of a full hit.
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>

#include "tafel.h"

namespace {

using namespace echttest;

constexpr double kE = echt::kBalRestitutie;

// White moves along +x on y = 0.7 and meets red at the cut angle (the angle between white's
// path and the line of centres at contact), after `aanloop` m of travel.
struct Snede {
    Simulatie sim;
    double knip;  // rad
};
Snede snede(double knipGraden, double aanloop) {
    const double knip = radialen(knipGraden);
    const Vec2 rood = {1.6, 0.7 + 2 * kR * std::sin(knip)};
    const Vec2 wit = {rood.x - 2 * kR * std::cos(knip) - aanloop, 0.7};
    return {witEnRood(wit, rood), knip};
}

// Plays to the first ball contact; its event.
Gebeurtenis eersteContact(Simulatie& sim) {
    while (sim.volgende()) {
        if (sim.gebeurtenissen().back().soort == Soort::bal) return sim.gebeurtenissen().back();
    }
    ADD_FAILURE() << "no contact";
    return {};
}

// The angle of the object ball's departure from the line of centres (positive: thrown toward
// the cue ball's path), and of the cue ball's from the tangent line.
struct Vertrek {
    double worp, vanRaaklijn;
};
Vertrek vertrek(const Gebeurtenis& g) {
    const Vec2 wit = g.na[1].pos, rood = g.na[2].pos;
    const double lijn = std::atan2(rood.y - wit.y, rood.x - wit.x);
    const double ob = std::atan2(g.na[2].vel.y, g.na[2].vel.x);
    const double cb = std::atan2(g.na[1].vel.y, g.na[1].vel.x);
    return {graden(lijn - ob), graden(lijn - std::numbers::pi / 2 - cb)};
}

// The 30-degree rule: a rolling cue ball leaves a ball fraction f at an angle that depends on
// the cut angle phi only, theta = atan(sin phi cos phi / (sin² phi + 2/5)) for ideal balls
// [Alciatore TP A.4]: within a few degrees of 30 for fractions 1/4 to 3/4. Restitution and the
// friction between the balls bend it by under a degree and a half.
TEST(RealBallToBall, ThirtyDegreeRuleForARollingCueBall) {
    for (const double snelheid : {1.0, 2.0}) {
        for (int achtsten = 1; achtsten <= 7; ++achtsten) {
            const double fractie = achtsten / 8.0;
            const double knip = std::asin(1 - fractie);
            Snede s = snede(graden(knip), 0.6);
            // A tip 2/5 R above centre gives exactly the roll of a rolling ball.
            s.sim.stoot(stoot(0, snelheid / 0.83, 0, 0.4));
            const Gebeurtenis raak = eersteContact(s.sim);
            ASSERT_EQ(raak.na[1].fase, echt::Fase::glijden);
            // The cue ball's direction once it rolls again, and how far from the contact.
            double hoek = 0, boog = 0;
            while (s.sim.volgende()) {
                const Gebeurtenis& g = s.sim.gebeurtenissen().back();
                if (g.soort == Soort::rollen && g.bal == 1) {
                    hoek = -richtingVan(g.na[1].vel);
                    boog = std::hypot(g.na[1].pos.x - raak.na[1].pos.x,
                                      g.na[1].pos.y - raak.na[1].pos.y);
                    break;
                }
            }
            const double ideaal = graden(std::atan(std::sin(knip) * std::cos(knip) /
                                                   (std::sin(knip) * std::sin(knip) + 0.4)));
            EXPECT_NEAR(hoek, ideaal, 1.5) << "fraction " << achtsten << "/8";
            if (achtsten >= 2 && achtsten <= 6) {
                EXPECT_NEAR(hoek, 30, 4.5);
            }
            std::cout << "30-degree rule: " << snelheid << " m/s, fraction " << achtsten
                      << "/8: " << hoek << " deg (ideal " << ideaal << "), rolling again " << boog
                      << " m from the contact\n";
        }
    }
}

// Cut-induced throw with a stun cue ball: the normal impulse m (1 + e) v cos(phi) / 2 and the
// friction mu(v sin phi) times it, capped where it stops the slip, throw the object ball by
// atan(min(mu, 2 tan(phi) / (7 (1 + e)))) [Alciatore TP A.14].
TEST(RealBallToBall, CutInducedThrowAsTheFrictionModelGivesIt) {
    for (const double v : {0.5, 1.0, 2.0, 4.0}) {
        for (const double knipGraden : {15.0, 30.0, 45.0, 60.0}) {
            // A millimetre's run: the cue ball meets red without roll.
            Snede s = snede(knipGraden, 0.001);
            s.sim.stoot(stoot(0, v));
            const Gebeurtenis raak = eersteContact(s.sim);
            const double vIn = raak.stootsnelheid / std::cos(s.knip);
            const double slip = vIn * std::sin(s.knip);
            const double mu =
                echt::kBalWrijvingA + echt::kBalWrijvingB * std::exp(-echt::kBalWrijvingC * slip);
            const double verwacht =
                graden(std::atan(std::min(mu, 2 * std::tan(s.knip) / (7 * (1 + kE)))));
            // The run of a millimetre leaves a roll of about 1e-3 of the speed.
            EXPECT_NEAR(vertrek(raak).worp, verwacht, 0.05) << v << " m/s, cut " << knipGraden;
            std::cout << "throw, stun: " << v << " m/s, cut " << knipGraden << ": "
                      << vertrek(raak).worp << " deg\n";
        }
    }
}

TEST(RealBallToBall, SideSpinChangesTheThrow) {
    // At a half-ball cut, slow: outside english (away from the object ball, here to the left)
    // turns the cue ball's surface with the slip and takes the throw away ("gearing"); more
    // of it throws the other way. A rolling cue ball's slip runs mostly vertically, so it
    // throws less than a stun one [Alciatore].
    const auto worp = [](double zij, double hoogte, double aanloop) {
        Snede s = snede(30, aanloop);
        s.sim.stoot(stoot(0, 1.0, zij, hoogte));
        return vertrek(eersteContact(s.sim)).worp;
    };
    const double stun = worp(0, 0, 0.001);
    EXPECT_NEAR(worp(-0.2, 0, 0.001), 0, 1.0);
    EXPECT_LT(worp(-0.4, 0, 0.001), -1.0);
    EXPECT_LT(worp(0, 0.4, 0.001), stun - 1.0);
    EXPECT_GT(stun, 3.0);
    EXPECT_LT(stun, 5.0);
}

// The stun line: a cue ball that meets the object ball without roll leaves along the tangent
// line, bent toward the object ball's path by what restitution leaves it of the normal speed,
// (1 - e)/2 v cos(phi), and by the friction's tangential impulse: its departure from the tangent
// line is atan(((1 - e)/2 cos phi) / (sin phi - tan(throw)(1 + e)/2 cos phi)).
TEST(RealBallToBall, StunLineJustAfterImpact) {
    for (const double knipGraden : {15.0, 30.0, 45.0, 60.0}) {
        Snede s = snede(knipGraden, 0.001);
        s.sim.stoot(stoot(0, 2.0));
        const Gebeurtenis raak = eersteContact(s.sim);
        const Vertrek v = vertrek(raak);
        const double c = std::cos(s.knip), sn = std::sin(s.knip);
        const double normaal = (1 - kE) / 2 * c;
        const double raaklijn = sn - std::tan(radialen(v.worp)) * (1 + kE) / 2 * c;
        const double verwacht = graden(std::atan(normaal / raaklijn));
        EXPECT_NEAR(-v.vanRaaklijn, verwacht, 0.05) << "cut " << knipGraden;
        EXPECT_LT(std::abs(v.vanRaaklijn), 10) << "cut " << knipGraden;
        std::cout << "stun line: cut " << knipGraden << ": " << -v.vanRaaklijn
                  << " deg off the tangent line\n";
    }
}

TEST(RealBallToBall, FullHitPassesTheSpeedOnByTheRestitution) {
    Snede s = snede(0, 0.001);
    s.sim.stoot(stoot(0, 2.0));
    const Gebeurtenis raak = eersteContact(s.sim);
    const double v = raak.stootsnelheid;
    EXPECT_NEAR(raak.na[2].vel.x, (1 + kE) / 2 * v, 1e-9);
    EXPECT_NEAR(raak.na[1].vel.x, (1 - kE) / 2 * v, 1e-9);
    EXPECT_EQ(raak.na[2].vel.y, 0);
}

}  // namespace
