#pragma once

// A fixed, varied set of shots drawn from one seed, and how to play one and sum up its outcome.
// Shared by the replay test and by `replay_record`, which wrote the outcomes the test expects.
// The draw uses std::mt19937 (its output is fixed by the standard) with our own mapping to
// doubles, so every platform draws the same shots.
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "advisors/tipgrid.h"
#include "constanten.h"
#include "rekenen.h"
#include "uitspelen.h"

namespace replay {

constexpr std::uint32_t kSeed = 20240611;
constexpr int kShotCount = 1200;

enum class Launch { Tip, Drag };

struct Shot {
    Rekenen::Startvector pos;  // yellow x, y, white x, y, red x, y
    Launch launch;
    bool red;           // tip launch: the object ball (true: red)
    double aim;         // tip launch: aim position
    double speed;       // speed setting
    double tipX, tipY;  // tip launch: tip offset
    double endX, endY;  // drag launch: drag end point
};

// What a shot leaves: every number that a change in the arithmetic would move.
struct Outcome {
    std::uint64_t trace;  // digest of the three positions after every step
    int steps;
    double wx, wy, rx, ry, gx, gy;
    double hr;
    int raaktband, raaktrood, raaktgeel, llk;
    bool roodraaktgeel, driebander, eerstepad;
    int clicks;
    double clickSum;  // the click volumes added in order
};

class Draw {
public:
    explicit Draw(std::uint32_t seed) : gen_(seed) {}

    // Uniform in [0, 1) with 53 random bits.
    double unit() {
        const std::uint32_t a = gen_() >> 5;  // 27 bits
        const std::uint32_t b = gen_() >> 6;  // 26 bits
        return (a * 67108864.0 + b) * (1.0 / 9007199254740992.0);
    }
    double between(double lo, double hi) { return lo + (hi - lo) * unit(); }
    int below(int n) { return static_cast<int>(gen_() % static_cast<std::uint32_t>(n)); }

private:
    std::mt19937 gen_;
};

inline double distance2(double ax, double ay, double bx, double by) {
    return (ax - bx) * (ax - bx) + (ay - by) * (ay - by);
}

// Three balls inside the cushion lines, each pair at least 20 apart.
inline Rekenen::Startvector drawPosition(Draw& d) {
    for (;;) {
        Rekenen::Startvector p{};
        for (int i = 0; i < 3; ++i) {
            p[2 * i] = d.between(47, 719);
            p[2 * i + 1] = d.between(47, 374);
        }
        if (distance2(p[0], p[1], p[2], p[3]) >= 400 && distance2(p[0], p[1], p[4], p[5]) >= 400 &&
            distance2(p[2], p[3], p[4], p[5]) >= 400)
            return p;
    }
}

inline std::vector<Shot> drawShots() {
    Draw d(kSeed);
    std::vector<Shot> shots;
    shots.reserve(kShotCount);
    for (int i = 0; i < kShotCount; ++i) {
        Shot s{};
        s.pos = drawPosition(d);
        s.launch = d.below(8) == 0 ? Launch::Drag : Launch::Tip;
        s.red = d.below(2) == 0;
        s.aim = d.between(5, 88);
        s.speed = d.between(0.2, 1.02);
        switch (d.below(4)) {
            case 0:
            case 1: {  // a tip of the grid the searches use
                const biljart::Tip t = biljart::kTipGrid[d.below(biljart::kTipAantal)];
                s.tipX = t.x;
                s.tipY = t.y;
                break;
            }
            case 2:  // the shot finder's side spin
                s.tipX = 14.75;
                s.tipY = 0;
                break;
            default:  // anywhere on the cue ball's face
                do {
                    s.tipX = d.between(-28, 28);
                    s.tipY = d.between(-28, 28);
                } while (s.tipX * s.tipX + s.tipY * s.tipY > 784);
                break;
        }
        s.endX = d.between(0, 766);
        s.endY = d.between(0, 421);
        shots.push_back(s);
    }
    return shots;
}

inline std::uint64_t mix(std::uint64_t h, double x) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    h ^= bits;
    return h * 0x100000001b3ULL;  // FNV-1a prime, on whole words
}

// Launches the shot on a fresh silent object and steps it to rest.
inline Outcome play(const Shot& s) {
    Rekenen rek(s.pos);
    if (s.launch == Launch::Tip) {
        rek.plek(s.aim, s.red);
        rek.startpositie(s.speed, s.tipX, s.tipY);
    } else {
        rek.plek(biljart::kVolRaak, true);  // the ghost point the drag's first path snaps to
        rek.losbandstartpositie(s.speed, s.endX, s.endY);
    }
    Outcome o{};
    o.trace = 0xcbf29ce484222325ULL;
    o.steps = static_cast<int>(biljart::speelUit(rek, [&o](const Rekenen& r) {
        // White, red, yellow: the order the digests were recorded in.
        for (double x : {r.wx, r.wy, r.rx, r.ry, r.gx, r.gy}) o.trace = mix(o.trace, x);
    }));
    o.wx = rek.wx;
    o.wy = rek.wy;
    o.rx = rek.rx;
    o.ry = rek.ry;
    o.gx = rek.gx;
    o.gy = rek.gy;
    o.hr = rek.hr;
    o.raaktband = rek.raaktband;
    o.raaktrood = rek.raaktrood;
    o.raaktgeel = rek.raaktgeel;
    o.llk = rek.llk;
    o.roodraaktgeel = rek.roodraaktgeel;
    o.driebander = rek.driebander;
    o.eerstepad = rek.eerstepad;
    o.clicks = static_cast<int>(rek.klikken().size());
    for (double v : rek.klikken()) o.clickSum += v;
    return o;
}

// Positions for the recorded searches, each with a target, aim and speed.
constexpr int kSearchCount = 6;
constexpr int kBestAimCount = 1;  // the best-aim search is long: only on the first

struct Search {
    Rekenen::Startvector pos;
    bool red;
    double aim;
    double speed;
};

inline std::vector<Search> drawSearches() {
    Draw d(kSeed + 1);
    std::vector<Search> searches;
    for (int i = 0; i < kSearchCount; ++i) {
        Search s{};
        s.pos = drawPosition(d);
        s.red = d.below(2) == 0;
        s.aim = 5 + d.below(84);
        s.speed = d.between(0.4, 1.02);
        searches.push_back(s);
    }
    return searches;
}

}  // namespace replay
