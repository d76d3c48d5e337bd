// A ball pushed along by the separation pass counts as touched: when the white ball pushes red
// or yellow (or yellow pushes red) in a shot that counts no contact of those two balls, the
// shot counts one at the step of the first push, and everything else stays as it was.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "push_shots.h"

namespace biljart {

void PrintTo(const Tellers& t, std::ostream* os) {
    *os << "band " << t.raaktband << " rood " << t.raaktrood << " geel " << t.raaktgeel
        << " roodraaktgeel " << t.roodraaktgeel << " driebander " << t.driebander;
}

}  // namespace biljart

namespace {

using biljart::Gebeurtenis;
using pushtest::Counters;
using pushtest::Played;
using pushtest::Stroke;

TEST(Push, TheIssuesExampleCountsYellowAndEndsWhereItAlwaysHas) {
    // The white ball takes red, three cushions, then drives yellow along for a while.
    Rekenen rek = pushtest::launched({{560, 320, 470, 150, 560, 80}, true, 12, 0.931, 22, -4});
    EXPECT_EQ(biljart::speelUit(rek), 516);
    EXPECT_EQ(pushtest::countersOf(rek), (Counters{3, 2, 1, false, false}));
    EXPECT_TRUE(rek.carambole());
    // Where it ended before pushes counted, to the bit, and no click for the push.
    EXPECT_EQ(biljart::standVan(rek),
              (biljart::Stand{0x1.ecp+8, 0x1.f8p+7, 0x1.ff19c54263f5bp+8, 0x1.f681fccb9aa11p+7,
                              0x1.42363d5f2d9fbp+8, 0x1.71371052fc09dp+8}));
    EXPECT_EQ(rek.klikken(), (std::vector<double>{0.28720667949801043, 0.8518210773612537}));
}

// A shot's course fed step by step as the step feeds it, one event a step: 'c' a cushion of
// the white ball, 'r' and 'y' its contacts with red and yellow, 'x' red meets yellow, and
// 'R', 'Y', 'X' the pushes of the same pairs. Answers the counters at rest.
biljart::Tellers atRest(const char* events) {
    biljart::Verloop v;
    biljart::Tellers t{0, 0, 0, false, false};
    v.nieuwSchot(t);
    for (const char* e = events; *e; ++e) {
        v.volgendeStap();
        switch (*e) {
            case 'c':
                v.band(biljart::Kussen::Boven);
                t.raaktband = t.raaktband + 1;
                break;
            case 'r':
                v.contact(Gebeurtenis::WitRood, t);
                biljart::telWitContact(t.raaktrood, t.raaktgeel, t.raaktband, t.roodraaktgeel,
                                       t.driebander);
                break;
            case 'y':
                v.contact(Gebeurtenis::WitGeel, t);
                biljart::telWitContact(t.raaktgeel, t.raaktrood, t.raaktband, t.roodraaktgeel,
                                       t.driebander);
                break;
            case 'x':
                v.contact(Gebeurtenis::RoodGeel, t);
                t.roodraaktgeel = true;
                break;
            case 'R':
                v.duw(Gebeurtenis::WitDuwtRood, t);
                break;
            case 'Y':
                v.duw(Gebeurtenis::WitDuwtGeel, t);
                break;
            case 'X':
                v.duw(Gebeurtenis::GeelDuwtRood, t);
                break;
        }
    }
    return v.telNog() ? v.herteld(t) : t;
}

struct Course {
    const char* events;
    biljart::Tellers counted;
};

void PrintTo(const Course& c, std::ostream* os) { *os << c.events; }

class PushRule : public testing::TestWithParam<Course> {};

TEST_P(PushRule, APushCountsAsTheContactAtItsStep) {
    EXPECT_EQ(atRest(GetParam().events), GetParam().counted);
}

INSTANTIATE_TEST_SUITE_P(
    Courses, PushRule,
    testing::Values(Course{"rcccY", {3, 1, 1, false, true}},     // the push is the point
                    Course{"Ycccr", {3, 1, 1, false, true}},     // a later contact scores with it
                    Course{"ccYcr", {3, 1, 1, false, true}},     // cushions on both sides of it
                    Course{"ccYr", {2, 1, 1, false, false}},     // two cushions only
                    Course{"cccYR", {3, 1, 1, false, true}},     // two pushes, in order
                    Course{"YRccc", {3, 1, 1, false, false}},    // the cushions come too late
                    Course{"Ycccyr", {3, 1, 1, false, true}},    // yellow met: the push is not
                    Course{"YcccYr", {3, 1, 1, false, true}},    // a second push is no contact
                    Course{"rrcccY", {3, 2, 1, false, false}},   // red met twice
                    Course{"Xycccr", {3, 1, 1, true, false}},    // red and yellow met first
                    Course{"ycccXr", {3, 1, 1, true, false}},    // ... before the point
                    Course{"ycccrX", {3, 1, 1, true, true}},     // ... after it
                    Course{"xXycccr", {3, 1, 1, true, false}},   // X is part of the contact x
                    Course{"ycccrRY", {3, 1, 1, false, true}}),  // pushes after contacts
    [](const auto& info) { return std::string(info.param.events); });

struct Row {
    const char* name;
    Stroke stroke;
    Counters contacts;                         // what the contacts alone count
    Counters counted;                          // with the pushes
    int pushYellow, pushRed, pushRedByYellow;  // the step of each pair's first push, or 0
};

void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }

