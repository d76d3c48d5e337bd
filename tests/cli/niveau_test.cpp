// The computer's levels play averages in their order: strong above club above beginner, each
// over about a hundred innings of its own matches from the start position, and each level's
// interval clear of the next one's average. (The full calibration, over thousands of innings,
// is the README's `biljart-sim match --games` command; this is its quick check.)
#include <gtest/gtest.h>

#include "match.h"

namespace {

cli::Gemiddelde gemiddelde(biljart::Niveau niveau, int partijen, int doel) {
    cli::MatchFlags flags;
    flags.niveau = niveau;
    flags.regels.doel = doel;
    flags.partijen = partijen;
    flags.zaad = 500;
    const cli::MatchAntwoord a = cli::speelMatches(flags);
    EXPECT_EQ(a.gemiddelden.size(), 1u);
    const cli::Gemiddelde g = a.gemiddelden.at(0);
    EXPECT_GE(g.beurten, 80) << biljart::naamEngels(niveau);
    return g;
}

TEST(Niveaus, StrongAboveClubAboveBeginner) {
    const cli::Gemiddelde beginner = gemiddelde(biljart::Niveau::beginner, 4, 6);
    const cli::Gemiddelde club = gemiddelde(biljart::Niveau::club, 7, 6);
    const cli::Gemiddelde sterk = gemiddelde(biljart::Niveau::sterk, 9, 8);
    EXPECT_LT(beginner.moyenne, club.moyenne);
    EXPECT_LT(club.moyenne, sterk.moyenne);
    EXPECT_LT(beginner.boven, club.moyenne);
    EXPECT_LT(club.boven, sterk.moyenne);
}

}  // namespace
