// The SDL side of the window: opening it headless, and SDL input reaching the handlers.
#include "canvas/sdl_backend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "canvas/sdl_input.h"
#include "headless.h"
#include "window_fixture.h"

namespace {

using canvas::CanvasInput;
using canvas::InputEvent;
using canvas::sdl::InputTranslator;
using Log = std::vector<std::string>;

SDL_Event mouseButton(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event mouseMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

SDL_Event wheel(int y, Uint32 direction = SDL_MOUSEWHEEL_NORMAL) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = y;
    e.wheel.direction = direction;
    return e;
}

struct WheelCase {
    const char* name;
    SDL_Event event;
    std::vector<int> deltas;
};

class WheelTranslation : public testing::TestWithParam<WheelCase> {};

TEST_P(WheelTranslation, GivesOneEventOf120PerNotchAtThePointer) {
    InputTranslator translator;
    std::vector<InputEvent> out;
    translator.translate(mouseMotion(300, 200), out);
    out.clear();
    translator.translate(GetParam().event, out);
    std::vector<int> deltas;
    for (const auto& e : out) {
        EXPECT_EQ(e.type, InputEvent::Type::Wheel);
        EXPECT_EQ(e.x, 300);
        EXPECT_EQ(e.y, 200);
        deltas.push_back(e.delta);
    }
    EXPECT_EQ(deltas, GetParam().deltas);
}

INSTANTIATE_TEST_SUITE_P(
    Notches, WheelTranslation,
    testing::Values(WheelCase{"away", wheel(1), {120}}, WheelCase{"towards", wheel(-1), {-120}},
                    WheelCase{"three_away", wheel(3), {120, 120, 120}},
                    WheelCase{"flipped_away", wheel(1, SDL_MOUSEWHEEL_FLIPPED), {-120}},
                    WheelCase{"sideways_only", wheel(0), {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Translation, ButtonsMotionAndClose) {
    InputTranslator translator;
    std::vector<InputEvent> out;
    translator.translate(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 90), out);
    translator.translate(mouseMotion(20, 95), out);
    translator.translate(mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 20, 95), out);
    translator.translate(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 20, 95), out);
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    translator.translate(close, out);
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[0].type, InputEvent::Type::Press);
    EXPECT_EQ(out[0].button, canvas::Button::Right);
    EXPECT_EQ(out[0].x, 10);
    EXPECT_EQ(out[0].y, 90);
    EXPECT_EQ(out[1].type, InputEvent::Type::Motion);
    EXPECT_EQ(out[2].type, InputEvent::Type::Release);
    EXPECT_EQ(out[3].type, InputEvent::Type::Close);
}

SDL_Event keyDown(SDL_Keycode code, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = code;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat;
    return e;
}

struct KeyCase {
    const char* name;
    SDL_Event event;
    const char* key;  // nullptr: no event
    bool shift;
    bool ctrl;
};

