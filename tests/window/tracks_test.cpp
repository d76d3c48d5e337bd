// Tracks of the last shot (key T): the paths are the shot's positions after every step, they
// grow with the balls, lie between the cloth and the balls, and go when the balls are moved.
#include <cmath>

#include "training_fixture.h"

namespace {

using biljart::Stand;

class TracksTest : public TrainingViewTest {};

TEST_F(TracksTest, PathsRingsAndNumbersAreThoseOfTheSameShotPlayedByTheSimulation) {
    s.dispatchKey("t");
    zetOp(kDriebander, true, 11, 1.0);
    Rekenen ref(kDriebander);
    ref.plek(11, true);
    ref.startpositie(1.0, 0, 0);
    const std::vector<Stand> standen = gespeeld(ref);
    const biljart::Spoor spoor = biljart::neemSpoorOp(ref);
    // This shot counts three of its five cushions, and its cue ball meets two balls.
    ASSERT_EQ(spoor.geteldeBanden(), 3);
    ASSERT_EQ(spoor.banden.size(), 5u);
    ASSERT_EQ(spoor.balContacten.size(), 3u);

    tipKlik();
    speelUit();
    for (int bal = 0; bal < 3; ++bal) {
        EXPECT_EQ(tafel.coords(sporen.tekening.pad(bal)), pad(standen, bal)) << "ball " << bal;
    }
    std::vector<std::pair<double, double>> ringen;
    std::vector<std::string> cijfers;
    for (canvas::Handle h : sporen.tekening.items()) {
        const canvas::Item* item = tafel.find(h);
        ASSERT_NE(item, nullptr);
        if (std::holds_alternative<canvas::Oval>(item->shape)) {
            ringen.push_back({midden(tafel, h).x, midden(tafel, h).y});
        }
        if (const auto* t = std::get_if<canvas::Text>(&item->shape)) {
            cijfers.push_back(t->text);
            // On the band of the cushion that the cue ball took, level with it.
            const biljart::BandContact& b = spoor.banden[cijfers.size() - 1];
            const bool opZijband = t->x == 28.5 || t->x == 766 - 28.5;
            const bool opKopband = t->y == 28.5 || t->y == 421 - 28.5;
            EXPECT_TRUE(opZijband ? t->y == b.y : opKopband && t->x == b.x) << t->text;
            // Beside the ball: one step (at most 16.4 px) from the cushion line, which lies
            // 18.5 px from the band's middle.
            EXPECT_LE(std::hypot(t->x - b.x, t->y - b.y), 16.4 + 18.5) << t->text;
        }
    }
    ASSERT_EQ(ringen.size(), 3u);
    for (std::size_t i = 0; i < ringen.size(); ++i) {
        EXPECT_EQ(ringen[i].first, spoor.balContacten[i].x);
        EXPECT_EQ(ringen[i].second, spoor.balContacten[i].y);
    }
    EXPECT_EQ(cijfers, (std::vector<std::string>{"1", "2", "3"}));
}

TEST_F(TracksTest, TwoCushionsAtACornerAreNumberedEachOnItsOwnCushion) {
    s.dispatchKey("t");
    // From the start this stroke takes the right cushion at the top right corner and, one step
    // later without moving on, the top one: its cushions 1 and 2 at the same centre.
    zetOp(biljart::kStartPositie, true, 13, 0.67);
    Rekenen ref(biljart::kStartPositie);
    ref.plek(13, true);
    ref.startpositie(0.67, 13, 12);
    const biljart::Spoor spoor = biljart::neemSpoorOp(ref);
    ASSERT_GE(spoor.geteldeBanden(), 2);
    ASSERT_EQ(spoor.banden[1].stap, spoor.banden[0].stap + 1);
    ASSERT_EQ(spoor.banden[1].y, spoor.banden[0].y);

    tipKlik(13, 12);
    speelUit();
    const int wit = biljart::index(biljart::Bal::wit);
    ASSERT_EQ(tafel.coords(sporen.tekening.pad(wit)), pad(gespeeld(ref), wit))
        << "not the same shot";
    std::vector<canvas::Point> cijfers;
    for (canvas::Handle h : sporen.tekening.items()) {
        if (const auto* t = std::get_if<canvas::Text>(&tafel.find(h)->shape)) {
            cijfers.push_back({t->x, t->y});
        }
    }
    ASSERT_GE(cijfers.size(), 2u);
    const biljart::BandContact& hoek = spoor.banden[0];
    // 1 on the right band level with the ball, 2 on the top band above it.
    EXPECT_EQ(cijfers[0].x, 766 - 28.5);
    EXPECT_EQ(cijfers[0].y, hoek.y);
    EXPECT_EQ(cijfers[1].x, hoek.x);
    EXPECT_EQ(cijfers[1].y, 28.5);
}

TEST_F(TracksTest, GrowWithTheBallsTickByTick) {
    s.dispatchKey("t");
    zetOp(kDriebander, true, 11, 1.0);
    Rekenen ref(kDriebander);
    ref.plek(11, true);
    ref.startpositie(1.0, 0, 0);
    const biljart::Spoor spoor = biljart::neemSpoorOp(ref);
    tipKlik();
    for (long stap = 1; s.spel.rolt(); ++stap) {
        const Stand nu = biljart::standVan(s.spel.rek);
        for (int bal = 0; bal < 3; ++bal) {
            const auto xy = tafel.coords(sporen.tekening.pad(bal));
            ASSERT_EQ(xy.size(), 2u * static_cast<std::size_t>(stap + 1));
            EXPECT_EQ(xy.end()[-2], nu[2 * bal]);
            EXPECT_EQ(xy.end()[-1], nu[2 * bal + 1]);
        }
        long contacten = 0;
        for (const auto& c : spoor.balContacten) contacten += c.stap <= stap;
        long banden = 0;
        for (int i = 0; i < spoor.geteldeBanden(); ++i) banden += spoor.banden[i].stap <= stap;
        ASSERT_EQ(sporen.tekening.items().size(), static_cast<std::size_t>(3 + contacten + banden));
        s.advance(20);
    }
}

TEST_F(TracksTest, LieOnTheClothUnderTheBallsAndTheirShadows) {
    s.dispatchKey("t");
    s.dispatchKey("p");
    const Paar c = halfwitMidden();
    s.dispatchMotion(paneel, c.x, c.y + 12);  // a preview too, of a tip below the centre
    ASSERT_TRUE(voorbeeld.tekening.getoond());
    const auto onder = [this] {
        std::vector<canvas::Handle> items = sporen.tekening.items();
        items.insert(items.end(), voorbeeld.tekening.items().begin(),
                     voorbeeld.tekening.items().end());
        for (canvas::Handle h : items) {
            EXPECT_GT(plaats(h), plaats(s.tafel.laken));
            for (canvas::Handle bal : {s.tafel.wit, s.tafel.rood, s.tafel.geel, s.tafel.witschaduw,
                                       s.tafel.roodschaduw, s.tafel.geelschaduw}) {
                EXPECT_LT(plaats(h), plaats(bal));
            }
        }
        return items.size();
    };
    EXPECT_GT(onder(), 3u);  // the preview
    klikPaneel(c.x, c.y);
    s.advance(2000);
    EXPECT_GT(onder(), 3u);  // while the balls roll
    speelUit();
    EXPECT_GT(onder(), 3u);  // and at rest, with the balls drawn anew
}

TEST_F(TracksTest, TOffHidesThemAndOnShowsTheLastShotsAgain) {
    tipKlik();
    speelUit();
    EXPECT_EQ(tafel.itemCount(), 14u);  // off: nothing drawn
    s.dispatchKey("t");
    const auto getoond = paden(sporen.tekening);
    EXPECT_EQ(getoond[0].size(), 2u * 569);  // the whole shot, though it was played unseen
    s.dispatchKey("t");
    EXPECT_FALSE(sporen.tekening.getoond());
    EXPECT_EQ(aantal<canvas::Polyline>(), 0);
    EXPECT_EQ(tafel.itemCount(), 14u);
    s.dispatchKey("t");
    EXPECT_EQ(paden(sporen.tekening), getoond);
}

TEST_F(TracksTest, AFullSpeedShotCostsThreePathItemsNotThousands) {
    s.dispatchKey("t");
    tipKlik();
    speelUit();
    const biljart::Spoor& spoor = *sporen.tekening.spoor();
    ASSERT_EQ(spoor.standen.size(), 568u);
    EXPECT_EQ(aantal<canvas::Polyline>(), 3);
    for (int bal = 0; bal < 3; ++bal)
        EXPECT_EQ(tafel.coords(sporen.tekening.pad(bal)).size(), 2u * 569);
    const std::size_t merktekens = spoor.balContacten.size() + spoor.geteldeBanden();
    EXPECT_EQ(sporen.tekening.items().size(), 3 + merktekens);
    EXPECT_EQ(tafel.itemCount(), 14 + 3 + merktekens);
    EXPECT_LE(merktekens, 4u);  // one contact and two cushions: not one item per step
}

// What takes the tracks away: they no longer start where the balls are.
struct Weg {
    const char* name;
    void (*doe)(TrainingTest&, BiljartScherm&);
};

void PrintTo(const Weg& w, std::ostream* os) { *os << w.name; }

class TracksGoTest : public TrainingViewTest, public testing::WithParamInterface<Weg> {
public:
    void klikPaneelOp(double x, double y) { klikPaneel(x, y); }
    void sleepRechtsNaar(double x0, double y0, Paar naar) { sleepRechts(x0, y0, {naar}); }
};

TEST_P(TracksGoTest, AndStayGoneWhenSwitchedOffAndOn) {
    s.dispatchKey("t");
    tipKlik();
    speelUit();
    ASSERT_EQ(aantal<canvas::Polyline>(), 3);
    const std::vector<canvas::Handle> oud = sporen.tekening.items();
    GetParam().doe(*this, s);
    EXPECT_FALSE(sporen.tekening.getoond());
    for (canvas::Handle h : oud) EXPECT_FALSE(tafel.exists(h));
    EXPECT_EQ(aantal<canvas::Polyline>(), 0);
    s.dispatchKey("t");
    s.dispatchKey("t");
    EXPECT_EQ(aantal<canvas::Polyline>(), 0);
}

INSTANTIATE_TEST_SUITE_P(Ways, TracksGoTest,
                         testing::Values(Weg{"undo",
                                             [](TrainingTest& t, BiljartScherm&) {
                                                 static_cast<TracksGoTest&>(t).klikPaneelOp(503,
                                                                                            11);
                                             }},
                                         Weg{"reset",
                                             [](TrainingTest& t, BiljartScherm&) {
                                                 static_cast<TracksGoTest&>(t).klikPaneelOp(503,
                                                                                            30);
                                             }},
                                         Weg{"placement",
                                             [](TrainingTest& t, BiljartScherm& s) {
                                                 static_cast<TracksGoTest&>(t).sleepRechtsNaar(
                                                     s.spel.rek.gx, s.spel.rek.gy, {400, 150});
                                             }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TracksTest, TheNextShotTakesTheLastShotsTracksAway) {
    s.dispatchKey("t");
    tipKlik();
    speelUit();
    const std::vector<canvas::Handle> oud = sporen.tekening.items();
    sleepSchot(400, 300);
    for (canvas::Handle h : oud) EXPECT_FALSE(tafel.exists(h));
    EXPECT_EQ(aantal<canvas::Polyline>(), 3);
    EXPECT_EQ(tafel.coords(sporen.tekening.pad(0)).size(), 4u);  // the launch and the first step
    speelUit();
}

// Every way the window animates a shot records it: the paths are the positions the window
// itself showed, from the launch to rest.
struct Manier {
    const char* name;
    void (*speel)(TrainingTest&, BiljartScherm&);
    void (*opzet)(TrainingTest&) = nullptr;
};

void PrintTo(const Manier& m, std::ostream* os) { *os << m.name; }

class EveryShotTest : public TrainingViewTest, public testing::WithParamInterface<Manier> {
public:
    void tip(double dx, double dy) { tipKlik(dx, dy); }
    void sleep(double x, double y) { sleepSchot(x, y); }
    void klik(double x, double y) { klikPaneel(x, y); }
    void druk(double x, double y) { s.dispatchPress(paneel, Button::Left, x, y); }
    Paar cueBall() const { return halfwitMidden(); }
    void opstelling(const Rekenen::Startvector& pos, double aim, double speed) {
        zetOp(pos, true, aim, speed);
    }
};

TEST_P(EveryShotTest, IsRecordedAsTheWindowAnimatesIt) {
    s.dispatchKey("t");
    if (GetParam().opzet) GetParam().opzet(*this);
    std::vector<Stand> getoond{biljart::standVan(s.spel.rek)};
    GetParam().speel(*this, s);
    ASSERT_TRUE(s.spel.rolt());
    while (s.spel.rolt()) {
        getoond.push_back(biljart::standVan(s.spel.rek));
        s.advance(20);
    }
    for (int bal = 0; bal < 3; ++bal) {
        EXPECT_EQ(tafel.coords(sporen.tekening.pad(bal)), pad(getoond, bal)) << "ball " << bal;
    }
    s.advies.start = false;  // no more demo
}

INSTANTIATE_TEST_SUITE_P(Ways, EveryShotTest,
                         testing::Values(Manier{"tipClick",
                                                [](TrainingTest& t, BiljartScherm&) {
                                                    static_cast<EveryShotTest&>(t).tip(9, -7);
                                                }},
                                         Manier{"dragShot",
                                                [](TrainingTest& t, BiljartScherm&) {
                                                    static_cast<EveryShotTest&>(t).sleep(500, 120);
                                                }},
                                         Manier{"hintSecondPress",
                                                [](TrainingTest& t, BiljartScherm&) {
                                                    auto& e = static_cast<EveryShotTest&>(t);
                                                    e.klik(503, 49);
                                                    e.klik(503, 49);
                                                }},
                                         Manier{"tipMapDot",
                                                [](TrainingTest& t, BiljartScherm&) {
                                                    auto& e = static_cast<EveryShotTest&>(t);
                                                    e.klik(573, 11);
                                                    e.druk(e.cueBall().x - 12, e.cueBall().y + 8);
                                                },
                                                [](TrainingTest& t) {
                                                    static_cast<EveryShotTest&>(t).opstelling(
                                                        kCarambole, 11, 0.49);
                                                }},
                                         Manier{"demo",
                                                [](TrainingTest& t, BiljartScherm& s) {
                                                    static_cast<EveryShotTest&>(t).klik(503, 68);
                                                    s.advance(1000);
                                                }}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
