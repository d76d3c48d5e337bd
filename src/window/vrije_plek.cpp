#include "vrije_plek.h"

#include <algorithm>

#include "canvas/hit_test.h"
#include "canvas/sdl_text.h"

namespace vrijeplek {

namespace {

constexpr double kBreder = 1.2;   // bold digits and fractions against the estimate's average
constexpr double kRuimte = 1;     // px, kept free around each box
constexpr double kRegelEm = 1.2;  // the estimate's line height, in em

}  // namespace

double breedte(const std::string& tekst, const canvas::Font& font) {
    // Measured in the font the text is drawn with; estimated where that font cannot be opened.
    static canvas::sdl::TextPainter letters(nullptr);
    if (const std::optional<canvas::TextSize> maat = letters.measure(tekst, font)) {
        return maat->width;
    }
    return canvas::approximateTextSize(tekst, font).width * kBreder;
}

canvas::Box vak(const canvas::Text& t) {
    const canvas::TextSize maat = canvas::approximateTextSize(t.text, t.style.font);
    const double b = breedte(t.text, t.style.font);
    const double h = maat.height / kRegelEm;
    double links = t.x - b / 2;
    if (t.style.anchor == canvas::Anchor::West) links = t.x;
    if (t.style.anchor == canvas::Anchor::East) links = t.x - b;
    return {links - kRuimte, t.y - h / 2 - kRuimte, links + b + kRuimte, t.y + h / 2 + kRuimte};
}

bool snijden(const canvas::Box& a, const canvas::Box& b) {
    return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

canvas::Text kies(std::span<const canvas::Text> kandidaten, std::vector<canvas::Box>& bezet) {
    const auto vrij = [&bezet](const canvas::Text& t) {
        const canvas::Box v = vak(t);
        return std::none_of(bezet.begin(), bezet.end(),
                            [&v](const canvas::Box& b) { return snijden(v, b); });
    };
    const auto it = std::find_if(kandidaten.begin(), kandidaten.end(), vrij);
    const canvas::Text gekozen = it != kandidaten.end() ? *it : kandidaten.front();
    bezet.push_back(vak(gekozen));
    return gekozen;
}

}  // namespace vrijeplek
