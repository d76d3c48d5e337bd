#include "stootregel.h"

#include "canvas/hit_test.h"
#include "scherm_maten.h"
#include "vrije_plek.h"

namespace {

constexpr double kBreedte = scherm::kBreedte - scherm::kVrijLinks;  // px, the panel's free part
constexpr double kRand = 4;                                         // px, left and right
constexpr double kRij = 11;                                         // px, from row to row
constexpr int kStootRijen = 2;                                      // the pattern keeps the third

// The rows' centres (px), by what else the free part shows. Its margin rows stand at 15 and 37
// (8 pt: 10 to 20 and 32 to 42), a drill's name at 59 (54 to 64); alone, the line stays clear of
// the spots where the panel's own blue is looked for (700, 40; 640, 70; 760, 75).
struct Rijen {
    double stoot;    // the first stroke row; the next one kRij lower
    int stootRijen;  // how many the stroke may take
    double patroon;  // the pattern's row
};
Rijen rijenNaast(Stootregel::Buren b) {
    if (b.marge && b.oefening) return {48, 1, 72};  // between them, and under the drill
    if (b.oefening) return {15, kStootRijen, 37};   // above the drill, where the margin would be
    if (b.marge) return {50, kStootRijen, 72};      // under the margin's rows
    return {45, kStootRijen, 67};
}
// 8 points: the fractions' glyphs (⅛ to ⅞) apart at 1x, where 7 points blurred ¼ and ¾.
const canvas::Font kLetter{"Sans", 8, canvas::Weight::Bold};
const canvas::Colour kStootKleur = canvas::Colour::white();
const canvas::Colour kPatroonKleur{255, 236, 150};
constexpr const char* kScheiding = " · ";

bool pastRij(const std::string& tekst) {
    return vrijeplek::breedte(tekst, kLetter) <= kBreedte - 2 * kRand;
}

// A long text keeps its dots and drops the spaces around them, so that it fits one row; what
// still does not fit is left off from the end, a part at a time (the speed bar shows the
// strength, the cue-ball picture the tip; the hit comes first), never cut off at the edge.
std::string past(const std::string& tekst) {
    if (pastRij(tekst)) return tekst;
    std::vector<std::string> delen;
    std::size_t van = 0;
    for (std::size_t tot; (tot = tekst.find(kScheiding, van)) != std::string::npos;) {
        delen.push_back(tekst.substr(van, tot - van));
        van = tot + std::string(kScheiding).size();
    }
    delen.push_back(tekst.substr(van));
    std::string kort = delen.front();
    for (std::size_t i = 1; i < delen.size() && pastRij(kort + "·" + delen[i]); ++i) {
        kort += "·" + delen[i];
    }
    return kort;
}

}  // namespace

std::vector<std::string> breekAf(const std::string& tekst, const canvas::Font& font,
                                 double breedte) {
    std::vector<std::string> rijen;
    std::string rij;
    std::size_t van = 0;
    while (van <= tekst.size()) {
        std::size_t tot = tekst.find(kScheiding, van);
        if (tot == std::string::npos) tot = tekst.size();
        const std::string deel = tekst.substr(van, tot - van);
        const std::string langer = rij.empty() ? deel : rij + kScheiding + deel;
        if (!rij.empty() && vrijeplek::breedte(langer, font) > breedte) {
            rijen.push_back(rij);
            rij = deel;
        } else {
            rij = langer;
        }
        van = tot + std::string(kScheiding).size();
    }
    if (!rij.empty()) rijen.push_back(rij);
    return rijen;
}

Stootregel::Stootregel(BiljartScherm& scherm)
    : vlak(scherm.addCanvas(scherm::kVrijLinks, 0, static_cast<int>(kBreedte),
                            scherm::kPaneelHoogte, canvas::Colour(0, 0, 0, 0))),
      scherm_(scherm) {
    scherm.setShown(vlak, false);
    scherm.setTakesPointer(vlak, false);
}

void Stootregel::toon(bool aan) { scherm_.setShown(vlak, aan); }

void Stootregel::zet(const std::string& stoot, const std::string& patroon, Buren buren) {
    if (stoot == stoot_ && patroon == patroon_ && buren == buren_ && !items_.empty()) return;
    stoot_ = stoot;
    patroon_ = patroon;
    buren_ = buren;
    for (canvas::Handle h : items_) vlak.remove(h);
    items_.clear();
    const Rijen rijen = rijenNaast(buren);
    if (rijen.stootRijen == 1) {
        regels_ = {past(stoot)};
    } else {
        regels_ = breekAf(stoot, kLetter, kBreedte - 2 * kRand);
        if (regels_.size() > static_cast<std::size_t>(rijen.stootRijen)) {
            regels_.resize(rijen.stootRijen);
        }
    }
    canvas::TextStyle stijl{kLetter, kStootKleur, canvas::Anchor::Centre};
    double y = rijen.stoot;
    for (const std::string& r : regels_) {
        items_.push_back(vlak.createText(kBreedte / 2, y, r, stijl));
        y += kRij;
    }
    if (patroon.empty()) return;
    regels_.push_back(past(patroon));
    stijl.colour = kPatroonKleur;
    items_.push_back(vlak.createText(kBreedte / 2, rijen.patroon, regels_.back(), stijl));
}
