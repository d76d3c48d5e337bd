#include "match.h"

#include <cmath>
#include <cstdio>
#include <sstream>

#include "echte_stoot.h"

namespace cli {

namespace {

constexpr double kZ95 = 1.959963984540054;  // two-sided 95 % normal quantile

std::string fixed(double x, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, x);
    return text;
}

// Each match's points and innings of one level; the average is the ratio of their sums, and its
// interval the ratio estimator's normal one over the matches.
struct Steekproef {
    std::vector<long> punten, beurten;

    Gemiddelde samen(biljart::Niveau niveau) const {
        Gemiddelde g{niveau};
        for (std::size_t i = 0; i < punten.size(); ++i) {
            g.punten += punten[i];
            g.beurten += beurten[i];
        }
        const double n = static_cast<double>(punten.size());
        if (g.beurten == 0) return g;
        g.moyenne = static_cast<double>(g.punten) / static_cast<double>(g.beurten);
        g.onder = g.boven = g.moyenne;
        if (punten.size() < 2) return g;
        double kwadraten = 0;
        for (std::size_t i = 0; i < punten.size(); ++i) {
            const double rest =
                static_cast<double>(punten[i]) - g.moyenne * static_cast<double>(beurten[i]);
            kwadraten += rest * rest;
        }
        const double gemiddeldeBeurten = static_cast<double>(g.beurten) / n;
        const double fout = std::sqrt(kwadraten / (n * (n - 1))) / gemiddeldeBeurten;
        g.onder = g.moyenne - kZ95 * fout;
        g.boven = g.moyenne + kZ95 * fout;
        return g;
    }
};

const char* kKleur[] = {"white", "yellow"};

Json spelerJson(const training::Cijfers& c, biljart::Niveau niveau, int i) {
    return {{"ball", kKleur[i]},      {"level", biljart::naamEngels(niveau)},
            {"points", c.punten},     {"innings", c.beurten},
            {"average", c.moyenne()}, {"high_run", c.hoogsteSerie}};
}

biljart::Niveau tweede(const MatchFlags& f) { return f.tegen.value_or(f.niveau); }

}  // namespace

biljart::Niveau niveauVan(const std::string& naam) {
    for (const biljart::Niveau niveau : biljart::kNiveaus)
        if (naam == biljart::naamEngels(niveau)) return niveau;
    throw JobError("a level must be \"strong\", \"club\" or \"beginner\", not \"" + naam + "\"");
}

std::uint64_t partijZaad(std::uint64_t zaad, int g) {
    return (zaad + static_cast<std::uint64_t>(g)) % training::kZaden;
}

MatchAntwoord speelMatches(const MatchFlags& flags) {
    training::controleer(flags.regels);
    if (flags.partijen < 1) throw JobError("--games must be at least 1");
    if (flags.zaad >= training::kZaden) throw JobError("--seed must be below 1000000");
    training::PartijOpties opties{flags.regels, {flags.niveau, tweede(flags)}, 0, {}};
    opties.computer.werkers = flags.werkers;
    opties.tafel = flags.tafel;
    const bool een = !flags.tegen || *flags.tegen == flags.niveau;
    std::vector<Steekproef> steekproeven(een ? 1 : 2);
    MatchAntwoord antwoord;
    for (int g = 0; g < flags.partijen; ++g) {
        opties.zaad = partijZaad(flags.zaad, g);
        const training::Wedstrijd w = training::speelPartij(opties);
        if (een) {
            steekproeven[0].punten.push_back(w.speler(0).punten + w.speler(1).punten);
            steekproeven[0].beurten.push_back(w.speler(0).beurten + w.speler(1).beurten);
        } else {
            for (int i = 0; i < 2; ++i) {
                steekproeven[static_cast<std::size_t>(i)].punten.push_back(w.speler(i).punten);
                steekproeven[static_cast<std::size_t>(i)].beurten.push_back(w.speler(i).beurten);
            }
        }
        if (flags.partijen == 1) antwoord.enige = w;
    }
    antwoord.partijen = flags.partijen;
    for (std::size_t i = 0; i < steekproeven.size(); ++i)
        antwoord.gemiddelden.push_back(steekproeven[i].samen(opties.niveaus[i]));
    return antwoord;
}