class KeyTranslation : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyTranslation, NamesTheKeyWithItsModifiers) {
    InputTranslator translator;
    std::vector<InputEvent> out;
    translator.translate(GetParam().event, out);
    if (!GetParam().key) {
        EXPECT_TRUE(out.empty());
        return;
    }
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, InputEvent::Type::Key);
    EXPECT_EQ(out[0].key.key, GetParam().key);
    EXPECT_EQ(out[0].key.shift, GetParam().shift);
    EXPECT_EQ(out[0].key.ctrl, GetParam().ctrl);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyTranslation,
    testing::Values(
        KeyCase{"letter", keyDown(SDLK_t), "t", false, false},
        KeyCase{"shifted_letter", keyDown(SDLK_r, KMOD_LSHIFT), "r", true, false},
        KeyCase{"function_key", keyDown(SDLK_F1), "F1", false, false},
        KeyCase{"ctrl_plus", keyDown(SDLK_PLUS, KMOD_RCTRL), "plus", false, true},
        KeyCase{"ctrl_equals_is_plus", keyDown(SDLK_EQUALS, KMOD_LCTRL), "plus", false, true},
        KeyCase{"keypad_plus", keyDown(SDLK_KP_PLUS, KMOD_LCTRL), "plus", false, true},
        KeyCase{"keypad_minus", keyDown(SDLK_KP_MINUS), "minus", false, false},
        KeyCase{"question_mark", keyDown(SDLK_SLASH, KMOD_LSHIFT), "question", true, false},
        KeyCase{"plain_slash", keyDown(SDLK_SLASH), "other", false, false},
        KeyCase{"backspace", keyDown(SDLK_BACKSPACE), "backspace", false, false},
        KeyCase{"arrow_left", keyDown(SDLK_LEFT), "left", false, false},
        KeyCase{"arrow_right", keyDown(SDLK_RIGHT, KMOD_LSHIFT), "right", true, false},
        KeyCase{"arrow_up", keyDown(SDLK_UP), "up", false, false},
        KeyCase{"arrow_down", keyDown(SDLK_DOWN), "down", false, false},
        KeyCase{"tab_is_other", keyDown(SDLK_TAB), "other", false, false},
        KeyCase{"held_key_repeats_nothing", keyDown(SDLK_r, KMOD_NONE, 1), nullptr, false, false},
        KeyCase{"shift_alone_is_no_key", keyDown(SDLK_LSHIFT, KMOD_LSHIFT), nullptr, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Translation, PointerLeavingTheWindow) {
    InputTranslator translator;
    std::vector<InputEvent> out;
    SDL_Event leave{};
    leave.type = SDL_WINDOWEVENT;
    leave.window.event = SDL_WINDOWEVENT_LEAVE;
    translator.translate(leave, out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, InputEvent::Type::Leave);
}

class SdlWindow : public canvas_test::GameLayout, public testing::Test {};

TEST_F(SdlWindow, OpensAFixedSizeTitledWindow) {
    window.setTitle("created by Tobrenzel");
    canvas::SdlBackend screen(window);
    EXPECT_EQ(window.backend(), &screen);
    window.refresh();  // draws and takes the title over
    SDL_Window* shown = nullptr;
    for (Uint32 id = 1; id < 16 && !shown; ++id) shown = SDL_GetWindowFromID(id);
    ASSERT_NE(shown, nullptr);
    int w = 0, h = 0;
    SDL_GetWindowSize(shown, &w, &h);
    EXPECT_EQ(w, 766);
    EXPECT_EQ(h, 501);
    EXPECT_EQ(SDL_GetWindowFlags(shown) & SDL_WINDOW_RESIZABLE, 0u);
    EXPECT_STREQ(SDL_GetWindowTitle(shown), "created by Tobrenzel");
}

TEST_F(SdlWindow, DetachesItselfWhenItGoes) {
    { canvas::SdlBackend screen(window); }
    EXPECT_EQ(window.backend(), nullptr);
    window.refresh();  // still works without a backend
}

TEST_F(SdlWindow, SdlInputReachesHandlersInCanvasCoordinates) {
    canvas::SdlBackend screen(window);
    table.attach(CanvasInput::LeftPress, logger("table"));
    table.attach(CanvasInput::Wheel, logger("wheel"));
    panel.attach(CanvasInput::LeftPress, logger("panel"));
    for (SDL_Event e : {mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 256, 125),
                        mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 256, 125),
                        mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 256, 45),
                        mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 256, 45),
                        mouseMotion(300, 300), wheel(-1)}) {
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    window.refresh();
    EXPECT_EQ(log, (Log{"table 256,45", "panel 256,45", "wheel -120"}));
}

TEST_F(SdlWindow, QuitEndsTheLoop) {
    canvas::SdlBackend screen(window);
    int ticks = 0;
    window.after(0, [&] {
        ++ticks;
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    });
    window.run();
    EXPECT_TRUE(window.closed());
    EXPECT_EQ(ticks, 1);
}

