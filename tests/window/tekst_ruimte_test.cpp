// Every text of the window stays in its place in every language, at 1x: the pixels it colours,
// drawn with its font, lie inside its canvas, clear of the other texts there, and either wholly
// under a canvas laid over it or wholly clear of it. At 1.5x and 2x the window is the 1x
// picture scaled as one (the SDL backend), so what fits at 1x fits there too.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "canvas/clock.h"
#include "canvas/sdl_text.h"
#include "taal.h"
#include "training.h"
#include "volledig_scherm.h"

namespace {

// The language set before the window and its parts are made, as the game does at its start.
struct Taalkeuze {
    explicit Taalkeuze(const char* taal) { taal::begin({BILJART_LOCALE_BUILT}, taal); }
    ~Taalkeuze() { taal::zet(taal::kBron); }
};

bool overlapt(const canvas::Box& a, const canvas::Box& b) {
    return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}
bool binnen(const canvas::Box& a, const canvas::Box& b) {
    return a.x0 >= b.x0 && a.x1 <= b.x1 && a.y0 >= b.y0 && a.y1 <= b.y1;
}
canvas::Box verschoven(canvas::Box b, double dx, double dy) {
    return {b.x0 + dx, b.y0 + dy, b.x1 + dx, b.y1 + dy};
}

class TekstRuimte : public ::testing::TestWithParam<const char*> {
protected:
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "offscreen", 1); }

    Taalkeuze taal{GetParam()};
    VolledigScherm scherm{std::make_shared<canvas::ManualClock>()};
    BiljartScherm& s = scherm.s;
    std::ostringstream fouten;

    TekstRuimte() { laadOefeningen(scherm.delen.sessie, BILJART_DRILLS_SOURCE, fouten); }

    // The centre of the cue-ball picture pressed, and the shot played out.
    void speel() {
        const auto c = s.boventafel_canvas.coords(s.paneel.halfwit);
        s.dispatchPress(s.boventafel_canvas, canvas::Button::Left, c[0], c[1]);
        s.dispatchRelease(s.boventafel_canvas, canvas::Button::Left, c[0], c[1]);
        while (s.spel.rolt()) s.advance(20);
    }

    // The window boxes where a canvas hides what lies under it.
    static std::vector<canvas::Box> dekking(const canvas::Window::Placement& p) {
        const double x = p.x, y = p.y;
        if (p.canvas->background().a == 255) {
            return {{x, y, x + p.canvas->width(), y + p.canvas->height()}};
        }
        std::vector<canvas::Box> vakken;
        for (const canvas::Item& item : p.canvas->items()) {
            const auto* r = std::get_if<canvas::Rectangle>(&item.shape);
            if (r && r->style.fill && r->style.fill->a == 255) {
                vakken.push_back(verschoven(r->box, x, y));
            }
        }
        return vakken;
    }

    // Every text of the shown canvases that does not stay in its place, with the reason.
    std::vector<std::string> uitLijn() const {
        struct Geplaatst {
            std::string tekst;
            canvas::Box vak;  // window px
            std::size_t canvas;
        };
        std::vector<std::string> fout;
        std::vector<Geplaatst> teksten;
        const auto& canvassen = s.canvases();
        for (std::size_t i = 0; i < canvassen.size(); ++i) {
            const canvas::Window::Placement& p = canvassen[i];
            if (!p.shown) continue;
            const canvas::Box eigen{0, 0, static_cast<double>(p.canvas->width()),
                                    static_cast<double>(p.canvas->height())};
            for (const canvas::Item& item : p.canvas->items()) {
                const auto* t = std::get_if<canvas::Text>(&item.shape);
                if (!t) continue;
                const std::optional<canvas::Box> vak = canvas::sdl::inkBox(*t);
                if (!vak) continue;
                if (!binnen(*vak, eigen)) fout.push_back("past its canvas: \"" + t->text + "\"");
                const canvas::Box hier = verschoven(*vak, p.x, p.y);
                for (const Geplaatst& ander : teksten) {
                    if (ander.canvas == i && overlapt(ander.vak, hier)) {
                        fout.push_back("over \"" + ander.tekst + "\": \"" + t->text + "\"");
                    }
                }
                teksten.push_back({t->text, hier, i});
            }
        }
        // A canvas laid over a text hides it wholly or not at all: where its ground is opaque, or
        // (a see-through one) where it has filled rectangles.
        for (const Geplaatst& t : teksten) {
            for (std::size_t j = t.canvas + 1; j < canvassen.size(); ++j) {
                if (!canvassen[j].shown) continue;
                bool onder = false, heel = false;
                for (const canvas::Box& boven : dekking(canvassen[j])) {
                    onder = onder || overlapt(t.vak, boven);
                    heel = heel || binnen(t.vak, boven);
                }
                if (onder && !heel) fout.push_back("half under a canvas: \"" + t.tekst + "\"");
            }
        }
        return fout;
    }
};

TEST_P(TekstRuimte, TheStrokeLineCountersAndMarginsAfterAShot) {
    s.dispatchKey("d");
    s.dispatchKey("m");
    speel();
    EXPECT_EQ(uitLijn(), std::vector<std::string>{});
}

TEST_P(TekstRuimte, TheHelp) {
    s.dispatchKey("F1");
    EXPECT_EQ(uitLijn(), std::vector<std::string>{});
}

TEST_P(TekstRuimte, TheListOfDrills) {
    ASSERT_EQ(fouten.str(), "");
    s.dispatchKey("F2");
    EXPECT_EQ(uitLijn(), std::vector<std::string>{});
}

TEST_P(TekstRuimte, ADrillInTrainingModeWithTheRealisticStroke) {
    s.dispatchKey("o");
    s.dispatchKey("e");
    s.dispatchKey("d");
    s.dispatchKey("right");
    speel();
    EXPECT_EQ(uitLijn(), std::vector<std::string>{});
}

TEST_P(TekstRuimte, TheMatchFormAndBoard) {
    s.dispatchKey("w");
    EXPECT_EQ(uitLijn(), std::vector<std::string>{});
    s.dispatchKey("return");
    EXPECT_EQ(uitLijn(), std::vector<std::string>{});
}

// The rail's longest lines: an innings limit on the left, the computer at the table on the right.
TEST_P(TekstRuimte, TheRailInAMatchAgainstTheComputerWithALimit) {
    ASSERT_TRUE(scherm.delen.wedstrijd.begin({40, 50}, biljart::Niveau::beginner));
    speel();
    ASSERT_TRUE(scherm.delen.sessie.computerAanStoot()) << "the player's shot scored";
    EXPECT_EQ(uitLijn(), std::vector<std::string>{});  // the computer thinks
    s.advance(Wedstrijdleiding::kDenkMs);
    ASSERT_TRUE(s.spel.rolt());
    EXPECT_EQ(uitLijn(), std::vector<std::string>{});  // the computer's shot rolls
}

TEST_P(TekstRuimte, TheProgressOverlay) {
    s.dispatchKey("g");
    EXPECT_EQ(uitLijn(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Talen, TekstRuimte, ::testing::Values("nl", "en"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
