#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "jobs.h"
#include "partij.h"

// biljart-sim match: computer against computer, headless, from the start position. One match
// answers its scoreboard; many answer each level's average over all their innings with a 95 %
// interval (the matches are the units: innings within one match are not independent).
namespace cli {

struct MatchFlags {
    biljart::Niveau niveau = biljart::Niveau::club;
    std::optional<biljart::Niveau> tegen;  // the second player's level; the first's when none
    training::Regels regels;
    std::uint64_t zaad = 1;  // match g of many plays with seed zaad + g
    int partijen = 1;
    int werkers = biljart::zoekWerkers();
    biljart::TafelSoort tafel = biljart::TafelSoort::standaard;
};

// A level's total over many matches.
struct Gemiddelde {
    biljart::Niveau niveau;
    long punten = 0;
    long beurten = 0;
    double moyenne = 0;
    double onder = 0, boven = 0;  // the 95 % interval
};

// The seed of match g of many that start at `zaad`.
std::uint64_t partijZaad(std::uint64_t zaad, int g);

// Plays the flags' matches; each one's figures go to `naElke`, when given.
struct MatchAntwoord {
    std::optional<training::Wedstrijd> enige;  // the match, when only one was played
    std::vector<Gemiddelde> gemiddelden;       // one per level that played
    int partijen = 0;
};
MatchAntwoord speelMatches(const MatchFlags& flags);

Json matchJson(const MatchFlags& flags, const MatchAntwoord& antwoord);
std::string matchText(const MatchFlags& flags, const MatchAntwoord& antwoord);

// A level by its English name; throws JobError for any other text.
biljart::Niveau niveauVan(const std::string& naam);

}  // namespace cli
