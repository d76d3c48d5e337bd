// Replays a fixed set of 1,200 drawn shots and the searches on six drawn positions, and checks
// every outcome against the one recorded from the plain implementation, bit for bit. Any
// rewrite of the step for speed must leave all of them unchanged.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <utility>

#include "advisors/zoeken.h"
#include "replay_cases.h"
#include "slag.h"

namespace {

// The shot finder's answer as recorded: tip x, tip y, "aim at yellow", speed, aim.
struct RecordedHint {
    double tipX;
    double tipY;
    bool geel;
    double vaart;
    double richtpunt;
};

struct RecordedSearch {
    RecordedHint hint;
    const char* codes;
};

#include "replay_outcomes.inc"

static_assert(std::size(kRecordedShots) == replay::kShotCount);
static_assert(std::size(kRecordedSearches) == replay::kSearchCount);
static_assert(std::size(kRecordedBest) == replay::kBestAimCount);

std::string hex(double x) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%a", x);
    return buf;
}

// The fields that differ, as "name: got / recorded" lines; empty when all match.
std::string differences(const replay::Outcome& got, const replay::Outcome& want) {
    std::string out;
    auto number = [&](const char* name, double g, double w) {
        // Compared as bits: the same value, not merely close.
        if (std::memcmp(&g, &w, sizeof g) != 0)
            out += std::string(name) + ": " + hex(g) + " / " + hex(w) + "\n";
    };
    auto whole = [&](const char* name, long long g, long long w) {
        if (g != w)
            out += std::string(name) + ": " + std::to_string(g) + " / " + std::to_string(w) + "\n";
    };
    whole("steps", got.steps, want.steps);
    if (got.trace != want.trace) out += "trace digest differs\n";
    number("wx", got.wx, want.wx);
    number("wy", got.wy, want.wy);
    number("rx", got.rx, want.rx);
    number("ry", got.ry, want.ry);
    number("gx", got.gx, want.gx);
    number("gy", got.gy, want.gy);
    number("hr", got.hr, want.hr);
    whole("raaktband", got.raaktband, want.raaktband);
    whole("raaktrood", got.raaktrood, want.raaktrood);
    whole("raaktgeel", got.raaktgeel, want.raaktgeel);
    whole("llk", got.llk, want.llk);
    whole("roodraaktgeel", got.roodraaktgeel, want.roodraaktgeel);
    whole("driebander", got.driebander, want.driebander);
    whole("eerstepad", got.eerstepad, want.eerstepad);
    whole("clicks", got.clicks, want.clicks);
    number("click sum", got.clickSum, want.clickSum);
    return out;
}

TEST(Replay, TheSetIsVaried) {
    // Guards the drawn set itself: both launches, both targets, the full ranges, and shots
    // that score, so that the recorded outcomes cover every branch of the step.
    const auto shots = replay::drawShots();
    int drags = 0, red = 0, gridTips = 0, points = 0, caroms = 0, ballContacts = 0;
    double minAim = 100, maxAim = 0, minSpeed = 2, maxSpeed = 0;
    for (std::size_t i = 0; i < shots.size(); ++i) {
        const replay::Shot& s = shots[i];
        drags += s.launch == replay::Launch::Drag;
        red += s.red;
        for (const biljart::Tip& t : biljart::kTipGrid) gridTips += t.x == s.tipX && t.y == s.tipY;
        minAim = std::min(minAim, s.aim);
        maxAim = std::max(maxAim, s.aim);
        minSpeed = std::min(minSpeed, s.speed);
        maxSpeed = std::max(maxSpeed, s.speed);
        const replay::Outcome& o = kRecordedShots[i];
        points += o.driebander;
        caroms += o.raaktrood > 0 && o.raaktgeel > 0;
        ballContacts += o.clicks > 0;
    }
    EXPECT_GT(drags, 100);
    EXPECT_GT(red, 500);
    EXPECT_LT(red, 700);
    EXPECT_GT(gridTips, 400);
    EXPECT_LT(minAim, 6);
    EXPECT_GT(maxAim, 87);
    EXPECT_LT(minSpeed, 0.22);
    EXPECT_GT(maxSpeed, 1.0);
    EXPECT_GT(points, 0);
    EXPECT_GT(caroms, points);
    EXPECT_GT(ballContacts, 600);
}

TEST(Replay, EveryShotEndsBitForBitAsRecorded) {
    const auto shots = replay::drawShots();
    int failed = 0;
    for (std::size_t i = 0; i < shots.size(); ++i) {
        const std::string diff = differences(replay::play(shots[i]), kRecordedShots[i]);
        if (diff.empty()) continue;
        if (++failed <= 10) ADD_FAILURE() << "shot " << i << ":\n" << diff;
    }
    EXPECT_EQ(failed, 0) << "shots that differ from the recording";
}

TEST(Replay, SearchesAnswerAsRecorded) {
    const auto searches = replay::drawSearches();
    for (std::size_t i = 0; i < searches.size(); ++i) {
        const replay::Search& s = searches[i];
        Rekenen hint(s.pos);
        const biljart::Slag h = biljart::hintdoe(hint, biljart::doelVan(s.red));
        const RecordedHint& want = kRecordedSearches[i].hint;
        EXPECT_EQ(h.tip.x, want.tipX) << "search " << i;
        EXPECT_EQ(h.tip.y, want.tipY) << "search " << i;
        EXPECT_EQ(!biljart::opRood(h.doel), want.geel) << "search " << i;
        EXPECT_EQ(h.vaart, want.vaart) << "search " << i;
        EXPECT_EQ(h.richtpunt, want.richtpunt) << "search " << i;

        // The tip map of the shot found.
        Rekenen map(s.pos);
        std::string codes;
        for (int c : biljart::effecten(map, h.vaart, h.richtpunt, h.doel)) codes += char('0' + c);
        EXPECT_EQ(codes, kRecordedSearches[i].codes) << "search " << i;
    }
    for (int i = 0; i < replay::kBestAimCount; ++i) {
        const replay::Search& s = searches[i];
        Rekenen best(s.pos);
        EXPECT_EQ(biljart::besteffect(best, s.speed, biljart::doelVan(s.red)), kRecordedBest[i])
            << "search " << i;
    }
}

}  // namespace
