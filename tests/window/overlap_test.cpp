// Every text the window shows stays readable: in the states where the most labels are out at
// once (the units and the tracks after a shot, the balls read in diamonds, a drill with its
// tally, a match with its question), no two texts' boxes intersect.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "canvas/sdl_text.h"
#include "training.h"
#include "training_fixture.h"
#include "volledig_scherm.h"

namespace {

// A text's box in window px: as wide as it is drawn, an em high.
struct Vak {
    std::string tekst;
    double links, boven, rechts, onder;
    bool binnen;  // inside its canvas: nothing of it cut off
};

bool snijden(const Vak& a, const Vak& b) {
    return a.links < b.rechts && b.links < a.rechts && a.boven < b.onder && b.boven < a.onder;
}

// Whether a canvas shown later hides the window point under an opaque ground.
bool bedekt(const canvas::Window& w, std::size_t plaats, double x, double y) {
    const auto& c = w.canvases();
    for (std::size_t i = plaats + 1; i < c.size(); ++i) {
        const canvas::Window::Placement& p = c[i];
        if (!p.shown) continue;
        const double cx = x - p.x, cy = y - p.y;
        if (cx < 0 || cy < 0 || cx >= p.canvas->width() || cy >= p.canvas->height()) continue;
        if (p.canvas->background().a == 255) return true;
        // Or a filled ground of its own: a board laid over the counters.
        for (const canvas::Item& item : p.canvas->items()) {
            const auto* r = std::get_if<canvas::Rectangle>(&item.shape);
            if (r && r->style.fill && r->style.fill->a == 255 && cx >= r->box.x0 &&
                cx <= r->box.x1 && cy >= r->box.y0 && cy <= r->box.y1)
                return true;
        }
    }
    return false;
}

// Every shown text of the window that no opaque canvas covers, measured in the font it is drawn
// with.
std::vector<Vak> vakken(const canvas::Window& w) {
    static canvas::sdl::TextPainter letters(nullptr);
    std::vector<Vak> v;
    const auto& c = w.canvases();
    for (std::size_t i = 0; i < c.size(); ++i) {
        const canvas::Window::Placement& p = c[i];
        if (!p.shown) continue;
        for (const canvas::Item& item : p.canvas->items()) {
            const auto* t = std::get_if<canvas::Text>(&item.shape);
            if (!t || t->text.empty()) continue;
            const std::optional<canvas::TextSize> gemeten = letters.measure(t->text, t->style.font);
            EXPECT_TRUE(gemeten) << "no font for " << t->text;
            if (!gemeten) continue;
            const canvas::TextSize maat = *gemeten;
            double links = p.x + t->x - maat.width / 2;
            if (t->style.anchor == canvas::Anchor::West) links += maat.width / 2;
            if (t->style.anchor == canvas::Anchor::East) links -= maat.width / 2;
            const double boven = p.y + t->y - maat.height / 2;
            if (bedekt(w, i, links + maat.width / 2, boven + maat.height / 2)) continue;
            const bool binnen = links >= p.x && links + maat.width <= p.x + p.canvas->width() &&
                                boven >= p.y && boven + maat.height <= p.y + p.canvas->height();
            v.push_back({t->text, links, boven, links + maat.width, boven + maat.height, binnen});
        }
    }
    return v;
}

std::string beschrijf(const Vak& v) {
    const auto px = [](double d) { return std::to_string(static_cast<int>(d)); };
    return "\"" + v.tekst + "\" (" + px(v.links) + "," + px(v.boven) + " to " + px(v.rechts) + "," +
           px(v.onder) + ")";
}

// The pairs of texts that overlap, and the texts cut off at their canvas's edge.
std::vector<std::string> overlappingen(const canvas::Window& w) {
    const std::vector<Vak> v = vakken(w);
    std::vector<std::string> paren;
    for (const Vak& a : v) {
        if (!a.binnen) paren.push_back("cut off: \"" + a.tekst + "\"");
    }
    for (std::size_t i = 0; i < v.size(); ++i) {
        for (std::size_t j = i + 1; j < v.size(); ++j) {
            if (snijden(v[i], v[j])) paren.push_back(beschrijf(v[i]) + " / " + beschrijf(v[j]));
        }
    }
    return paren;
}

class Overlap : public TrainingTest {
protected:
    AlleDelen delen{s, spel};
    Overlap() {
        std::ostringstream fouten;
        laadOefeningen(delen.sessie, BILJART_DRILLS_SOURCE, fouten);
    }
    void rolUit() {
        speelUit();
        s.advance(200);
    }
};

TEST_F(Overlap, TheUnitsAndTheTracksAfterAShot) {
    s.dispatchKey("t");
    s.dispatchKey("d");
    s.dispatchKey("m");
    tipKlik();
    rolUit();
    EXPECT_EQ(overlappingen(s), std::vector<std::string>{});
}

// The longest stroke the line shows: a thin cut, a tip far off the centre, the margin's rows and
// a drill's name beside it; the pattern of the shot under it.
TEST_F(Overlap, TheLongestStrokeLineIsNeverCutOff) {
    s.dispatchKey("o");
    s.dispatchKey("d");
    for (const bool drill : {false, true}) {
        for (const bool marge : {false, true}) {
            if (drill) {
                ASSERT_TRUE(delen.sessie.kies(3));
            }
            if (marge != delen.marges.aan) s.dispatchKey("m");
            s.richten.aanwijzen({75, 25});
            const Paar c = halfwitMidden();
            s.dispatchMotion(paneel, c.x + 25, c.y + 8);
            std::string regel;
            for (const std::string& r : delen.diamant.regel.regels()) regel += r;
            // The hit always; the tip under the pointer where the line has two rows (with a drill
            // and the margin beside it, one row keeps the hit first).
            EXPECT_NE(regel.find(" bal rechts"), std::string::npos) << regel;
            if (!(drill && marge)) {
                EXPECT_NE(regel.find("4 uur"), std::string::npos) << regel;
            }
            EXPECT_EQ(overlappingen(s), std::vector<std::string>{}) << drill << marge;
            tipKlik(25, 8);
            rolUit();
            EXPECT_EQ(overlappingen(s), std::vector<std::string>{}) << drill << marge;
        }
    }
}

TEST_F(Overlap, TheBallsReadInDiamonds) {
    s.dispatchKey("d", true);
    s.dispatchKey("t");
    tipKlik(20, 0);
    rolUit();
    EXPECT_EQ(overlappingen(s), std::vector<std::string>{});
}

TEST_F(Overlap, EveryDrillWithItsTallyAndTheUnits) {
    s.dispatchKey("o");
    s.dispatchKey("d", true);
    s.dispatchKey("t");
    s.dispatchKey("m");
    for (std::size_t i = 0; i < delen.sessie.bibliotheek().oefeningen.size(); ++i) {
        ASSERT_TRUE(delen.sessie.kies(i));
        s.advance(20);
        EXPECT_EQ(overlappingen(s), std::vector<std::string>{}) << "drill " << i;
    }
}

TEST_F(Overlap, AMatchWithTheRealisticStrokeAndTheQuestionToLeave) {
    s.dispatchKey("o");
    s.dispatchKey("e");
    s.dispatchKey("d");
    s.dispatchKey("w");
    s.dispatchKey("return");
    ASSERT_TRUE(delen.sessie.wedstrijd());
    s.dispatchKey("escape");
    EXPECT_EQ(overlappingen(s), std::vector<std::string>{});
}

// The history's note on the rail (here: no history, a file where its folder should be) beside
// the real table's line and the balls read in diamonds, then a match's line.
TEST_F(Overlap, TheHistorysNoteOnTheRealTableAndInAMatch) {
    const std::filesystem::path map =
        std::filesystem::temp_directory_path() / ("overlap-" + std::to_string(::getpid()));
    std::filesystem::create_directories(map);
    std::ofstream(map / "bestand") << "a file where the folder should be";
    s.dispatchKey("F3");
    s.dispatchKey("d", true);
    std::ostringstream fouten;
    delen.opnemer.open(map / "bestand" / "g.sqlite3", fouten);
    ASSERT_TRUE(s.shown(delen.melding.strook));
    EXPECT_EQ(overlappingen(s), std::vector<std::string>{});
    s.dispatchKey("w");
    s.dispatchKey("return");
    ASSERT_TRUE(delen.sessie.wedstrijd());
    EXPECT_EQ(overlappingen(s), std::vector<std::string>{});
    std::filesystem::remove_all(map);
}

}  // namespace
