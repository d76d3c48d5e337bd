#include "advisors/somkeuze.h"

#include <algorithm>
#include <numeric>

namespace biljart {

namespace {

constexpr int kStappen = 16;  // a stroke's copies are counted in this many steps at most
// Copies a step plays at least, where as many can still matter: a step of one candidate's few
// copies would leave the other workers idle.
constexpr int kMinsteKopieen = 32;

struct Grenzen {
    int laag = 0;  // the copies counted so far that score
    int hoog = 0;  // those and every copy not yet played
};

Grenzen grenzenVan(const KopieTeller& teller, const std::vector<int>& slagen, int soort) {
    Grenzen g;
    for (int i : slagen) {
        const Telling& t = teller.telling(i);
        const int raak = soort == 2 ? t.drie : t.carom;
        g.laag += raak;
        g.hoog += raak + teller.monsters() - teller.geteld(i);
    }
    return g;
}

}  // namespace

void kiesGrootste(KopieTeller& teller, std::vector<SomKeuze>& keuzes) {
    const int stuk = (teller.monsters() + kStappen - 1) / kStappen;
    std::vector<char> gekozen(teller.aantal());
    std::vector<int> welke;
    for (;;) {
        welke.clear();
        std::fill(gekozen.begin(), gekozen.end(), 0);
        int kopieen = 0;
        for (SomKeuze& keuze : keuzes) {
            const int n = static_cast<int>(keuze.kandidaten.size());
            std::vector<Grenzen> grenzen(n);
            for (int c = 0; c < n; ++c)
                grenzen[c] = grenzenVan(teller, keuze.kandidaten[c], keuze.soort);
            // The largest bound first, the earlier candidate among equals.
            std::vector<int> volgorde(n);
            std::iota(volgorde.begin(), volgorde.end(), 0);
            std::stable_sort(volgorde.begin(), volgorde.end(), [&grenzen](int a, int b) {
                return grenzen[a].hoog > grenzen[b].hoog;
            });
            // When the leader is counted in full, its sum is exact and no other can pass it, nor
            // reach it from before it: it is the winner.
            keuze.winnaar = n == 0 ? -1 : volgorde[0];
            keuze.som = n == 0 ? 0 : grenzen[volgorde[0]].hoog;
            if (n == 0 || grenzen[volgorde[0]].laag == keuze.som) continue;

            // A candidate is out once another's counted sum passes its bound, or reaches it from
            // before it.
            int besteLaag = -1;
            int eersteBeste = 0;
            for (int c = 0; c < n; ++c) {
                if (grenzen[c].laag > besteLaag) {
                    besteLaag = grenzen[c].laag;
                    eersteBeste = c;
                }
            }
            for (int c : volgorde) {
                const Grenzen& g = grenzen[c];
                if (g.hoog < besteLaag || (g.hoog == besteLaag && c >= eersteBeste)) break;
                if (kopieen >= kMinsteKopieen && c != volgorde[0]) break;
                for (int i : keuze.kandidaten[c]) {
                    if (gekozen[i] || teller.geteld(i) == teller.monsters()) continue;
                    gekozen[i] = 1;
                    welke.push_back(i);
                    kopieen += std::min(stuk, teller.monsters() - teller.geteld(i));
                }
            }
        }
        if (welke.empty()) return;
        teller.telVerder(welke, stuk);
    }
}

}  // namespace biljart