constexpr Rekenen::Startvector kStart = biljart::kStartPositie;

// Found among drawn panel strokes: one of each way a push meets the counting rules.
// clang-format off
const Row kRows[] = {
    // Red, then a push of yellow that counts: a carom.
    {"issueExample", {{560, 320, 470, 150, 560, 80}, true, 12, 0.931, 22, -4},
     {3, 2, 0, false, false}, {3, 2, 1, false, false}, 209, 9, 0},
    // Nothing but a push of yellow.
    {"pushAlone", {{250.63533057319222, 320.91557210338243, 459.38080306395983, 203.69895360943406, 550.33549720158408, 374.34000751492738}, false, 8.5499023615714336, 0.27043028907925926, -17.741334420190256, 11.816183257209289},
     {1, 0, 0, false, false}, {1, 0, 1, false, false}, 121, 0, 0},
    // Red, four cushions, then the push of yellow scores the point: the Hint's shot here.
    {"pushScoresThePoint", {kStart, true, 11, 0.74, 0, 0},
     {4, 1, 0, false, false}, {4, 1, 1, false, true}, 384, 28, 0},
    // A push of yellow early, then cushions, then red: the later contact scores with the push.
    {"laterContactScoresWithThePush", {{480.9078216448334, 77.221529937307196, 624.02135492833747, 258.55227593238533, 343.42482300845904, 280.95131197312361}, false, 6.1487570881227835, 0.98746572068543892, -24.51923636168889, 6.9676388858299347},
     {7, 1, 0, false, false}, {7, 1, 1, false, true}, 20, 94, 0},
    // A push of red, and a contact with red later on: the push is part of that shot's contact.
    {"pushThenContactWithTheSameBall", {{414.94763875482607, 345.14690255513386, 546.9042046557945, 156.95900165375792, 499.53324571922684, 234.89010820421836}, false, 75.191997241545693, 0.24803527617282306, 21.81998814828367, 16.270998178140111},
     {0, 1, 0, false, false}, {0, 1, 0, false, false}, 0, 39, 0},
    // The first path's snap lays the white ball 18 from red: a push, then the contact.
    {"pushAfterTheSnap", {kStart, true, 46.5, 1, 0, 0},
     {2, 2, 0, false, false}, {2, 2, 0, false, false}, 0, 19, 0},
    // Yellow pushes red along without a contact of the two.
    {"redPushedByYellow", {{652.87171807043273, 218.64073666029893, 703.73880903658062, 340.62312410439506, 679.04413505651462, 237.47231853969026}, true, 81.794423620772506, 0.43598990017490225, -22.088538164479274, 18.762444002459084},
     {2, 1, 0, false, false}, {2, 1, 0, true, false}, 0, 23, 32},
    // ... before the white ball's point: red and yellow have met, so no point.
    {"redPushedByYellowBeforeThePoint", {{484.25905584757334, 87.902224083920871, 153.83491488198717, 323.02453802924776, 197.20065977066656, 136.65832877875602}, true, 13.329154012685631, 0.91183807841321585, -20.347664626488221, -18.239534379000617},
     {6, 1, 1, false, true}, {6, 1, 1, true, false}, 190, 18, 106},
};
// clang-format on

class PushTable : public testing::TestWithParam<Row> {};

