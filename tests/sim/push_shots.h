#pragma once

// Shots stepped by hand beside an independent replica of the separation pass, so a test can
// tell which balls the pass pushed in which step and what the shot should count for them.
#include <cmath>
#include <cstdint>
#include <ostream>
#include <vector>

#include "constanten.h"
#include "rekenen.h"
#include "replay_cases.h"
#include "uitspelen.h"

namespace pushtest {

using biljart::Stand;  // yellow x, y, white x, y, red x, y

// What happened in a shot, in order: within a step the contact response answers the white
// ball's cushions first, then white-red, white-yellow and red-yellow; the separation pass
// pushes after it, yellow from white, red from white, red from yellow.
enum class Event {
    Cushion,
    WhiteRed,
    WhiteYellow,
    RedYellow,
    PushRed,
    PushYellow,
    PushRedByYellow
};

struct Counters {
    int raaktband = 0, raaktrood = 0, raaktgeel = 0;
    bool roodraaktgeel = false, driebander = false;
    bool operator==(const Counters&) const = default;
};

inline Counters countersOf(const Rekenen& r) {
    return {r.raaktband, r.raaktrood, r.raaktgeel, r.roodraaktgeel, r.driebander};
}

inline std::ostream& operator<<(std::ostream& os, const Counters& c) {
    return os << "band " << c.raaktband << " rood " << c.raaktrood << " geel " << c.raaktgeel
              << " roodraaktgeel " << c.roodraaktgeel << " driebander " << c.driebander;
}

// The counters that `events` give from zero. A push counts as a contact of its two balls when
// `pushesCount` and the shot has no contact of those two balls (only a ball's first push is in
// `events`); the three-cushion rule is that of a white ball contact: no red-yellow contact yet,
// the first contact with this ball, exactly one with the other, more than two cushions.
inline Counters count(const std::vector<Event>& events, bool pushesCount) {
    const auto has = [&events](Event e) {
        for (Event x : events)
            if (x == e) return true;
        return false;
    };
    const bool countRed = pushesCount && !has(Event::WhiteRed);
    const bool countYellow = pushesCount && !has(Event::WhiteYellow);
    const bool countRedYellow = pushesCount && !has(Event::RedYellow);
    Counters c;
    const auto touch = [&c](int& ball, int other) {
        if (!c.roodraaktgeel && ball == 0 && other == 1 && c.raaktband > 2) c.driebander = true;
        ++ball;
    };
    for (Event e : events) {
        switch (e) {
            case Event::Cushion:
                ++c.raaktband;
                break;
            case Event::PushRed:
                if (!countRed) break;
                [[fallthrough]];
            case Event::WhiteRed:
                touch(c.raaktrood, c.raaktgeel);
                break;
            case Event::PushYellow:
                if (!countYellow) break;
                [[fallthrough]];
            case Event::WhiteYellow:
                touch(c.raaktgeel, c.raaktrood);
                break;
            case Event::PushRedByYellow:
                if (!countRedYellow) break;
                [[fallthrough]];
            case Event::RedYellow:
                c.roodraaktgeel = true;
                break;
        }
    }
    return c;
}

// The separation pass on the positions after stapEen, written out again: balls 19 or less
// apart are pushed a pixel per axis at a time, and a pushed ball is kept off the cushions,
// carrying the white ball along.
struct Pushes {
    bool yellow = false, red = false, redByYellow = false;
};

inline bool tooClose(double ax, double ay, double bx, double by) {
    return std::sqrt((ax - bx) * (ax - bx) + (ay - by) * (ay - by)) <= 19;
}

inline void pushAway(double fromX, double fromY, double& x, double& y) {
    x = x < fromX ? x - 1 : x + 1;
    y = y < fromY ? y - 1 : y + 1;
}

inline void clamp(double& x, double& y, double& wx, double& wy) {
    for (; x <= biljart::kLinks; x += 1) wx += 1;
    for (; y <= biljart::kBoven; y += 1) wy += 1;
    for (; x >= biljart::kRechts; x -= 1) wx -= 1;
    for (; y >= biljart::kOnder; y -= 1) wy -= 1;
}

inline Pushes separate(Stand& s) {
    double &gx = s[0], &gy = s[1], &wx = s[2], &wy = s[3], &rx = s[4], &ry = s[5];
    Pushes p;
    for (; tooClose(wx, wy, gx, gy); p.yellow = true) pushAway(wx, wy, gx, gy);
    clamp(gx, gy, wx, wy);
    for (; tooClose(wx, wy, rx, ry); p.red = true) pushAway(wx, wy, rx, ry);
    clamp(rx, ry, wx, wy);
    for (; tooClose(gx, gy, rx, ry); p.redByYellow = true) pushAway(gx, gy, rx, ry);
    if (p.redByYellow) clamp(rx, ry, wx, wy);
    return p;
}

// A launched shot stepped to rest, with what the test saw of it.
struct Played {
    std::vector<Event> events;
    Counters beforeRest;     // after the last stapEen: what the contacts alone counted
    Counters end;            // at rest
    std::vector<long> push;  // the step of the first push: yellow, red, red by yellow; 0 none
    long steps = 0;
    // Digest of the positions after every step: white x, y, red x, y, yellow x, y.
    std::uint64_t trace = 0xcbf29ce484222325ULL;
    bool sameAsReplica = true;  // every step's pass moved the balls as the replica does
};

// `rek` must be freshly built (counters clear, clicks recorded) and launched.
inline Played stepByHand(Rekenen& rek) {
    Played p;
    p.push.assign(3, 0);
    Counters seen;
    std::size_t clicks = 0;
    for (bool rolling = true; rolling;) {
        ++p.steps;
        rek.stapEen();
        const Counters now = countersOf(rek);
        const int whiteRed = now.raaktrood - seen.raaktrood;
        const int whiteYellow = now.raaktgeel - seen.raaktgeel;
        const int redYellow =
            static_cast<int>(rek.klikken().size() - clicks) - whiteRed - whiteYellow;
        p.events.insert(p.events.end(), now.raaktband - seen.raaktband, Event::Cushion);
        p.events.insert(p.events.end(), whiteRed, Event::WhiteRed);
        p.events.insert(p.events.end(), whiteYellow, Event::WhiteYellow);
        p.events.insert(p.events.end(), redYellow, Event::RedYellow);
        seen = now;
        clicks = rek.klikken().size();

        Stand s = biljart::standVan(rek);
        const Pushes pushed = separate(s);
        const auto first = [&p](bool pushedNow, int i, Event e) {
            if (pushedNow && p.push[i] == 0) {
                p.push[i] = p.steps;
                p.events.push_back(e);
            }
        };
        first(pushed.yellow, 0, Event::PushYellow);
        first(pushed.red, 1, Event::PushRed);
        first(pushed.redByYellow, 2, Event::PushRedByYellow);
        p.beforeRest = now;
        rolling = rek.stapTwee();
        p.sameAsReplica = p.sameAsReplica && s == biljart::standVan(rek);
        for (double x : {rek.wx, rek.wy, rek.rx, rek.ry, rek.gx, rek.gy}) {
            p.trace = replay::mix(p.trace, x);
        }
        if (p.steps >= biljart::kMaxStappen) break;
    }
    p.end = countersOf(rek);
    return p;
}

// A position the window lets a player set up: inside the cushion lines, each pair of balls
// more than 18 apart; yellow x, y, white x, y, red x, y.
inline Rekenen::Startvector windowPosition(replay::Draw& d) {
    for (;;) {
        Rekenen::Startvector p{};
        for (int i = 0; i < 3; ++i) {
            p[2 * i] = d.between(biljart::kLinks, biljart::kRechts);
            p[2 * i + 1] = d.between(biljart::kBoven, biljart::kOnder + 2);
        }
        const auto apart = [&p](int a, int b) {
            return replay::distance2(p[2 * a], p[2 * a + 1], p[2 * b], p[2 * b + 1]) >
                   biljart::kRaakAfstand2;
        };
        bool inside = true;
        for (int i = 0; i < 3; ++i)
            inside = inside && p[2 * i] > biljart::kLinks && p[2 * i + 1] > biljart::kBoven;
        if (inside && apart(0, 1) && apart(0, 2) && apart(1, 2)) return p;
    }
}

// A stroke the aim panel can play: aim 6 to 87, speed 0.22 to 1.02, the tip inside the
// cue-ball picture's click circle.
struct Stroke {
    Rekenen::Startvector pos;
    bool red;
    double aim, speed, tipX, tipY;
};

inline Stroke panelStroke(replay::Draw& d) {
    Stroke s{};
    s.pos = windowPosition(d);
    s.red = d.below(2) == 0;
    s.aim = d.between(6, 87);
    s.speed = d.between(0.22, 1.02);
    do {
        s.tipX = d.between(-29.5, 29.5);
        s.tipY = d.between(-29.5, 29.5);
    } while (s.tipX * s.tipX + s.tipY * s.tipY >= 870.5);
    return s;
}

inline Rekenen launched(const Stroke& s) {
    Rekenen rek(s.pos);
    rek.plek(s.aim, s.red);
    rek.startpositie(s.speed, s.tipX, s.tipY);
    return rek;
}

}  // namespace pushtest
