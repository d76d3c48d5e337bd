// Thousands of random events through the toolkit's dispatch, as a player who clicks, drags
// and scrolls anywhere at any moment would give them; the game's invariants hold after each.
#include <cstdio>
#include <random>

#include "invariants.h"
#include "training_invariants.h"

namespace {

using canvas::Button;
using canvas::InputEvent;

constexpr int kEventsPerSeed = 20000;

class Storm {
public:
    Storm(BiljartScherm& s, unsigned seed) : s_(s), rng_(seed) {}

    // Returns a short description of what it did, for the failure message.
    std::string next() {
        const int kind = pick(1000);
        if (kind < 300) return pointer();
        if (kind < 450) return onBall();
        if (kind < 550) return wheel();
        if (kind < 700) return tipArea();
        if (kind < 900) return wait();
        return button();
    }

private:
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    double coord(double lo, double hi) {
        return std::round(std::uniform_real_distribution<double>(lo, hi)(rng_));
    }
    canvas::Canvas& canvas() { return pick(2) ? s_.tafel_canvas : s_.boventafel_canvas; }
    Button anyButton() { return pick(2) ? Button::Left : Button::Right; }

    // Presses, motions and releases anywhere: on either canvas, at its edges, outside it.
    std::string pointer() {
        canvas::Canvas& c = canvas();
        const double x = coord(-60, 830), y = coord(-60, c.height() + 60);
        switch (pick(4)) {
            case 0:
                s_.dispatch(InputEvent::press(anyButton(), x, y, &c));
                return "press";
            case 1:
                s_.dispatch(InputEvent::motion(x, y, &c));
                return "motion";
            case 2:
                s_.dispatch(InputEvent::release(anyButton(), x, y, &c));
                return "release";
            default:
                s_.dispatch(InputEvent::motion(x, y));
                return "window motion";
        }
    }
    // A drag that starts on a ball, with either button.
    std::string onBall() {
        const Rekenen& r = s_.spel.rek;
        const std::pair<double, double> balls[] = {{r.wx, r.wy}, {r.gx, r.gy}, {r.rx, r.ry}};
        const auto [bx, by] = balls[pick(3)];
        const Button b = anyButton();
        s_.dispatchPress(s_.tafel_canvas, b, std::round(bx) - 3, std::round(by) + 3);
        const int moves = pick(6);
        double x = bx, y = by;
        for (int i = 0; i < moves; ++i) {
            x = coord(-20, 790);
            y = coord(-20, 440);
            s_.dispatchMotion(s_.tafel_canvas, x, y);
        }
        s_.dispatchRelease(s_.tafel_canvas, b, x, y);
        return "ball drag";
    }
    std::string wheel() {
        s_.dispatchWheel(canvas(), pick(2) ? 120 : -120, coord(0, 766), coord(0, 80));
        return "wheel";
    }
    // Presses around the cue-ball picture and the slider: shots, pushes and aim changes.
    std::string tipArea() {
        const double x = pick(2) ? coord(150, 300) : coord(0, 100);
        const double y = coord(0, 80);
        s_.dispatchPress(s_.boventafel_canvas, Button::Left, x, y);
        if (pick(2)) s_.dispatchMotion(s_.boventafel_canvas, coord(0, 300), y);
        s_.dispatchRelease(s_.boventafel_canvas, Button::Left, x, y);
        return "panel press";
    }
    std::string wait() {
        const canvas::Millis ms = pick(10) == 0 ? 1 + pick(16000) : 1 + pick(400);
        s_.advance(ms);
        return "wait " + std::to_string(ms);
    }
    // Every button; the searches less often, since each plays hundreds of shots.
    std::string button() {
        struct Knop {
            double x, y;
            int weight;
            const char* name;
        };
        static constexpr Knop knoppen[] = {{503, 11, 30, "H"},      {503, 30, 20, "Reset"},
                                           {503, 49, 10, "Hint"},   {503, 68, 6, "Demo"},
                                           {573, 11, 10, "Effect"}, {573, 30, 1, "Hint2"}};
        int roll = pick(77);
        for (const Knop& k : knoppen) {
            if (roll < k.weight) {
                s_.dispatchPress(s_.boventafel_canvas, Button::Left, k.x, k.y);
                s_.dispatchRelease(s_.boventafel_canvas, Button::Left, k.x, k.y);
                return k.name;
            }
            roll -= k.weight;
        }
        return "none";
    }

