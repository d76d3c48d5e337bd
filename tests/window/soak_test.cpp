// The demo left running for two hours of game time: the same invariants as under the input
// storm, and neither the canvases nor the process grow.
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "invariants.h"
#include "volledig_scherm.h"

namespace {

constexpr canvas::Millis kSecond = 1000;
constexpr canvas::Millis kTenMinutes = 10 * 60 * kSecond;
constexpr canvas::Millis kTwoHours = 12 * kTenMinutes;
// The demo's cycle is a search, a shot one second later, the next search 15 s after that:
// compare the two ends at the same point of the cycle, right after a search.
constexpr canvas::Millis kCycle = 16 * kSecond;
constexpr canvas::Millis kFirstLook = (kTenMinutes / kCycle + 1) * kCycle;

long residentKiB() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

TEST(Soak, DemoRunsTwoHoursWithoutGrowing) {
    auto klok = std::make_shared<canvas::ManualClock>();
    VolledigScherm spel(klok);
    BiljartScherm& s = spel.s;
    s.dispatchPress(s.boventafel_canvas, canvas::Button::Left, 503, 68);
    s.dispatchRelease(s.boventafel_canvas, canvas::Button::Left, 503, 68);
    ASSERT_TRUE(s.advies.start);

    std::size_t tableItems = 0, panelItems = 0;
    long memory = 0;
    int shots = 0;
    bool rolling = false;
    for (canvas::Millis t = kSecond; t <= kTwoHours; t += kSecond) {
        s.advance(kSecond);
        expectSoundState(s, "at " + std::to_string(t / kSecond) + " s");
        if (testing::Test::HasFatalFailure()) return;
        shots += s.spel.rolt() && !rolling;
        rolling = s.spel.rolt();
        if (t == kFirstLook) {
            tableItems = s.tafel_canvas.itemCount();
            panelItems = s.boventafel_canvas.itemCount();
            memory = residentKiB();
        }
    }
    EXPECT_GT(shots, 400);  // a search and a shot every 16 s
    EXPECT_EQ(s.tafel_canvas.itemCount(), tableItems);
    EXPECT_EQ(s.boventafel_canvas.itemCount(), panelItems);
    const long grown = residentKiB() - memory;
    std::printf("resident memory after %lld s: %ld KiB, growth to 2 h: %ld KiB; %d shots\n",
                static_cast<long long>(kFirstLook / kSecond), memory, grown, shots);
    EXPECT_LE(grown, 256);  // allocator noise only
}

}  // namespace
