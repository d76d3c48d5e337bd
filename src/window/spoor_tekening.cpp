#include "spoor_tekening.h"

#include <algorithm>
#include <array>
#include <string>

#include "constanten.h"
#include "diamanten.h"
#include "patroon.h"
#include "scherm_maten.h"
#include "vrije_plek.h"

namespace {

using biljart::Kussen;

constexpr double kLezingGrootte = 8;  // points, a diamond reading beside a cushion's number
constexpr double kLezingAfstand = 8;  // px, from the number's middle to the reading
// px, from the number's middle to the middle of a reading under or over it: half of each one's
// em and a pixel between them.
constexpr double kLezingOnder = 13;
const canvas::Colour kLezingKleur{255, 236, 150};

// The middle of that cushion's band beside the centre, where its number is read.
canvas::Point opKussen(Kussen k, double x, double y) {
    constexpr double rand = scherm::kKussenMidden;
    switch (k) {
        case Kussen::Links:
            return {rand, y};
        case Kussen::Rechts:
            return {biljart::kLengte - rand, y};
        case Kussen::Boven:
            return {x, rand};
        case Kussen::Onder:
            break;
    }
    return {x, biljart::kBreedte - rand};
}

}  // namespace

canvas::Handle SpoorTekening::maak(canvas::Shape vorm) {
    boven_ = canvas_.createAbove(boven_, std::move(vorm));
    items_.push_back(boven_);
    return boven_;
}

void SpoorTekening::toon(std::shared_ptr<const biljart::Spoor> spoor, long stappen,
                         canvas::Handle onder) {
    wis();
    spoor_ = std::move(spoor);
    boven_ = onder;
    onder_ = onder;
    // White's path lowest, then red's, then yellow's, as the tracks have always lain.
    for (biljart::Bal bal : {biljart::Bal::wit, biljart::Bal::rood, biljart::Bal::geel}) {
        const biljart::Punt begin = biljart::punt(spoor_->begin, bal);
        const int i = biljart::index(bal);
        paden_[i] = maak(canvas::Polyline{{{begin.x, begin.y}}, {stijl_.paden[i], stijl_.breedte}});
    }
    plaatsCijfers();
    groei(stappen);
}

void SpoorTekening::plaatsCijfers() {
    cijferPlekken_.clear();
    cijferKussens_.clear();
    const int geteld = spoor_->geteldeBanden();
    for (int i = 0; i < geteld; ++i) {
        const biljart::BandContact& b = spoor_->banden[i];
        cijferPlekken_.push_back(opKussen(b.kussen, b.x, b.y));
        cijferKussens_.push_back(b.kussen);
    }
    bezet_.clear();
    for (std::size_t i = 0; i < cijferPlekken_.size(); ++i) {
        const canvas::Point p = cijferPlekken_[i];
        bezet_.push_back(vrijeplek::vak({p.x, p.y, std::to_string(i + 1), cijferStijl()}));
    }
    lezingTeksten_.clear();
    for (const biljart::BandLezing& l : biljart::bandLezingen(*spoor_)) {
        lezingTeksten_.push_back(biljart::kwartTekst(l.diamant));
    }
}

canvas::TextStyle SpoorTekening::cijferStijl() const {
    canvas::TextStyle stijl;
    stijl.font = {"Serif", stijl_.cijferGrootte, canvas::Weight::Bold};
    stijl.colour = stijl_.cijfer;
    return stijl;
}

void SpoorTekening::zetLezingen(bool aan) {
    lezingen_ = aan;
    if (!spoor_) return;
    const std::shared_ptr<const biljart::Spoor> spoor = spoor_;
    const long stappen = getekend_;
    toon(spoor, stappen, onder_);
}

void SpoorTekening::groei(long stappen) {
    if (!spoor_) return;
    const auto& standen = spoor_->standen;
    stappen = std::min(stappen, static_cast<long>(standen.size()));
    if (stappen <= getekend_) return;
    for (int bal = 0; bal < 3; ++bal) {
        std::vector<canvas::Point> punten;
        punten.reserve(static_cast<std::size_t>(stappen - getekend_));
        for (long s = getekend_; s < stappen; ++s) {
            punten.push_back({standen[s][2 * bal], standen[s][2 * bal + 1]});
        }
        canvas_.appendPoints(paden_[bal], punten);
    }
    getekend_ = stappen;
    const auto& contacten = spoor_->balContacten;
    for (; ringen_ < contacten.size() && contacten[ringen_].stap <= stappen; ++ringen_) {
        const biljart::BalContact& c = contacten[ringen_];
        const double r = stijl_.ringStraal;
        canvas::ShapeStyle ring;
        ring.fill = std::nullopt;
        ring.outline = stijl_.ring;
        ring.outlineWidth = stijl_.ringBreedte;
        maak(canvas::Oval{{c.x - r, c.y - r, c.x + r, c.y + r}, ring});
    }
    for (; cijfers_ < cijferPlekken_.size() && spoor_->banden[cijfers_].stap <= stappen;
         ++cijfers_) {
        const canvas::Point plek = cijferPlekken_[cijfers_];
        canvas::TextStyle stijl = cijferStijl();
        maak(canvas::Text{plek.x, plek.y, std::to_string(cijfers_ + 1), stijl});
        if (!lezingen_) continue;
        stijl.font.size = kLezingGrootte;
        stijl.colour = kLezingKleur;
        // Beside its number, or on the number's other side where a neighbour's number or
        // reading stands (two cushions close together, in a corner).
        const std::string& lezing = lezingTeksten_[cijfers_];
        canvas::TextStyle rechts = stijl, links = stijl;
        rechts.anchor = canvas::Anchor::West;
        links.anchor = canvas::Anchor::East;
        const std::array<canvas::Text, 2> plekken =
            biljart::isLang(cijferKussens_[cijfers_])
                ? std::array<canvas::Text, 2>{{{plek.x + kLezingAfstand, plek.y, lezing, rechts},
                                               {plek.x - kLezingAfstand, plek.y, lezing, links}}}
                : std::array<canvas::Text, 2>{{{plek.x, plek.y + kLezingOnder, lezing, stijl},
                                               {plek.x, plek.y - kLezingOnder, lezing, stijl}}};
        maak(vrijeplek::kies(plekken, bezet_));
    }
}

void SpoorTekening::wis() {
    for (canvas::Handle h : items_) canvas_.remove(h);
    items_.clear();
    paden_ = {};
    spoor_.reset();
    boven_ = 0;
    getekend_ = 0;
    ringen_ = 0;
    cijfers_ = 0;
    cijferPlekken_.clear();
    cijferKussens_.clear();
    lezingTeksten_.clear();
    bezet_.clear();
}
