// One-shot timers under a manual clock, refresh() and nested refreshes.
#include <gtest/gtest.h>

#include "canvas/timers.h"
#include "canvas/window.h"
#include "test_images.h"
#include "window_fixture.h"

namespace {

using canvas::Button;
using canvas::CanvasInput;
using canvas::Colour;
using canvas::Event;
using canvas::InputEvent;
using Log = std::vector<std::string>;

class Loop : public canvas_test::GameLayout, public testing::Test {
protected:
    std::function<void()> note(std::string text) {
        return [this, text] { log.push_back(text); };
    }
};

TEST_F(Loop, TimersRunInOrderOfDueTimeAndTiesInStartOrder) {
    window.after(1000, note("1000"));
    window.after(20, note("20-a"));
    window.after(15000, note("15000"));
    window.after(20, note("20-b"));
    window.after(0, note("0"));
    window.advance(999);
    EXPECT_EQ(log, (Log{"0", "20-a", "20-b"}));
    window.advance(1);
    EXPECT_EQ(log.back(), "1000");
    window.advance(13999);
    EXPECT_EQ(log.size(), 4u);
    window.advance(1);
    EXPECT_EQ(log.back(), "15000");
    EXPECT_EQ(window.pendingTimers(), 0u);
}

TEST_F(Loop, ANegativeDelayCountsAsZeroAndKeepsItsPlaceInStartOrder) {
    window.after(0, note("0-a"));
    window.after(-5, note("-5"));
    window.after(0, note("0-b"));
    window.advance(0);
    EXPECT_EQ(log, (Log{"0-a", "-5", "0-b"}));
}

TEST_F(Loop, NothingRunsBeforeItsTime) {
    window.after(20, note("tick"));
    window.refresh();
    clock->advance(19);
    window.runDueTimers();
    EXPECT_TRUE(log.empty());
    clock->advance(1);
    window.runDueTimers();
    EXPECT_EQ(log, Log{"tick"});
}

TEST_F(Loop, CancelledTimerNeverRunsAndCancellingTwiceIsHarmless) {
    const auto id = window.after(20, note("cancelled"));
    window.after(20, note("kept"));
    window.cancel(id);
    window.cancel(id);
    window.cancel(9999);
    window.advance(100);
    EXPECT_EQ(log, Log{"kept"});
}

TEST_F(Loop, TimerIdsArePositiveAndDistinct) {
    const auto a = window.after(10, {});
    const auto b = window.after(10, {});
    window.advance(10);
    const auto c = window.after(10, {});
    EXPECT_GT(a, 0u);
    EXPECT_NE(a, b);
    EXPECT_NE(b, c);
    EXPECT_NE(a, c);
}

TEST_F(Loop, AdvanceRunsAChainOfTimersEachStartedByTheLast) {
    // An animation: each 20 ms tick starts the next until 50 ticks have run.
    int ticks = 0;
    std::function<void()> tick = [&] {
        if (++ticks < 50) window.after(20, tick);
    };
    window.after(20, tick);
    window.advance(500);
    EXPECT_EQ(ticks, 25);
    EXPECT_EQ(clock->now(), 500);
    window.advance(10000);
    EXPECT_EQ(ticks, 50);
}

TEST_F(Loop, RefreshHandlesPendingInputThenDueTimers) {
    table.attach(CanvasInput::LeftPress, logger("press"));
    window.after(0, note("timer"));
    window.after(50, note("later"));
    window.post(InputEvent::press(Button::Left, 10, 100));
    window.post(InputEvent::release(Button::Left, 10, 100));
    window.refresh();
    EXPECT_EQ(log, (Log{"press 10,20", "timer"}));
    EXPECT_EQ(window.pendingInput(), 0u);
    EXPECT_EQ(window.pendingTimers(), 1u);
}

TEST_F(Loop, TimerThatBecomesDueWhileAHandlerRunsAlsoRuns) {
    table.attach(CanvasInput::LeftPress, [&](const Event&) {
        log.push_back("slow handler");
        clock->advance(30);  // the handler took 30 ms
    });
    window.after(20, note("timer"));
    window.post(InputEvent::press(Button::Left, 10, 100));
    window.refresh();
    EXPECT_EQ(log, (Log{"slow handler", "timer"}));
}

TEST_F(Loop, NestedRefreshRunsTheNextPendingEventInsideTheHandler) {
    table.attach(CanvasInput::LeftPress, [&](const Event& e) {
        log.push_back("begin " + std::to_string(static_cast<int>(e.x)));
        window.refresh();
        log.push_back("end " + std::to_string(static_cast<int>(e.x)));
    });
    window.after(0, note("timer"));
    for (int x : {1, 2}) {
        window.post(InputEvent::press(Button::Left, x, 100));
        window.post(InputEvent::release(Button::Left, x, 100));
    }
    window.refresh();
    // The first press's refresh handles the second press (whose own refresh finds
    // nothing left) and the timer; each ran exactly once.
    EXPECT_EQ(log, (Log{"begin 1", "begin 2", "timer", "end 2", "end 1"}));
}

TEST_F(Loop, AfterHandlingRunsAfterEveryTimerHoweverItIsRun) {
    window.setAfterHandling([this] { log.push_back("after"); });
    window.after(20, note("first"));
    window.after(40, note("second"));
    window.after(60, note("third"));
    window.advance(40);
    clock->advance(20);
    window.runDueTimers();
    window.after(0, note("fourth"));
    window.refresh();
    EXPECT_EQ(log, (Log{"first", "after", "second", "after", "third", "after", "fourth", "after"}));
}

TEST_F(Loop, TimerCallbackMayRefreshAndStartItsSuccessorAfterwards) {
    // Like an animation tick: refresh inside, then start the next tick. The
    // successor must not run nested in its own predecessor.
    int depth = 0;
    int maxDepth = 0;
    int ticks = 0;
    std::function<void()> tick = [&] {
        ++depth;
        maxDepth = std::max(maxDepth, depth);
        window.refresh();
        if (++ticks < 5) window.after(20, tick);
        --depth;
    };
    window.after(20, tick);
    window.advance(1000);
    EXPECT_EQ(ticks, 5);
    EXPECT_EQ(maxDepth, 1);
}

TEST_F(Loop, HandlerDeletingItsItemInsideANestedRefresh) {
    const auto ball = table.createPicture(100, 100, canvas_test::discImage(18, Colour::white()));
    table.attach(ball, canvas::ItemInput::LeftPress, [&](const Event&) {
        log.push_back("press");
        window.refresh();  // handles the queued motion, which deletes the item
        table.attach(ball, canvas::ItemInput::LeftRelease, logger("release"));  // gone: no-op
    });
    table.attach(ball, canvas::ItemInput::LeftMotion, [&](const Event&) {
        log.push_back("motion");
        table.remove(ball);
    });
    window.post(InputEvent::press(Button::Left, 100, 180));
    window.post(InputEvent::motion(120, 180));
    window.post(InputEvent::release(Button::Left, 120, 180));
    window.refresh();
    EXPECT_EQ(log, (Log{"press", "motion"}));
    EXPECT_EQ(table.itemCount(), 0u);
}

TEST_F(Loop, CloseEventEndsRun) {
    int ticks = 0;
    std::function<void()> tick = [&] {
        if (++ticks == 3) {
            window.post(InputEvent::close());
        } else {
            window.after(1000, tick);
        }
    };
    window.after(1000, tick);
    window.after(60000, note("never"));
    window.run();  // no backend, manual clock: time jumps to each due timer
    EXPECT_TRUE(window.closed());
    EXPECT_EQ(ticks, 3);
    EXPECT_TRUE(log.empty());
}

TEST_F(Loop, AdvanceNeedsAManualClock) {
    canvas::Window realTime({"real", 10, 10});
    EXPECT_THROW(realTime.advance(10), std::logic_error);
}

class CountingBackend : public canvas::Backend {
public:
    int draws = 0;
    std::vector<InputEvent> arriving;  // handed over at the next poll
    void draw(const canvas::Window&) override { ++draws; }
    void poll(canvas::Window& window) override {
        for (const auto& e : arriving) window.post(e);
        arriving.clear();
    }
    void wait(canvas::Window& window, canvas::Millis) override { poll(window); }
};

TEST_F(Loop, RefreshDrawsAndTakesInputFromTheBackend) {
    CountingBackend backend;
    window.setBackend(&backend);
    table.attach(CanvasInput::LeftPress, logger("press"));
    backend.arriving.push_back(InputEvent::press(Button::Left, 5, 85));
    window.refresh();
    EXPECT_EQ(backend.draws, 1);
    EXPECT_EQ(log, Log{"press 5,5"});
    window.setBackend(nullptr);
}

// A screen whose usable area is 1149 x 752: the game's window fits at 1.5 times its size
// (1149 x 751.5), not at 1.6.
class SmallScreenBackend : public CountingBackend {
public:
    std::optional<Area> usableArea() const override { return Area{1149, 752}; }
};

TEST_F(Loop, ZoomFitsOnTheScreenThatTheBackendKnows) {
    EXPECT_EQ(window.zoom(), 1);
    EXPECT_TRUE(window.fitsOnScreen(10));  // no backend: no screen to be too small
    CountingBackend unknown;
    window.setBackend(&unknown);
    EXPECT_TRUE(window.fitsOnScreen(10));
    SmallScreenBackend small;
    window.setBackend(&small);
    EXPECT_TRUE(window.fitsOnScreen(1.5));
    EXPECT_FALSE(window.fitsOnScreen(1.6));
    EXPECT_FALSE(window.fitsOnScreen(2));
    window.setZoom(1.5);
    EXPECT_EQ(window.zoom(), 1.5);
    EXPECT_THROW(window.setZoom(0), std::invalid_argument);
    EXPECT_THROW(window.setZoom(-1), std::invalid_argument);
    EXPECT_EQ(window.zoom(), 1.5);
    window.setBackend(nullptr);
}

}  // namespace
