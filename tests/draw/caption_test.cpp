// The drill's picture (draw drill) keeps its texts apart: the outcome and the pattern on the
// caption's first row, the details and the stroke on its second, for every drill of the library.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "canvas/sdl_text.h"
#include "drill_sheet.h"
#include "oefeningen.h"

namespace {

struct Vak {
    std::string tekst;
    double links, boven, rechts, onder;
};

// The shown texts of a canvas, each as wide as it is drawn and an em high.
std::vector<Vak> vakken(const canvas::Canvas& c) {
    static canvas::sdl::TextPainter letters(nullptr);
    std::vector<Vak> v;
    for (const canvas::Item& item : c.items()) {
        const auto* t = std::get_if<canvas::Text>(&item.shape);
        if (!t || t->text.empty()) continue;
        const auto maat = letters.measure(t->text, t->style.font);
        EXPECT_TRUE(maat) << "no font for " << t->text;
        if (!maat) continue;
        double links = t->x - maat->width / 2;
        if (t->style.anchor == canvas::Anchor::West) links = t->x;
        if (t->style.anchor == canvas::Anchor::East) links = t->x - maat->width;
        v.push_back({t->text, links, t->y - maat->height / 2, links + maat->width,
                     t->y + maat->height / 2});
    }
    return v;
}

TEST(DrillPicture, NoTwoTextsOfItsCaptionOverlap) {
    const training::Bibliotheek library = training::laadBibliotheek(BILJART_DRILLS_SOURCE);
    for (const training::Oefening& drill : library.oefeningen) {
        const training::Familie* family = nullptr;
        for (const training::Familie& f : library.families) {
            if (f.id == drill.familie) family = &f;
        }
        ASSERT_NE(family, nullptr) << drill.id;
        const auto window = cli::draw::drillPicture(*family, drill);
        for (const canvas::Window::Placement& p : window->canvases()) {
            const std::vector<Vak> v = vakken(*p.canvas);
            for (std::size_t i = 0; i < v.size(); ++i) {
                for (std::size_t j = i + 1; j < v.size(); ++j) {
                    const bool snijden = v[i].links < v[j].rechts && v[j].links < v[i].rechts &&
                                         v[i].boven < v[j].onder && v[j].boven < v[i].onder;
                    EXPECT_FALSE(snijden)
                        << drill.id << ": \"" << v[i].tekst << "\" / \"" << v[j].tekst << "\"";
                }
            }
        }
    }
}

}  // namespace
