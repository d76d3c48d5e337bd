// Searches classic positions for the drill library (data/oefeningen.json). The committed file
// is the product; this program is how it was made, and runs only when asked.
//
// First, positions anywhere on the cloth with every two balls at least training::kRuimte apart,
// each with the drill search's stroke of every family (training/oefen_zoek.h: the stroke at
// either object ball that scores a point along the family's route starting with that ball, and
// that forgives a club player most often) whose margin over 64 near misses is at least
// kZoekMarge, one JSON line each, written as the library writes a drill with its route (a pool;
// about 0.3 s a position on one core):
//
//   BILJART_THREADS=1 zoek-oefeningen --sample SEED --count N >> pool.jsonl
//
// (--keep M writes the lines whose margin over 64 is at least M instead of kZoekMarge), and
// where a family is rare, with each ball drawn in a box of its own (x0,y0,x1,y1), e.g. for the
// cross-table shot:
//
//   ... --sample SEED --count N --white 150,150,600,270 --red 150,120,620,300
//       --yellow 100,56,700,120 >> pool.jsonl
//
// Then, for each family, the rarest first, the pools' positions found for it, best first, with
// their strokes found anew by the drill search (the simulation may have changed since the pool
// was drawn); kept when that stroke's margin is at least kMinMarge over 64 and over 4,096 near
// misses and the position differs from those kept before:
//
//   zoek-oefeningen --pool pool1.jsonl,pool2.jsonl --out data/oefeningen.json
//
// The committed file's standard table is the pools of --sample 3 --count 1500 and --sample 2
// --count 100, chosen with --pool in that order (about 10 minutes on one core).
//
// The real table's drills (the file's "real" strokes) come from the library itself: each drill
// searched again on the real table, kept where its family's stroke there forgives a club player
// three times in ten (in a player's units), then each family filled up (to --per-family N,
// default 4) from pools drawn on the real table (--table real, about 0.5 s a position on one
// core):
//
//   BILJART_THREADS=1 zoek-oefeningen --table real --sample SEED --count N >> real-pool.jsonl
//   zoek-oefeningen --table real --library data/oefeningen.json --pool real-pool.jsonl
//       --out data/oefeningen.json
//
// The committed file's real table is the pools of --sample 3 --count 1500; --sample 4 --count 800
// in the cross-table boxes above; --sample 10 to 25 --count 150 each in boxes 45 px around every
// ball of the standard table's short-long-short, double-the-rail, cross-table and reverse
// positions; and the lines that --sample 20 --count 500 --keep 0.2 had written when it was
// stopped early; chosen in that
// order with --per-family 5.
//
// Its reverse drills came later, once the search played its wide trials for the cross-table and
// reverse routes on the real table: pools drawn in boxes 45 px around the standard table's
// reverse positions, then 25 and 15 px around the best found (white 451.8,153.1, red
// 628.2,318.8, yellow 534.5,68.5; --sample 400 to 411 --count 20 --keep 0.2), each line with its
// three mirror images across the table's middle lines; chosen with --per-family 5 after a pool of
// the file's real-table drills of before (written as pool lines), which so stay as they were.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "advisors/foutmodel.h"
#include "advisors/marge.h"
#include "echte_maten.h"
#include "maak_tafel.h"
#include "oefen_zoek.h"
#include "oefeningen.h"
#include "route.h"
#include "spoor.h"

