#include "verloop.h"

#include <algorithm>

namespace biljart {

namespace {

constexpr Gebeurtenis kDuwen[] = {Gebeurtenis::WitDuwtRood, Gebeurtenis::WitDuwtGeel,
                                  Gebeurtenis::GeelDuwtRood};

}  // namespace

void Verloop::nieuwSchot(const Tellers& tellers) {
    inStap_ = 0;
    aantalEersten_ = 0;
    stap_ = 0;
    soorten_ = 0;
    geteld_ = false;
    start_ = tellers;
}

std::int32_t Verloop::eersteStap(Gebeurtenis g) const {
    for (int i = 0; i < aantalEersten_; ++i) {
        if (eersten_[i].wat == g) return eersten_[i].stap;
    }
    return 0;
}

bool Verloop::telNog() const {
    if (geteld_) return false;
    return std::any_of(std::begin(kDuwen), std::end(kDuwen),
                       [this](Gebeurtenis duw) { return heeft(duw) && telt(duw); });
}

Tellers Verloop::herteld(const Tellers& nu) const {
    // Only a first contact can score the point (its ball's count must be 0), so the firsts in
    // order decide it. A push that counts is the only contact of its pair: from its step on,
    // its ball has one contact more than the contacts counted (red and yellow have met).
    int roodErbij = 0;
    int geelErbij = 0;
    bool roodGeelErbij = false;
    bool driebander = start_.driebander;
    for (int i = 0; i < aantalEersten_; ++i) {
        const Eerste& e = eersten_[i];
        if (!telt(e.wat)) continue;
        Tellers t = e.voor;
        t.raaktrood = t.raaktrood + roodErbij;
        t.raaktgeel = t.raaktgeel + geelErbij;
        t.roodraaktgeel = t.roodraaktgeel || roodGeelErbij;
        switch (e.wat) {
            case Gebeurtenis::WitDuwtRood:
                roodErbij = 1;
                [[fallthrough]];
            case Gebeurtenis::WitRood:
                telWitContact(t.raaktrood, t.raaktgeel, t.raaktband, t.roodraaktgeel, driebander);
                break;
            case Gebeurtenis::WitDuwtGeel:
                geelErbij = 1;
                [[fallthrough]];
            case Gebeurtenis::WitGeel:
                telWitContact(t.raaktgeel, t.raaktrood, t.raaktband, t.roodraaktgeel, driebander);
                break;
            case Gebeurtenis::GeelDuwtRood:
                roodGeelErbij = true;
                break;
            default:  // the first red-yellow contact, noted in `voor` of the later ones
                break;
        }
    }
    return {nu.raaktband, nu.raaktrood + roodErbij, nu.raaktgeel + geelErbij,
            nu.roodraaktgeel || roodGeelErbij, driebander};
}

bool Verloop::operator==(const Verloop& b) const {
    return std::equal(dezeStap().begin(), dezeStap().end(), b.dezeStap().begin(),
                      b.dezeStap().end()) &&
           std::equal(eersten_.begin(), eersten_.begin() + aantalEersten_, b.eersten_.begin(),
                      b.eersten_.begin() + b.aantalEersten_) &&
           stap_ == b.stap_ && soorten_ == b.soorten_ && geteld_ == b.geteld_ && start_ == b.start_;
}

}  // namespace biljart