TEST_F(SdlWindow, ZoomSizesTheWindowScalesTheSceneAndMapsThePointerBack) {
    canvas::SdlBackend screen(window);
    window.refresh();
    SDL_Window* shown = nullptr;
    for (Uint32 id = 1; id < 16 && !shown; ++id) shown = SDL_GetWindowFromID(id);
    ASSERT_NE(shown, nullptr);
    SDL_Rect area;
    ASSERT_EQ(SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(shown), &area), 0);
    ASSERT_TRUE(screen.usableArea().has_value());
    EXPECT_EQ(screen.usableArea()->width, area.w);
    EXPECT_EQ(screen.usableArea()->height, area.h);
    EXPECT_TRUE(window.fitsOnScreen(1));
    EXPECT_FALSE(window.fitsOnScreen(100));

    window.setZoom(1.2);
    window.refresh();
    int w = 0, h = 0;
    SDL_GetWindowSize(shown, &w, &h);
    EXPECT_EQ(w, 919);  // 766 * 1.2, rounded
    EXPECT_EQ(h, 601);
    int minW = 0, minH = 0, maxW = 0, maxH = 0;
    SDL_GetWindowMinimumSize(shown, &minW, &minH);
    SDL_GetWindowMaximumSize(shown, &maxW, &maxH);
    EXPECT_EQ(minW, 919);  // still not resizable by dragging
    EXPECT_EQ(maxW, 919);
    EXPECT_EQ(minH, 601);
    EXPECT_EQ(maxH, 601);
    EXPECT_EQ(SDL_GetWindowFlags(shown) & SDL_WINDOW_RESIZABLE, 0u);

    // A press on the screen at 1.2 times a panel point reaches the panel at that point.
    std::vector<canvas::Event> presses;
    panel.attach(CanvasInput::LeftPress, [&](const canvas::Event& e) { presses.push_back(e); });
    SDL_Event press = mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 272, 48);
    press.button.windowID = SDL_GetWindowID(shown);
    ASSERT_EQ(SDL_PushEvent(&press), 1) << SDL_GetError();
    window.refresh();
    ASSERT_EQ(presses.size(), 1u);
    EXPECT_NEAR(presses[0].x, 227, 1);
    EXPECT_NEAR(presses[0].y, 40, 1);

    window.setZoom(1);  // and back, bounds first the other way round
    window.refresh();
    SDL_GetWindowSize(shown, &w, &h);
    EXPECT_EQ(w, 766);
    EXPECT_EQ(h, 501);
}

// The zoomed window shows the scene as drawn at its own size, scaled as one picture: a thin
// line stays unbroken at 1.5 times (scaling each primitive on its own leaves gaps in it).
TEST_F(SdlWindow, ZoomScalesTheWholeSceneSoThinLinesStayWhole) {
    canvas::SdlBackend screen(window);
    table.createLine(100, 200, 600, 240, {.colour = canvas::Colour::black(), .width = 1});
    window.setZoom(1.5);
    window.refresh();
    SDL_Window* shown = nullptr;
    for (Uint32 id = 1; id < 16 && !shown; ++id) shown = SDL_GetWindowFromID(id);
    ASSERT_NE(shown, nullptr);
    SDL_Renderer* renderer = SDL_GetRenderer(shown);
    ASSERT_NE(renderer, nullptr);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    ASSERT_EQ(w, 1149);
    std::vector<Uint32> pixels(static_cast<std::size_t>(w) * h);
    ASSERT_EQ(
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4), 0)
        << SDL_GetError();
    // Every screen column the line crosses holds a dark pixel near it.
    int gaps = 0;
    for (int x = 160; x < 890; ++x) {
        const double tableX = x / 1.5;
        const double y = 1.5 * (80 + 200 + 40 * (tableX - 100) / 500);
        bool dark = false;
        for (int dy = -2; dy <= 2; ++dy) {
            const Uint32 p = pixels[static_cast<std::size_t>(std::lround(y) + dy) * w + x];
            dark =
                dark || (((p >> 16) & 0xff) < 100 && ((p >> 8) & 0xff) < 100 && (p & 0xff) < 160);
        }
        gaps += !dark;
    }
    EXPECT_EQ(gaps, 0);
}

}  // namespace