namespace {

using biljart::Bal;
using biljart::Punt;
using training::Familie;
using training::Json;
using training::Oefening;

constexpr double kMinMarge = 0.30;    // at club level, over 64 near misses and over 4,096
constexpr double kZoekMarge = 0.36;   // over 64, for the pool
constexpr int kPerFamilie = 4;        // positions kept in each family
constexpr int kMinPerFamilie = 3;     // fewer, and the family is left out
constexpr double kVerschillend = 40;  // px: two kept positions differ by this in some ball
constexpr double kRand = 56;          // px from the table view's edge: 9 inside the cushions

// The families, their words and their routes (training/route.cpp checks the routes). The
// drills' Dutch names are short, to fit the panel with their tally.
struct Soort {
    Familie familie;
    std::string kort;  // the drills' Dutch name before their number
};

const std::vector<Soort>& soorten() {
    static const std::vector<Soort> s = {
        {{"natuurlijk", "Natuurlijke hoek", "Natural angle", "bal, lang, kort, lang",
          "ball, long, short, long"},
         "Natuurlijk"},
        {{"korte-hoek", "Korte hoek", "Short angle", "bal, lang, kort, lang, in een hoek",
          "ball, long, short, long, in one corner"},
         "Korte hoek"},
        {{"rond-de-tafel", "Rond de tafel", "Around the table", "bal, lang, kort, lang, kort",
          "ball, long, short, long, short"},
         "Rond de tafel"},
        {{"lange-hoek", "Lange hoek", "Long angle", "bal, kort, lang, lang",
          "ball, short, long, long"},
         "Lange hoek"},
        {{"kort-lang-kort", "Kort-lang-kort", "Short-long-short", "bal, kort, lang, kort",
          "ball, short, long, short"},
         "Kort-lang-kort"},
        {{"dubbele-band", "Dubbele band", "Double the rail", "bal, lang, lang, kort",
          "ball, long, long, short"},
         "Dubbele band"},
        {{"dwars", "Dwars over de tafel", "Cross-table", "bal, lang, lang, lang",
          "ball, long, long, long"},
         "Dwars"},
        {{"tegeneffect", "Tegeneffect", "Reverse", "bal, lang en terug langs de band",
          "ball, long and back along the rail"},
         "Tegeneffect"},
        {{"ticky", "Ticky", "Ticky", "bal, de band erachter, dan verder",
          "ball, the rail behind it, then on"},
         "Ticky"},
    };
    return s;
}

double tussen(std::uint64_t zaad, std::uint64_t& i, double a, double b) {
    return a + (b - a) * static_cast<double>(biljart::splitmix64(zaad, i++) >> 11) * 0x1p-53;
}

// Rounded to a tenth of a pixel, as a coach writes the places down.
double tiende(double x) { return std::round(10 * x) / 10; }

bool verschillend(const biljart::Stand& a, const biljart::Stand& b) {
    for (Bal bal : biljart::kBallen) {
        const Punt p = biljart::punt(a, bal), q = biljart::punt(b, bal);
        if (std::hypot(p.x - q.x, p.y - q.y) > kVerschillend) return true;
    }
    return false;
}

// Whether the balls of `stand` lie as a drill's must on both tables: where each table lets
// them, and two of the larger (standard) balls' widths apart, which is more than two real ones.
bool ligtGoed(const biljart::Stand& stand) {
    return biljart::controleer(stand).soort == biljart::Ligfout::Soort::geen &&
           biljart::echtpx::controleer(stand).soort == biljart::Ligfout::Soort::geen &&
           training::kleinsteAfstand(stand) >= training::kRuimte;
}

// Where each ball is drawn, yellow, white, red: x0, y0, x1, y1.
using Vakken = std::array<std::array<double, 4>, 3>;
constexpr std::array<double, 4> kLaken = {kRand, kRand, biljart::kLengte - kRand,
                                          biljart::kBreedte - kRand};

void proef(std::uint64_t zaad, long aantal, const Vakken& vakken, biljart::TafelSoort soort,
           double bewaar) {
    const biljart::MargeOpties club;
    std::uint64_t i = 0;
    for (long n = 0; n < aantal; ++n) {
        biljart::Stand stand{};
        for (Bal b : biljart::kBallen) {
            const auto& v = vakken[biljart::index(b)];
            const double x = tiende(tussen(zaad, i, v[0], v[2]));
            biljart::zet(stand, b, {x, tiende(tussen(zaad, i, v[1], v[3]))});
        }
        if (!ligtGoed(stand)) continue;
        for (const training::OefenSlag& s : training::zoekOefenSlagen(stand, club, soort)) {
            if (s.marge.aandeel < bewaar) continue;
            Json regel = training::naarJson(
                Oefening{s.familie + "-pool", s.familie, "x", "x", stand, s.slag, s.marge.aandeel});
            regel["route"] =
                training::routeTekst(training::routeVan(training::spoorVan(soort, stand, s.slag)));
            std::cout << regel.dump() << std::endl;
        }
    }
}

// The drill search's stroke of a position for one family, with its margins over 64 and over
// 4,096 near misses (0 where it has none).
struct Gevonden {
    biljart::Slag slag;
    double marge = 0, fijner = 0;
};

std::map<std::string, Gevonden> vind(const biljart::Stand& stand,
                                     biljart::TafelSoort soort = biljart::TafelSoort::standaard) {
    const biljart::MargeOpties club;
    biljart::MargeOpties fijn;
    fijn.monsters = biljart::kMeesteMonsters;
    std::map<std::string, Gevonden> gevonden;
    for (const training::OefenSlag& s : training::zoekOefenSlagen(stand, club, soort)) {
        Gevonden& g = gevonden[s.familie];
        g = {s.slag, s.marge.aandeel, 0};
        if (g.marge >= kMinMarge)
            g.fijner = biljart::margeVan(*biljart::maakTafel(soort, stand), s.slag, fijn).aandeel;
    }
    return gevonden;
}

// The pools' lines (several files may be given, separated by commas) read as the library reads
// its drills, with every family known.
std::vector<Oefening> leesPool(const std::string& paden) {
    Json families = Json::array();
    for (const Soort& s : soorten()) {
        const Familie& f = s.familie;
        families.push_back({{"id", f.id},
                            {"nl", f.nl},
                            {"en", f.en},
                            {"route_nl", f.routeNl},
                            {"route_en", f.routeEn}});
    }
    std::vector<Oefening> pool;
    std::stringstream lijst(paden);
    std::string pad;
    while (std::getline(lijst, pad, ',')) {
        std::ifstream in(pad);
        std::string regel;
        while (std::getline(in, regel)) {
            Json drill = Json::parse(regel);
            drill.erase("route");
            const Json als = {{"schema", training::kSchema},
                              {"families", families},
                              {"drills", Json::array({drill})}};
            pool.push_back(training::leesBibliotheek(als).oefeningen.front());
        }
    }
    return pool;
}

// The pool's positions of each family, best first, and the families in the order they are
// filled: the rarest in the pool first.
struct Gesorteerd {
    std::vector<Oefening> pool;
    std::vector<const Soort*> volgorde;
    std::map<std::string, int> inPool;
};

Gesorteerd sorteer(const std::string& paden) {
    Gesorteerd g;
    if (!paden.empty()) g.pool = leesPool(paden);
    std::stable_sort(g.pool.begin(), g.pool.end(),
                     [](const Oefening& a, const Oefening& b) { return a.marge > b.marge; });
    for (const Oefening& o : g.pool) ++g.inPool[o.familie];
    for (const Soort& s : soorten()) g.volgorde.push_back(&s);
    std::stable_sort(g.volgorde.begin(), g.volgorde.end(), [&g](const Soort* a, const Soort* b) {
        return g.inPool[a->familie.id] < g.inPool[b->familie.id];
    });
    return g;
}

// Fills each family's list of drills up to kPerFamilie from the pool, the rarest family first,
// with positions whose stroke, found anew by the drill search on `soort` of table (the
// simulation may have changed since the pool was drawn), has a margin of at least kMinMarge over
// 64 and over 4,096 near misses, and which differ from every position used before.
void vulAan(const Gesorteerd& g, biljart::TafelSoort soort, int perFamilie,
            std::map<std::string, std::vector<Oefening>>& gekozen,
            std::vector<biljart::Stand>& gebruikt) {
    std::map<biljart::Stand, std::map<std::string, Gevonden>> opnieuw;
    for (const Soort* soortFamilie : g.volgorde) {
        const Familie& f = soortFamilie->familie;
        std::vector<Oefening>& kept = gekozen[f.id];
        for (const Oefening& o : g.pool) {
            if (static_cast<int>(kept.size()) >= perFamilie) break;
            if (o.familie != f.id || !ligtGoed(o.stand)) continue;
            if (!std::all_of(gebruikt.begin(), gebruikt.end(),
                             [&o](const biljart::Stand& s) { return verschillend(s, o.stand); })) {
                continue;
            }
            if (!opnieuw.count(o.stand)) opnieuw[o.stand] = vind(o.stand, soort);
            const auto gevonden = opnieuw[o.stand].find(f.id);
            if (gevonden == opnieuw[o.stand].end()) continue;
            const Gevonden& v = gevonden->second;
            if (v.marge < kMinMarge || v.fijner < kMinMarge) continue;
            std::cerr << f.id << ": " << v.marge << " over 64, " << v.fijner << " over 4096\n";
            gebruikt.push_back(o.stand);
            kept.push_back({"", f.id, "", "", o.stand, v.slag, v.marge});
        }
        const auto n = g.inPool.find(f.id);
        std::cerr << f.id << ": " << kept.size() << " kept of "
                  << (n == g.inPool.end() ? 0 : n->second) << "\n";
    }
}

// The standard table's library from the pools: for each family, the rarest in the pool first,
// the best positions that still hold. A family with fewer than kMinPerFamilie positions is left
// out.
training::Bibliotheek kies(const std::string& paden) {
    const Gesorteerd g = sorteer(paden);
    std::map<std::string, std::vector<Oefening>> gekozen;
    std::vector<biljart::Stand> gebruikt;
    vulAan(g, biljart::TafelSoort::standaard, kPerFamilie, gekozen, gebruikt);

    training::Bibliotheek bieb;
    for (const Soort& soort : soorten()) {
        const Familie& f = soort.familie;
        std::vector<Oefening>& kept = gekozen[f.id];
        if (static_cast<int>(kept.size()) < kMinPerFamilie) continue;
        bieb.families.push_back(f);
        for (std::size_t i = 0; i < kept.size(); ++i) {
            const std::string n = std::to_string(i + 1);
            Oefening o = kept[i];
            o.id = f.id + "-" + n;
            o.nl = soort.kort + " " + n;
            o.en = f.en + " " + n;
            bieb.oefeningen.push_back(std::move(o));
        }
    }
    return bieb;
}

// The real table's drills of a library: each of its drills searched again there (the drill
// search's stroke of its family, kept with a margin of at least kMinMarge over 64 and over 4,096
// near misses, in a player's units), then each family filled up from the pools' positions, which
// become drills of the real table alone, numbered on from the family's last. A family with fewer
// than kMinPerFamilie drills on the real table has none there.
void kiesEcht(training::Bibliotheek& bieb, const std::string& paden, int perFamilie) {
    constexpr biljart::TafelSoort echt = biljart::TafelSoort::echt;
    std::map<std::string, std::vector<Oefening>> gekozen;
    std::vector<biljart::Stand> gebruikt;
    for (const Oefening& o : bieb.oefeningen) {
        gebruikt.push_back(o.stand);
        const std::map<std::string, Gevonden> gevonden = vind(o.stand, echt);
        const auto g = gevonden.find(o.familie);
        if (g == gevonden.end()) {
            std::cerr << o.id << ": none on the real table\n";
            continue;
        }
        std::cerr << o.id << ": " << g->second.marge << " over 64, " << g->second.fijner
                  << " over 4096 on the real table\n";
        if (g->second.marge < kMinMarge || g->second.fijner < kMinMarge) continue;
        Oefening daar = o;
        daar.slag = g->second.slag;
        daar.marge = g->second.marge;
        gekozen[o.familie].push_back(std::move(daar));
    }
    vulAan(sorteer(paden), echt, perFamilie, gekozen, gebruikt);

    bieb.echteOefeningen.clear();
    for (const Soort& soort : soorten()) {
        const Familie& f = soort.familie;
        std::vector<Oefening>& kept = gekozen[f.id];
        if (static_cast<int>(kept.size()) < kMinPerFamilie) continue;
        if (!bieb.familie(f.id)) bieb.families.push_back(f);
        int laatste = 0;
        for (const Oefening& o : bieb.oefeningen) laatste += o.familie == f.id;
        for (Oefening& o : kept) {
            if (o.id.empty()) {
                const std::string n = std::to_string(++laatste);
                o.id = f.id + "-" + n;
                o.nl = soort.kort + " " + n;
                o.en = f.en + " " + n;
            }
            bieb.echteOefeningen.push_back(o);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string uit, pool, zaad, tafel = "standard", bibliotheek;
    double bewaar = kZoekMarge;
    int perFamilie = kPerFamilie;
    long aantal = 1000;
    Vakken vakken = {kLaken, kLaken, kLaken};
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string vlag = argv[i];
        if (vlag == "--out") uit = argv[i + 1];
        if (vlag == "--pool") pool = argv[i + 1];
        if (vlag == "--sample") zaad = argv[i + 1];
        if (vlag == "--count") aantal = std::stol(argv[i + 1]);
        if (vlag == "--table") tafel = argv[i + 1];
        if (vlag == "--keep") bewaar = std::stod(argv[i + 1]);
        if (vlag == "--per-family") perFamilie = std::stoi(argv[i + 1]);
        if (vlag == "--library") bibliotheek = argv[i + 1];
        for (Bal b : biljart::kBallen) {
            if (vlag == std::string("--") + biljart::naamEngels(b)) {
                auto& v = vakken[biljart::index(b)];
                std::sscanf(argv[i + 1], "%lf,%lf,%lf,%lf", &v[0], &v[1], &v[2], &v[3]);
            }
        }
    }
    if (tafel != "standard" && tafel != "real") {
        std::cerr << "--table is standard or real\n";
        return 2;
    }
    const biljart::TafelSoort soort =
        tafel == "real" ? biljart::TafelSoort::echt : biljart::TafelSoort::standaard;
    if (!zaad.empty()) {
        proef(std::stoull(zaad), aantal, vakken, soort, bewaar);
        return 0;
    }
    training::Bibliotheek bieb;
    if (!bibliotheek.empty() && soort == biljart::TafelSoort::echt) {
        bieb = training::laadBibliotheek(bibliotheek);
        kiesEcht(bieb, pool, perFamilie);
    } else if (!pool.empty()) {
        bieb = kies(pool);
    } else {
        std::cerr << "zoek-oefeningen [--table real] --sample SEED [--count N] | --pool FILE "
                     "[--out FILE] | --table real --library FILE [--out FILE]\n";
        return 2;
    }
    const std::string tekst = training::naarJson(bieb).dump(2) + "\n";
    if (uit.empty()) {
        std::cout << tekst;
    } else {
        std::ofstream(uit) << tekst;
    }
    return 0;
}