TEST_P(PushTable, CountsAsTheRulesSayAndNoBallMoves) {
    const Row& row = GetParam();
    Rekenen rek = pushtest::launched(row.stroke);
    const Played p = pushtest::stepByHand(rek);
    ASSERT_TRUE(p.sameAsReplica);
    EXPECT_EQ(p.push, (std::vector<long>{row.pushYellow, row.pushRed, row.pushRedByYellow}));
    EXPECT_EQ(p.beforeRest, row.contacts);
    EXPECT_EQ(p.end, row.counted);
    // The course names the same first pushes.
    const biljart::Verloop& v = rek.verloop();
    EXPECT_EQ(v.eersteStap(Gebeurtenis::WitDuwtGeel), row.pushYellow);
    EXPECT_EQ(v.eersteStap(Gebeurtenis::WitDuwtRood), row.pushRed);
    EXPECT_EQ(v.eersteStap(Gebeurtenis::GeelDuwtRood), row.pushRedByYellow);

    // The same shot played to rest in one go ends in the same place and counts the same.
    Rekenen again = pushtest::launched(row.stroke);
    EXPECT_EQ(biljart::speelUit(again), p.steps);
    EXPECT_EQ(biljart::standVan(again), biljart::standVan(rek));
    EXPECT_EQ(pushtest::countersOf(again), row.counted);
}

INSTANTIATE_TEST_SUITE_P(Shots, PushTable, testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Push, CountsOnceAndALaunchStartsAfresh) {
    const Row& row = kRows[1];
    Rekenen rek = pushtest::launched(row.stroke);
    biljart::speelUit(rek);
    ASSERT_EQ(pushtest::countersOf(rek), row.counted);
    // More steps at rest, after the turn cleared the counters, count nothing again.
    rek.beurt();
    rek.stapEen();
    EXPECT_FALSE(rek.stapTwee());
    EXPECT_EQ(pushtest::countersOf(rek), Counters{});
    // The same stroke again on the same object: its push counts as the first time.
    rek.starten(row.stroke.pos);
    rek.plek(row.stroke.aim, row.stroke.red);
    rek.startpositie(row.stroke.speed, row.stroke.tipX, row.stroke.tipY);
    biljart::speelUit(rek);
    EXPECT_EQ(pushtest::countersOf(rek), row.counted);
    EXPECT_EQ(rek.verloop().eersteStap(Gebeurtenis::WitDuwtGeel), row.pushYellow);
}

// Final positions and every step's positions of the random strokes below, as the simulation
// played them before pushes were counted (recorded then): counting must move no ball.
constexpr std::uint64_t kPositionsBefore = 0xaf452a1306ff10b9;
constexpr std::uint32_t kSeed = 20250123;
constexpr int kStrokes = 2000;

TEST(Push, RandomStrokesCountEveryPushedBallAndMoveNothing) {
    replay::Draw d(kSeed);
    std::uint64_t positions = 0xcbf29ce484222325ULL;
    int changed = 0, pushesCounted = 0;
    for (int i = 0; i < kStrokes; ++i) {
        SCOPED_TRACE("stroke " + std::to_string(i));
        const Stroke stroke = pushtest::panelStroke(d);
        Rekenen rek = pushtest::launched(stroke);
        const Played p = pushtest::stepByHand(rek);
        ASSERT_TRUE(p.sameAsReplica) << "the test's separation pass differs from the step's";
        positions = replay::mix(positions, static_cast<double>(p.steps));
        positions = (positions ^ p.trace) * 0x100000001b3ULL;

        // The contacts alone count as they always have; the pushes then as the rule says.
        ASSERT_EQ(p.beforeRest, pushtest::count(p.events, false));
        EXPECT_EQ(p.end, pushtest::count(p.events, true)) << "before: " << p.beforeRest;
        // No ball pushed without a contact counted between the two.
        EXPECT_TRUE(p.push[0] == 0 || rek.raaktgeel > 0) << "yellow pushed at " << p.push[0];
        EXPECT_TRUE(p.push[1] == 0 || rek.raaktrood > 0) << "red pushed at " << p.push[1];
        EXPECT_TRUE(p.push[2] == 0 || rek.roodraaktgeel) << "red pushed at " << p.push[2];
        changed += !(p.end == p.beforeRest);
        pushesCounted += (p.push[0] > 0 && p.beforeRest.raaktgeel == 0) +
                         (p.push[1] > 0 && p.beforeRest.raaktrood == 0) +
                         (p.push[2] > 0 && !p.beforeRest.roodraaktgeel);
    }
    EXPECT_EQ(positions, kPositionsBefore) << std::hex << positions;
    // 256 pushes in 250 strokes: a set in which the rule is at work, not a rare corner.
    EXPECT_GT(pushesCounted, 200);
    EXPECT_GT(changed, 200);
}

}  // namespace
