// Pins the exact outcome of a fixed set of shots and searches. The motion is chaotic: any
// change to the order or the rounding of the arithmetic moves these final positions, and
// such a change must be deliberate.
#include <gtest/gtest.h>

#include <string>

#include "advisors/zoeken.h"
#include "builders.h"
#include "slag.h"

namespace {

struct Pinned {
    Rekenen::Startvector pos;
    bool red;
    double aim, speed, tipX, tipY;
    int steps;
    std::array<double, 6> end;  // white x, y, red x, y, yellow x, y
    bool carom, point;
};

// One pinned shot per row.
// clang-format off
constexpr Pinned kShots[] = {
    {{208.7, 208.7, 208.7, 254.7, 550.1, 208.7}, true, 46.5, 1, 0, 0, 568, {0x1.1a14f521cf9b4p+6, 0x1.382e780a720aap+8, 0x1.28a95985de5p+9, 0x1.e07530ab4daaap+7, 0x1.a166666666666p+7, 0x1.a166666666666p+7}, false, false},
    {{208.7, 208.7, 208.7, 254.7, 550.1, 208.7}, true, 30, 0.8, -12, 8, 519, {0x1.43e5a42d669c4p+9, 0x1.2399641c321edp+8, 0x1.4f9ba8e784ea7p+8, 0x1.01023b66dff4cp+7, 0x1.a166666666666p+7, 0x1.a166666666666p+7}, false, false},
    {{208.7, 208.7, 208.7, 254.7, 550.1, 208.7}, false, 70, 0.6, 16, -20, 422, {0x1.3076d091fbbb6p+9, 0x1.4fa5ff12f71ecp+8, 0x1.130cccccccccdp+9, 0x1.a166666666666p+7, 0x1.d35df3de69b11p+6, 0x1.265331838521dp+8}, false, false},
    {{208.7, 208.7, 208.7, 254.7, 550.1, 208.7}, true, 88, 1.02, 24, 16, 599, {0x1.c78e0d2756e4ep+8, 0x1.39bc4e2303a9dp+8, 0x1.128cccccccccdp+9, 0x1.9f66666666666p+7, 0x1.a166666666666p+7, 0x1.a166666666666p+7}, false, false},
    {{208.7, 208.7, 208.7, 254.7, 550.1, 208.7}, false, 6, 0.3, -28, -4, 281, {0x1.f91b0298e433p+5, 0x1.1b2ba41a5dec4p+7, 0x1.130cccccccccdp+9, 0x1.a166666666666p+7, 0x1.a566666666666p+7, 0x1.9d66666666666p+7}, false, false},
    {{411, 137, 378, 287, 172, 347}, true, 11, 0.49, 0, 0, 391, {0x1.ba39e1ea9babep+8, 0x1.e68972af3b28bp+6, 0x1.574d1563eef71p+6, 0x1.1e2dc8099e0e5p+7, 0x1.bf42272d9aad1p+8, 0x1.7fa87e5d0da4ap+7}, true, true},
    {{276, 274, 549, 314, 616, 75}, false, 60, 0.9, 8, 24, 500, {0x1.0b3499d012fc9p+9, 0x1.8e846fba0e0d9p+7, 0x1.34p+9, 0x1.2cp+6, 0x1.0cc49bdd7a086p+9, 0x1.b52fe8cce1961p+7}, false, false},
    {{600, 100, 100, 350, 650, 330}, true, 20, 1, 14.75, 0, 505, {0x1.31574ac22488fp+6, 0x1.5c2933897523fp+7, 0x1.faf55790ee1dep+7, 0x1.68d9f940ca864p+8, 0x1.2cp+9, 0x1.9p+6}, false, false},
};
// clang-format on

TEST(Determinism, ShotsEndBitForBitWhereTheyAlwaysHave) {
    for (const Pinned& p : kShots) {
        Rekenen rek(p.pos);
        rek.plek(p.aim, p.red);
        rek.startpositie(p.speed, p.tipX, p.tipY);
        EXPECT_EQ(testpos::playToRest(rek), p.steps);
        EXPECT_EQ(rek.wx, p.end[0]);
        EXPECT_EQ(rek.wy, p.end[1]);
        EXPECT_EQ(rek.rx, p.end[2]);
        EXPECT_EQ(rek.ry, p.end[3]);
        EXPECT_EQ(rek.gx, p.end[4]);
        EXPECT_EQ(rek.gy, p.end[5]);
        EXPECT_EQ(rek.carambole(), p.carom);
        EXPECT_EQ(rek.driebander, p.point);
    }
}

TEST(Determinism, SearchesAnswerAsTheyAlwaysHave) {
    Rekenen hint = testpos::startPosition();
    const auto shot = biljart::hintdoe(hint, biljart::doelVan(true));
    EXPECT_EQ(shot.tip.x, 0);
    EXPECT_EQ(shot.doel, biljart::Bal::rood);
    EXPECT_EQ(shot.vaart, 0.01 * 74);
    EXPECT_EQ(shot.richtpunt, 11);

    Rekenen map({411, 137, 378, 287, 172, 347});
    std::string codes;
    for (int c : biljart::effecten(map, 0.49, 11, biljart::doelVan(true))) codes += char('0' + c);
    EXPECT_EQ(codes, std::string(55, '0') + "22" + std::string(12, '0') + "22" +
                         std::string(12, '0') + "222" + std::string(11, '0') + "22" +
                         std::string(11, '0') + "22" + std::string(51, '0'));

    Rekenen best = testpos::startPosition();
    EXPECT_EQ(biljart::besteffect(best, 1.0, biljart::doelVan(true)),
              (std::pair<double, double>{15, 83}));
}

}  // namespace