    BiljartScherm& s_;
    std::mt19937 rng_;
};

class InputStorm : public testing::TestWithParam<unsigned> {};

TEST_P(InputStorm, GameStaysSoundAfterEveryEvent) {
    auto klok = std::make_shared<canvas::ManualClock>();
    VolledigScherm spel(klok);
    BiljartScherm& s = spel.s;
    Storm storm(s, GetParam());
    int shots = 0;
    int scored = 0;
    bool rolling = false;
    for (int i = 0; i < kEventsPerSeed; ++i) {
        const int before = s.spel.telling.caramboles + s.spel.telling.beurten;
        const std::string what = storm.next();
        expectSoundState(s, "event " + std::to_string(i) + ": " + what);
        if (HasFatalFailure()) return;
        shots += s.spel.rolt() && !rolling;
        rolling = s.spel.rolt();
        scored += s.spel.telling.caramboles + s.spel.telling.beurten != before;
    }
    // The storm really played: shots were started and scored along the way.
    EXPECT_GT(shots, 100);
    EXPECT_GT(scored, 100);
    std::printf("seed %u: %d shots started, %d score changes\n", GetParam(), shots, scored);
}

INSTANTIATE_TEST_SUITE_P(Seeds, InputStorm, testing::Values(1u, 2u, 3u, 4u));

}  // namespace

namespace {

// The same storm with the training view's keys among the events, Shift and Ctrl at random:
// tracks, replays at both speeds, the preview under a pointer that goes anywhere, zoom and the
// help, which takes every click until a key or a click closes it.
class KeyStorm : public testing::TestWithParam<unsigned> {};

TEST_P(KeyStorm, GameAndTrainingViewStaySoundAfterEveryEvent) {
    auto klok = std::make_shared<canvas::ManualClock>();
    VolledigScherm spel(klok);
    BiljartScherm& s = spel.s;
    Storm storm(s, GetParam());
    std::mt19937 rng(GetParam() + 1000);
    const char* keys[] = {"t", "r", "p", "plus", "minus", "F1", "question", "escape", "x", "m"};
    int replays = 0, previews = 0, tracks = 0;
    for (int i = 0; i < kEventsPerSeed; ++i) {
        std::string what;
        if (std::uniform_int_distribution<int>(0, 7)(rng) == 0) {
            const char* key = keys[std::uniform_int_distribution<int>(0, 9)(rng)];
            const bool shift = rng() % 2, ctrl = rng() % 3 == 0;
            const bool idle = !s.spel.rolt();
            s.post(InputEvent::keyPress(key, shift, ctrl));  // as the platform queues it
            s.refresh();
            replays += idle && s.spel.rolt() && std::string(key) == "r";
            what = std::string("key ") + key + (shift ? "+shift" : "") + (ctrl ? "+ctrl" : "");
        } else {
            what = storm.next();
        }
        expectTrainingState(spel, "event " + std::to_string(i) + ": " + what);
        if (HasFatalFailure()) return;
        previews += spel.delen.voorbeeld.tekening.getoond();
        tracks += spel.delen.sporen.tekening.getoond();
    }
    // The keys really played their part.
    EXPECT_GT(replays, 15);
    EXPECT_GT(previews, 100);
    EXPECT_GT(tracks, 3000);
    std::printf("seed %u: %d replays, %d events with a preview, %d with tracks\n", GetParam(),
                replays, previews, tracks);
}

INSTANTIATE_TEST_SUITE_P(Seeds, KeyStorm, testing::Values(5u, 6u));

}  // namespace