Json matchJson(const MatchFlags& flags, const MatchAntwoord& a) {
    Json j = {{"op", "match"},
              {"target", flags.regels.doel},
              {"innings_limit", flags.regels.beurten ? Json(*flags.regels.beurten) : Json()},
              {"seed", flags.zaad},
              {"games", a.partijen}};
    // Only the real table says so: the standard table's answers stay as they were.
    if (flags.tafel == biljart::TafelSoort::echt) j["table"] = "real";
    if (a.enige) {
        const training::Wedstrijd& w = *a.enige;
        j["players"] = {spelerJson(w.speler(0), flags.niveau, 0),
                        spelerJson(w.speler(1), tweede(flags), 1)};
        j["result"] = w.afloop() == training::Afloop::gelijk ? "draw" : "won";
        j["winner"] = w.winnaar() ? Json(kKleur[*w.winnaar()]) : Json();
    }
    Json levels = Json::array();
    for (const Gemiddelde& g : a.gemiddelden) {
        levels.push_back({{"level", biljart::naamEngels(g.niveau)},
                          {"points", g.punten},
                          {"innings", g.beurten},
                          {"average", g.moyenne},
                          {"interval", {g.onder, g.boven}}});
    }
    j["levels"] = levels;
    return j;
}

std::string matchText(const MatchFlags& flags, const MatchAntwoord& a) {
    std::ostringstream out;
    const std::string niveaus = std::string(biljart::naamEngels(flags.niveau)) + " against " +
                                biljart::naamEngels(tweede(flags));
    const std::string limiet =
        (flags.regels.beurten ? ", at most " + std::to_string(*flags.regels.beurten) + " innings"
                              : "") +
        (flags.tafel == biljart::TafelSoort::echt ? ", on the real table" : "");
    if (a.enige) {
        const training::Wedstrijd& w = *a.enige;
        out << "match to " << flags.regels.doel << " points" << limiet << ", " << niveaus
            << ", seed " << flags.zaad << "\n";
        char regel[128];
        std::snprintf(regel, sizeof regel, "%-10s %16s %16s\n", "", "white", "yellow");
        out << regel;
        const auto rij = [&](const char* naam, const std::string& a1, const std::string& a2) {
            std::snprintf(regel, sizeof regel, "%-10s %16s %16s\n", naam, a1.c_str(), a2.c_str());
            out << regel;
        };
        rij("level", biljart::naamEngels(flags.niveau), biljart::naamEngels(tweede(flags)));
        rij("points", std::to_string(w.speler(0).punten), std::to_string(w.speler(1).punten));
        rij("innings", std::to_string(w.speler(0).beurten), std::to_string(w.speler(1).beurten));
        rij("average", fixed(w.speler(0).moyenne(), 3), fixed(w.speler(1).moyenne(), 3));
        rij("high run", std::to_string(w.speler(0).hoogsteSerie),
            std::to_string(w.speler(1).hoogsteSerie));
        if (w.winnaar()) {
            out << kKleur[*w.winnaar()] << " wins\n";
        } else {
            out << "a draw\n";
        }
        return out.str();
    }
    out << a.partijen << " matches to " << flags.regels.doel << " points" << limiet << ", "
        << niveaus << ", seeds " << flags.zaad << " to " << partijZaad(flags.zaad, a.partijen - 1)
        << "\n";
    for (const Gemiddelde& g : a.gemiddelden) {
        out << biljart::naamEngels(g.niveau) << ": " << g.punten << " points in " << g.beurten
            << " innings, average " << fixed(g.moyenne, 3) << " (95 % interval "
            << fixed(g.onder, 3) << " to " << fixed(g.boven, 3) << ")\n";
    }
    return out.str();
}

}  // namespace cli
