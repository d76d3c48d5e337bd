#include "route.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>

#include "constanten.h"

namespace training {

namespace {

using biljart::Bal;

constexpr double kDiamant = (biljart::kRechts - biljart::kLinks) / 8;  // px, along a long rail
constexpr double kHoekZone = 2 * kDiamant;  // px: a short angle's cushions lie this near their
                                            // short rail
constexpr double kTickyBand = 27;           // px, 1.5 balls: the first ball lies this near its rail
constexpr double kTickyAfstand = 36;  // px, 2 balls: the cue ball takes that rail this near it
constexpr long kOmkeerStappen = 3;    // steps over which the way along the rail is measured
constexpr double kOmkeerWeg = 3;      // px in those steps (50 px/s): slower is no direction

// Whether the route's first rails are these: long or short, and each long rail the other one
// than the long rail before it (the cue ball crossed the table).
bool begintMet(const Route& r, std::initializer_list<bool> langs) {
    if (!r.balEerst || r.rails.size() < langs.size()) return false;
    std::size_t i = 0;
    std::optional<Rail> vorigeLange;
    for (bool l : langs) {
        const Rail rail = r.rails[i++];
        if (lang(rail) != l) return false;
        if (l) {
            if (vorigeLange && *vorigeLange == rail) return false;
            vorigeLange = rail;
        }
    }
    return true;
}

double afstandTotRail(biljart::Punt p, Rail rail) {
    switch (rail) {
        case Rail::boven:
            return std::abs(p.y - biljart::kBoven);
        case Rail::onder:
            return std::abs(p.y - biljart::kOnder);
        case Rail::links:
            return std::abs(p.x - biljart::kLinks);
        case Rail::rechts:
            break;
    }
    return std::abs(p.x - biljart::kRechts);
}

biljart::Punt witNa(const biljart::Spoor& s, long stap) {
    if (stap <= 0) return biljart::punt(s.begin, Bal::wit);
    const long n = static_cast<long>(s.standen.size());
    return biljart::punt(s.standen[std::min(stap, n) - 1], Bal::wit);
}

// Long, short, long in one corner: the two long-rail contacts near the short rail between them.
bool korteHoek(const biljart::Spoor& s, const Route& r) {
    if (!begintMet(r, {true, false, true})) return false;
    const biljart::Punt eerste{r.banden[0].x, r.banden[0].y};
    const biljart::Punt derde{r.banden[2].x, r.banden[2].y};
    (void)s;
    return afstandTotRail(eerste, r.rails[1]) < kHoekZone &&
           afstandTotRail(derde, r.rails[1]) < kHoekZone;
}

bool natuurlijk(const biljart::Spoor& s, const Route& r) {
    if (!begintMet(r, {true, false, true})) return false;
    (void)s;
    return afstandTotRail({r.banden[0].x, r.banden[0].y}, r.rails[1]) >= kHoekZone;
}

// The cue ball runs back along the long rail it first takes: its way along the rail turns there,
// by its spin and not because it met the next cushion or a ball, so the way before is measured
// only after the first ball (which turns it too), and the way after over steps of its own
// before the next cushion.
bool tegeneffect(const biljart::Spoor& s, const Route& r) {
    if (!r.balEerst || r.rails.size() < 3 || !lang(r.rails[0])) return false;
    const long stap = r.banden[0].stap;
    const long volgende = r.banden[1].stap;
    if (volgende - stap < 2 * kOmkeerStappen) return false;
    const long van = std::max(stap - 1 - kOmkeerStappen, r.balStap);
    const double voor = witNa(s, stap - 1).x - witNa(s, van).x;
    const double na = witNa(s, stap + 2 * kOmkeerStappen).x - witNa(s, stap + kOmkeerStappen).x;
    const double perStap = kOmkeerWeg / kOmkeerStappen;  // px a step, the slowest direction
    return std::abs(voor) > perStap * static_cast<double>(stap - 1 - van) &&
           std::abs(na) > kOmkeerWeg && voor * na < 0;
}

// The first ball lies by a rail, and the cue ball takes that rail next to it.
bool ticky(const biljart::Spoor& s, const Route& r) {
    if (!r.balEerst || r.rails.size() < 3) return false;
    const biljart::Punt bal = biljart::punt(s.begin, r.eersteBal);
    const biljart::Punt band{r.banden[0].x, r.banden[0].y};
    return afstandTotRail(bal, r.rails[0]) < kTickyBand &&
           std::hypot(band.x - bal.x, band.y - bal.y) < kTickyAfstand;
}

using Toets = std::function<bool(const biljart::Spoor&, const Route&)>;

const std::map<std::string, Toets>& toetsen() {
    static const std::map<std::string, Toets> tabel = {
        {"natuurlijk", natuurlijk},
        {"korte-hoek", korteHoek},
        {"rond-de-tafel",
         [](const biljart::Spoor&, const Route& r) {
             return begintMet(r, {true, false, true, false});
         }},
        {"lange-hoek",
         [](const biljart::Spoor&, const Route& r) {
             return begintMet(r, {false, true, true});
         }},
        {"kort-lang-kort",
         [](const biljart::Spoor&, const Route& r) {
             return begintMet(r, {false, true, false});
         }},
        {"dubbele-band",
         [](const biljart::Spoor&, const Route& r) {
             return begintMet(r, {true, true, false});
         }},
        {"dwars",
         [](const biljart::Spoor&, const Route& r) {
             return begintMet(r, {true, true, true});
         }},
        {"tegeneffect", tegeneffect},
        {"ticky", ticky},
    };
    return tabel;
}

}  // namespace

Rail railVan(const biljart::BandContact& c) {
    const std::pair<double, Rail> afstanden[] = {{std::abs(c.y - biljart::kBoven), Rail::boven},
                                                 {std::abs(c.y - biljart::kOnder), Rail::onder},
                                                 {std::abs(c.x - biljart::kLinks), Rail::links},
                                                 {std::abs(c.x - biljart::kRechts), Rail::rechts}};
    std::pair<double, Rail> beste = afstanden[0];
    for (const auto& a : afstanden) {
        if (a.first < beste.first) beste = a;
    }
    return beste.second;
}

Route routeVan(const biljart::Spoor& s) {
    Route r;
    for (const biljart::BalContact& c : s.balContacten) {
        if (c.a == Bal::wit || c.b == Bal::wit) {
            r.balStap = c.stap;
            r.eersteBal = c.a == Bal::wit ? c.b : c.a;
            break;
        }
    }
    const long tot = s.tweedeBalStap > 0 ? s.tweedeBalStap : static_cast<long>(s.standen.size());
    for (const biljart::BandContact& b : s.banden) {
        if (b.stap > tot) break;
        r.banden.push_back(b);
        r.rails.push_back(railVan(b));
    }
    r.balEerst = r.balStap > 0 && (r.banden.empty() || r.balStap < r.banden.front().stap);
    return r;
}

std::string routeTekst(const Route& r) {
    std::string tekst = r.balEerst ? "bal" : "";
    for (Rail rail : r.rails) {
        if (!tekst.empty()) tekst += ", ";
        tekst += lang(rail) ? "lang" : "kort";
    }
    return tekst;
}

bool volgtFamilie(const std::string& familie, const biljart::Spoor& spoor, Bal doel) {
    const Route route = routeVan(spoor);
    if (!route.balEerst || route.eersteBal != doel) return false;
    const auto it = toetsen().find(familie);
    return it == toetsen().end() || it->second(spoor, route);
}

const std::vector<std::string>& familiesMetRoute() {
    static const std::vector<std::string> ids = [] {
        std::vector<std::string> v;
        for (const auto& [id, toets] : toetsen()) v.push_back(id);
        return v;
    }();
    return ids;
}

}  // namespace training
