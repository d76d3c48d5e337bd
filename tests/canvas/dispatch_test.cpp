// Pointer dispatch: press, grab of motion and release, order of handlers, and
// handlers that change the items and tables while they are being dispatched.
#include <gtest/gtest.h>

#include <stdexcept>

#include "canvas/window.h"
#include "test_images.h"
#include "window_fixture.h"

namespace {

using canvas::Button;
using canvas::CanvasInput;
using canvas::Colour;
using canvas::Event;
using canvas::Handle;
using canvas::ItemInput;
using Log = std::vector<std::string>;

class Dispatch : public canvas_test::GameLayout, public testing::Test {
protected:
    // A white ball picture on the table view at (208.7, 254.7): covers x 200..217, y 246..263.
    Handle ball = table.createPicture(208.7, 254.7, canvas_test::discImage(18, Colour::white()));
};

TEST_F(Dispatch, PressGoesToTheTopmostItemOnlyAndThenTheCanvas) {
    const Handle below =
        table.createPicture(208.7, 254.7, canvas_test::discImage(18, Colour::red()));
    const Handle above = table.createOval({190, 245, 230, 265}, {.fill = Colour::black()});
    table.attach(below, ItemInput::LeftPress, logger("below"));
    table.attach(above, ItemInput::LeftPress, logger("above"));
    table.attach(CanvasInput::LeftPress, logger("canvas"));
    window.dispatchPress(table, Button::Left, 209, 255);
    EXPECT_EQ(log, (Log{"above 209,255", "canvas 209,255"}));
}

TEST_F(Dispatch, TransparentCornerOfAPictureTakesThePress) {
    table.attach(ball, ItemInput::LeftPress, logger("ball"));
    window.dispatchPress(table, Button::Left, 200, 246);  // alpha 0 there
    EXPECT_EQ(log, Log{"ball 200,246"});
}

TEST_F(Dispatch, HollowOvalTakesThePressOnlyOnItsOutline) {
    const Handle ring =
        panel.createOval({25, 5, 68, 48}, {.outline = Colour::black(), .outlineWidth = 2});
    panel.attach(ring, ItemInput::LeftPress, logger("ring"));
    panel.attach(CanvasInput::LeftPress, logger("panel"));
    window.dispatchPress(panel, Button::Left, 46, 26);
    window.dispatchRelease(panel, Button::Left, 46, 26);
    window.dispatchPress(panel, Button::Left, 25, 26);
    EXPECT_EQ(log, (Log{"panel 46,26", "ring 25,26", "panel 25,26"}));
}

TEST_F(Dispatch, ItemWithoutPressHandlerStillTakesThePressFromItemsBelow) {
    const Handle slider =
        panel.createPicture(47, 27, canvas_test::solidImage(83, 43, Colour::red()));
    const Handle dot = panel.createOval({42, 22, 51, 31}, {.fill = Colour::black()});
    panel.attach(slider, ItemInput::LeftPress, logger("slider"));
    panel.attach(dot, ItemInput::LeftMotion, logger("dot-motion"));
    panel.attach(CanvasInput::LeftPress, logger("panel"));
    window.dispatchPress(panel, Button::Left, 46, 26);
    window.dispatchMotion(panel, 60, 26);
    EXPECT_EQ(log, (Log{"panel 46,26", "dot-motion 60,26"}));
}

TEST_F(Dispatch, GrabbedItemGetsMotionAndReleaseOutsideItselfAndItsCanvas) {
    table.attach(ball, ItemInput::LeftMotion, logger("motion"));
    table.attach(ball, ItemInput::LeftRelease, logger("release"));
    window.dispatchPress(table, Button::Left, 209, 255);
    window.dispatchMotion(table, 400, 300);             // off the ball
    window.dispatchMotion(panel, 10, 20);               // over the other canvas: table y = 20 - 80
    window.post(canvas::InputEvent::motion(900, 600));  // outside the window (window coordinates)
    window.refresh();
    window.dispatchRelease(panel, Button::Left, 5, 5);
    EXPECT_EQ(log, (Log{"motion 400,300", "motion 10,-60", "motion 900,520", "release 5,-75"}));
    EXPECT_EQ(window.grabbedItem(), 0);
}

TEST_F(Dispatch, APassedPressSendsItsMotionAndReleaseToTheOtherItem) {
    const Handle line = table.createLine(208.7, 254.7, 300, 254.7, {.width = 2});
    table.attach(line, ItemInput::LeftPress, [this](const Event&) { window.passGrab(ball); });
    table.attach(line, ItemInput::LeftMotion, logger("line-motion"));
    table.attach(ball, ItemInput::LeftMotion, logger("ball-motion"));
    table.attach(ball, ItemInput::LeftRelease, logger("ball-release"));
    window.passGrab(line);  // no press in progress: nothing to hand over
    EXPECT_EQ(window.grabbedItem(), 0);
    window.dispatchPress(table, Button::Left, 209, 255);
    EXPECT_EQ(window.grabbedItem(), ball);
    window.dispatchMotion(table, 400, 300);
    window.dispatchRelease(table, Button::Left, 400, 300);
    EXPECT_EQ(log, (Log{"ball-motion 400,300", "ball-release 400,300"}));
}

TEST_F(Dispatch, MotionWithoutAPressOrAfterTheReleaseGoesNowhere) {
    table.attach(ball, ItemInput::LeftMotion, logger("motion"));
    window.dispatchMotion(table, 209, 255);
    window.dispatchPress(table, Button::Left, 209, 255);
    window.dispatchRelease(table, Button::Left, 209, 255);
    window.dispatchMotion(table, 209, 255);
    EXPECT_TRUE(log.empty());
}

TEST_F(Dispatch, PressOnEmptyCanvasRunsOnlyTheCanvasHandlerAndGrabsNothing) {
    table.attach(ball, ItemInput::LeftMotion, logger("motion"));
    table.attach(CanvasInput::LeftPress, logger("canvas"));
    window.dispatchPress(table, Button::Left, 600, 50);
    window.dispatchMotion(table, 209, 255);  // moving onto the ball does not hand it the drag
    EXPECT_EQ(log, Log{"canvas 600,50"});
}

TEST_F(Dispatch, RightButtonGrabsAndSendsRightMotionOnly) {
    table.attach(ball, ItemInput::RightMotion, logger("right"));
    table.attach(ball, ItemInput::LeftMotion, logger("left"));
    table.attach(ball, ItemInput::LeftPress, logger("press"));
    table.attach(ball, ItemInput::LeftRelease, logger("release"));
    table.attach(CanvasInput::LeftPress, logger("canvas"));
    window.dispatchPress(table, Button::Right, 209, 255);
    window.dispatchMotion(table, 300, 200);
    window.dispatchRelease(table, Button::Right, 300, 200);
    window.dispatchMotion(table, 310, 200);
    EXPECT_EQ(log, Log{"right 300,200"});
}

TEST_F(Dispatch, AttachReplacesAndDetachRemovesByKind) {
    table.attach(ball, ItemInput::LeftPress, logger("first"));
    table.attach(ball, ItemInput::LeftPress, logger("second"));
    table.attach(ball, ItemInput::LeftRelease, logger("release"));
    table.attach(CanvasInput::LeftPress, logger("canvas-first"));
    table.attach(CanvasInput::LeftPress, logger("canvas-second"));
    window.dispatchPress(table, Button::Left, 209, 255);
    window.dispatchRelease(table, Button::Left, 209, 255);
    table.detach(ball, ItemInput::LeftPress);
    table.detach(CanvasInput::LeftPress);
    window.dispatchPress(table, Button::Left, 209, 255);
    window.dispatchRelease(table, Button::Left, 209, 255);
    EXPECT_EQ(log, (Log{"second 209,255", "canvas-second 209,255", "release 209,255",
                        "release 209,255"}));
}

TEST_F(Dispatch, AttachingToAGoneItemDoesNothing) {
    table.remove(ball);
    table.attach(ball, ItemInput::LeftPress, logger("ghost"));
    EXPECT_FALSE(table.handler(ball, ItemInput::LeftPress));
}

TEST_F(Dispatch, WheelGoesToTheCanvasUnderThePointer) {
    table.attach(CanvasInput::Wheel, logger("table"));
    panel.attach(CanvasInput::Wheel, logger("panel"));
    window.post(canvas::InputEvent::wheel(120, 300, 300));  // window coordinates: table view
    window.post(canvas::InputEvent::wheel(-120, 300, 30));  // panel
    window.refresh();
    window.dispatchWheel(table, -120);
    EXPECT_EQ(log, (Log{"table 120", "panel -120", "table -120"}));
}

TEST_F(Dispatch, WindowCoordinatesBecomeCoordinatesOfTheCanvasUnderThePress) {
    table.attach(CanvasInput::LeftPress, logger("table"));
    panel.attach(CanvasInput::LeftPress, logger("panel"));
    window.post(canvas::InputEvent::press(Button::Left, 256, 45));
    window.post(canvas::InputEvent::release(Button::Left, 256, 45));
    window.post(canvas::InputEvent::press(Button::Left, 256, 125));
    window.post(canvas::InputEvent::release(Button::Left, 256, 125));
    window.post(canvas::InputEvent::press(Button::Left, 800, 125));  // outside every canvas
    window.refresh();
    EXPECT_EQ(log, (Log{"panel 256,45", "table 256,45"}));
}

TEST_F(Dispatch, HandlerThatDeletesItsOwnItemAndMakesANewOne) {
    Handle current = ball;
    Handle replacement = 0;
    table.attach(ball, ItemInput::LeftPress, [&](const Event&) {
        table.remove(current);
        replacement = table.createPicture(300, 300, canvas_test::discImage(18, Colour::white()));
        table.attach(replacement, ItemInput::LeftRelease, logger("new-release"));
        current = replacement;
        log.push_back("press");
    });
    table.attach(ball, ItemInput::LeftMotion, logger("old-motion"));
    table.attach(CanvasInput::LeftPress, logger("canvas"));
    window.dispatchPress(table, Button::Left, 209, 255);
    window.dispatchMotion(table, 250, 250);
    window.dispatchRelease(table, Button::Left, 300, 300);
    // The canvas still hears the press; the gone item's drag goes nowhere, and the
    // new item, not pressed, gets no release.
    EXPECT_EQ(log, (Log{"press", "canvas 209,255"}));
    EXPECT_FALSE(table.exists(ball));
    EXPECT_EQ(table.itemCount(), 1u);
}

TEST_F(Dispatch, GrabbedItemDeletedMidDragGetsNothingMore) {
    table.attach(ball, ItemInput::LeftMotion, [&](const Event& e) {
        log.push_back("motion " + std::to_string(static_cast<int>(e.x)));
        if (e.x > 250) table.remove(ball);
    });
    table.attach(ball, ItemInput::LeftRelease, logger("release"));
    window.dispatchPress(table, Button::Left, 209, 255);
    window.dispatchMotion(table, 240, 255);
    window.dispatchMotion(table, 260, 255);
    window.dispatchMotion(table, 280, 255);
    window.dispatchRelease(table, Button::Left, 280, 255);
    EXPECT_EQ(log, (Log{"motion 240", "motion 260"}));
}

TEST_F(Dispatch, ItemHandlerMayDetachTheCanvasHandlerBeforeItRuns) {
    table.attach(ball, ItemInput::LeftPress, [&](const Event&) {
        log.push_back("item");
        table.detach(CanvasInput::LeftPress);
    });
    table.attach(CanvasInput::LeftPress, logger("canvas"));
    window.dispatchPress(table, Button::Left, 209, 255);
    EXPECT_EQ(log, Log{"item"});
}

TEST_F(Dispatch, HandlerMayReplaceItsOwnHandlerWhileRunning) {
    // The running handler is a copy, so replacing it cannot destroy the code being run.
    table.attach(ball, ItemInput::LeftPress, [&, text = std::string("first")](const Event&) {
        table.attach(ball, ItemInput::LeftPress, logger("second"));
        log.push_back(text);  // reads the capture after its slot was overwritten
    });
    window.dispatchPress(table, Button::Left, 209, 255);
    window.dispatchRelease(table, Button::Left, 209, 255);
    window.dispatchPress(table, Button::Left, 209, 255);
    EXPECT_EQ(log, (Log{"first", "second 209,255"}));
}

TEST_F(Dispatch, KeysReachTheirHandlerWithShiftAndCtrl) {
    std::vector<std::string> keys;
    const auto note = [&keys](const std::string& name) {
        return [&keys, name](const canvas::KeyEvent& k) {
            keys.push_back(name + ":" + k.key + (k.shift ? "+shift" : "") +
                           (k.ctrl ? "+ctrl" : ""));
        };
    };
    window.bindKey("r", note("replay"));
    window.bindKey("plus", note("zoom"));
    window.dispatchKey("r");
    window.dispatchKey("r", true);
    window.dispatchKey("plus", false, true);
    window.dispatchKey("x");  // nothing bound, nothing catches all: nowhere
    window.bindKey(canvas::kAnyKey, note("any"));
    window.dispatchKey("x");
    window.dispatchKey("r");
    window.bindKey("r", {});  // unbound: now the catch-all takes it
    window.dispatchKey("r");
    EXPECT_EQ(keys, (std::vector<std::string>{"replay:r", "replay:r+shift", "zoom:plus+ctrl",
                                              "any:x", "replay:r", "any:r"}));
}

TEST_F(Dispatch, KeyHandlerMayRebindItsOwnKey) {
    int runs = 0;
    window.bindKey("t", [&](const canvas::KeyEvent&) {
        ++runs;
        window.bindKey("t", {});
    });
    window.post(canvas::InputEvent::keyPress("t"));
    window.post(canvas::InputEvent::keyPress("t"));
    window.refresh();
    EXPECT_EQ(runs, 1);
}

TEST_F(Dispatch, HoveringGoesToTheCanvasUnderThePointerAndTellsTheOneItLeaves) {
    table.attach(CanvasInput::Motion, logger("table"));
    table.attach(CanvasInput::Leave, [this](const Event&) { log.push_back("table left"); });
    panel.attach(CanvasInput::Motion, logger("panel"));
    panel.attach(CanvasInput::Leave, [this](const Event&) { log.push_back("panel left"); });
    window.dispatch(canvas::InputEvent::motion(100, 40));   // window coordinates: the panel
    window.dispatch(canvas::InputEvent::motion(100, 120));  // the table, at (100, 40) on it
    window.dispatchMotion(table, 150, 50);
    // With a button held the motion belongs to the press, not to hovering.
    window.dispatchPress(table, Button::Left, 150, 50);
    window.dispatchMotion(table, 160, 60);
    window.dispatchRelease(table, Button::Left, 160, 60);
    window.dispatch(canvas::InputEvent::leave());  // out of the window
    window.dispatch(canvas::InputEvent::leave());  // told twice: heard once
    EXPECT_EQ(log,
              (Log{"panel 100,40", "panel left", "table 100,40", "table 150,50", "table left"}));
}

TEST_F(Dispatch, AHiddenCanvasLetsThePointerThroughToTheOneBelow) {
    canvas::Canvas& overlay = window.addCanvas(100, 150, 200, 100, Colour::black());
    overlay.attach(CanvasInput::LeftPress, logger("overlay"));
    table.attach(CanvasInput::LeftPress, logger("table"));
    window.dispatch(canvas::InputEvent::press(Button::Left, 120, 160));
    window.dispatch(canvas::InputEvent::release(Button::Left, 120, 160));
    EXPECT_TRUE(window.shown(overlay));
    window.setShown(overlay, false);
    EXPECT_FALSE(window.shown(overlay));
    EXPECT_EQ(window.canvasAt(120, 160), &table);
    window.dispatch(canvas::InputEvent::press(Button::Left, 120, 160));
    window.dispatch(canvas::InputEvent::release(Button::Left, 120, 160));
    EXPECT_EQ(log, (Log{"overlay 20,10", "table 120,80"}));
    canvas::Canvas stranger(10, 10, Colour::blue());
    EXPECT_THROW(window.setShown(stranger, false), std::invalid_argument);
}

TEST_F(Dispatch, ACanvasThatTakesNoPointerLetsPressHoverAndWheelThrough) {
    canvas::Canvas& label = window.addCanvas(600, 0, 166, 80, Colour(0, 0, 0, 0));
    const Handle text = label.createText(80, 15, "label");
    label.attach(text, ItemInput::LeftPress, logger("text"));
    label.attach(CanvasInput::LeftPress, logger("label"));
    label.attach(CanvasInput::Wheel, logger("label wheel"));
    panel.attach(CanvasInput::LeftPress, logger("panel"));
    panel.attach(CanvasInput::Motion, logger("panel hover"));
    panel.attach(CanvasInput::Wheel, logger("panel wheel"));
    EXPECT_TRUE(window.takesPointer(label));
    window.setTakesPointer(label, false);
    EXPECT_FALSE(window.takesPointer(label));
    EXPECT_TRUE(window.shown(label));
    EXPECT_EQ(window.canvasAt(680, 15), &panel);
    window.dispatch(canvas::InputEvent::press(Button::Left, 680, 15));
    window.dispatch(canvas::InputEvent::release(Button::Left, 680, 15));
    window.dispatch(canvas::InputEvent::motion(690, 20));
    window.dispatch(canvas::InputEvent::wheel(120, 690, 20));
    window.setTakesPointer(label, true);  // and back: it is on top again
    window.dispatch(canvas::InputEvent::press(Button::Left, 680, 15));
    window.dispatch(canvas::InputEvent::release(Button::Left, 680, 15));
    EXPECT_EQ(log, (Log{"panel 680,15", "panel hover 690,20", "panel wheel 120", "text 80,15",
                        "label 80,15"}));
    canvas::Canvas stranger(10, 10, Colour::blue());
    EXPECT_THROW(window.setTakesPointer(stranger, false), std::invalid_argument);
}

TEST_F(Dispatch, ACaughtPressReachesNoItemAndItsMotionAndReleaseGoNowhere) {
    table.attach(ball, ItemInput::LeftPress, logger("press"));
    table.attach(ball, ItemInput::LeftMotion, logger("motion"));
    table.attach(ball, ItemInput::LeftRelease, logger("release"));
    table.attach(ball, ItemInput::RightMotion, logger("right motion"));
    table.attach(CanvasInput::LeftPress, logger("table"));
    table.attach(CanvasInput::Motion, logger("hover"));
    window.setPressCatcher([this](double x, double y) {
        // Where it was pressed, in the window: the table view lies 80 below the panel.
        log.push_back("caught " + std::to_string(static_cast<int>(x)) + "," +
                      std::to_string(static_cast<int>(y)));
        window.setPressCatcher({});  // one click closes the overlay
    });
    window.dispatchPress(table, Button::Left, 209, 255);
    EXPECT_TRUE(window.anyButtonHeld());
    window.dispatchMotion(table, 250, 300);  // held: not hovering either
    window.dispatchRelease(table, Button::Left, 250, 300);
    EXPECT_FALSE(window.anyButtonHeld());
    window.dispatchPress(table, Button::Left, 209, 255);  // caught no more
    window.dispatchRelease(table, Button::Left, 209, 255);
    window.setPressCatcher([this](double, double) { log.push_back("caught right"); });
    window.dispatchPress(table, Button::Right, 209, 255);
    window.dispatchMotion(table, 220, 260);
    window.dispatchRelease(table, Button::Right, 220, 260);
    EXPECT_EQ(log, (Log{"caught 209,335", "press 209,255", "table 209,255", "release 209,255",
                        "caught right"}));
}

TEST_F(Dispatch, AfterHandlingRunsAfterEachEventAlsoNestedOnes) {
    window.setAfterHandling([this] { log.push_back("after"); });
    table.attach(ball, ItemInput::LeftPress, [this](const Event&) {
        log.push_back("press");
        window.refresh();  // handles the queued key inside this handler
    });
    window.bindKey("t", [this](const canvas::KeyEvent&) { log.push_back("key"); });
    window.post(canvas::InputEvent::keyPress("t"));
    window.dispatchPress(table, Button::Left, 209, 255);
    window.dispatchRelease(table, Button::Left, 209, 255);
    window.dispatch(canvas::InputEvent::leave());
    EXPECT_EQ(log, (Log{"press", "key", "after", "after", "after", "after"}));
    log.clear();
    window.setAfterHandling({});
    window.dispatchKey("t");
    EXPECT_EQ(log, (Log{"key"}));
}

}  // namespace