namespace {

// The storm with M and Shift+M among the keys, so the robust searches, the shades and the margin
// texts meet every other event. Besides the training view's invariants: the texts are there
// exactly while M is on and say what the window holds, and a new margin is that of the panel's
// shot at the level shown.
class MargeStorm : public testing::TestWithParam<unsigned> {};

void expectMargeState(const VolledigScherm& spel, const std::string& when) {
    const BiljartScherm& s = spel.s;
    const Marges& marges = spel.delen.marges;
    SCOPED_TRACE(when);
    const auto tekst = [&marges](canvas::Handle h) {
        const canvas::Item* item = marges.vlak.find(h);
        return item ? std::get<canvas::Text>(item->shape).text : std::string("(gone)");
    };
    const char* namen[] = {"sterk", "club", "beginner"};
    ASSERT_EQ(marges.niveauTekst != 0, marges.aan);
    ASSERT_EQ(marges.marge.has_value(), marges.aan && marges.paneelSchot.has_value());
    ASSERT_EQ(marges.margeTekst != 0, marges.marge.has_value());
    if (marges.aan) {
        ASSERT_EQ(tekst(marges.niveauTekst),
                  std::string("Niveau: ") + namen[static_cast<int>(s.spel.niveau())]);
    }
    if (marges.marge) {
        ASSERT_EQ(tekst(marges.margeTekst),
                  "Marge: " + std::to_string(std::lround(100 * marges.marge->aandeel)) + "%");
    }
    // Over the panel, shown with M and letting the pointer through to it: the texts and no more.
    ASSERT_EQ(s.shown(marges.vlak), marges.aan);
    ASSERT_FALSE(s.takesPointer(marges.vlak));
    ASSERT_EQ(marges.vlak.itemCount(),
              static_cast<std::size_t>((marges.niveauTekst != 0) + (marges.margeTekst != 0)));
}

TEST_P(MargeStorm, MarginsStayTrueAfterEveryEvent) {
    auto klok = std::make_shared<canvas::ManualClock>();
    VolledigScherm spel(klok);
    BiljartScherm& s = spel.s;
    Storm storm(s, GetParam());
    std::mt19937 rng(GetParam() + 2000);
    const char* keys[] = {"m", "m", "m", "t", "r", "p", "F1", "escape"};
    int aan = 0, getoetst = 0;
    std::string vorige;
    for (int i = 0; i < kEventsPerSeed / 2; ++i) {
        std::string what;
        if (std::uniform_int_distribution<int>(0, 9)(rng) == 0) {
            const char* key = keys[std::uniform_int_distribution<int>(0, 7)(rng)];
            const bool shift = rng() % 2;
            s.post(InputEvent::keyPress(key, shift, false));
            s.refresh();
            what = std::string("key ") + key + (shift ? "+shift" : "");
        } else {
            what = storm.next();
        }
        const std::string when = "event " + std::to_string(i) + ": " + what;
        expectTrainingState(spel, when);
        expectMargeState(spel, when);
        if (HasFatalFailure()) return;
        aan += spel.delen.marges.aan;
        // Each margin newly shown is worked out again here from the shot the window keeps.
        const std::string nu = spel.delen.marges.marge
                                   ? std::to_string(spel.delen.marges.marge->raak) + "/" +
                                         std::to_string(static_cast<int>(s.spel.niveau()))
                                   : "";
        if (!nu.empty() && nu != vorige) {
            const Marges::PaneelSchot& p = *spel.delen.marges.paneelSchot;
            biljart::MargeOpties opties;
            opties.spreiding = biljart::spreidingVan(s.spel.niveau());
            const biljart::Marge m = biljart::margeVan(Rekenen(p.van), p.slag, opties);
            ASSERT_EQ(spel.delen.marges.marge->raak, m.raak) << when;
            ++getoetst;
        }
        vorige = nu;
    }
    EXPECT_GT(aan, kEventsPerSeed / 8);  // M was on for a good part of the storm
    EXPECT_GT(getoetst, 20);
    std::printf("seed %u: M on for %d events, %d margins checked\n", GetParam(), aan, getoetst);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MargeStorm, testing::Values(7u, 8u));

}  // namespace
