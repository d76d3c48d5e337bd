// The texts through gettext with the build's English catalogue: the stroke and the pattern in an
// English-speaking player's words, the source texts kept where they must be, and the language
// set and refused. The tests run under LC_ALL=C, where no English locale is loaded.
#include "taal.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "patroon.h"
#include "spoor.h"
#include "stootmaat.h"

namespace {

using biljart::Bal;
using biljart::Kussen;
using biljart::Zijde;

// English set from the build's catalogue, Dutch again after each test.
class Engels : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(taal::begin({BILJART_LOCALE_BUILT}, "en")); }
    void TearDown() override { taal::zet(taal::kBron); }
};

struct RaakGeval {
    double fractie;
    Zijde zijde;
    const char* engels;
};

constexpr RaakGeval kRaakGevallen[] = {
    {1, Zijde::midden, "full ball"},       {0.9, Zijde::links, "full ball"},
    {0.75, Zijde::rechts, "¾ ball right"}, {0.5, Zijde::links, "½ ball left"},
    {0.25, Zijde::links, "¼ ball left"},   {1.0 / 18, Zijde::rechts, "thin right"},
    {1.0 / 18, Zijde::links, "thin left"}, {0, Zijde::links, "miss"},
    {-2.0 / 3, Zijde::links, "miss"},
};

TEST_F(Engels, TheHitAsABallFractionAndSide) {
    for (const RaakGeval& g : kRaakGevallen) {
        EXPECT_EQ(biljart::raakTekst(biljart::Raak{g.fractie, g.zijde}), g.engels) << g.fractie;
    }
    EXPECT_EQ(biljart::raakTekst(std::nullopt), "miss");
}

struct TipGeval {
    int klok;
    double tips;
    const char* engels;
};

// One tip or less is singular, more plural.
constexpr TipGeval kTipGevallen[] = {
    {0, 0, "centre"},
    {12, 1, "12 o'clock, 1 tip"},
    {9, 0.5, "9 o'clock, ½ tip"},
    {3, 0.25, "3 o'clock, ¼ tip"},
    {3, 1.25, "3 o'clock, 1¼ tips"},
    {8, 1.5, "8 o'clock, 1½ tips"},
    {6, 2, "6 o'clock, 2 tips"},
};

TEST_F(Engels, TheTipAsAClockAndTips) {
    for (const TipGeval& g : kTipGevallen) {
        EXPECT_EQ(biljart::tipTekst({g.klok, g.tips}), g.engels) << g.engels;
    }
}

TEST_F(Engels, TheWholeStrokeLine) {
    const biljart::Stootmaat m{biljart::Raak{0.5, Zijde::links}, Bal::rood,
                               biljart::Tipmaat{2, 1.5}, 7};
    EXPECT_EQ(biljart::stootTekst(m), "½ ball left · 2 o'clock, 1½ tips · speed 7");
    taal::zet("nl");
    EXPECT_EQ(biljart::stootTekst(m), "½ bal links · 2 uur, 1½ tip · kracht 7");
}

// The cases of the Dutch pattern's test (tests/sim/units_test.cpp), in English.
TEST_F(Engels, ThePatternWithLongAndShortRails) {
    using biljart::BalContact;
    using biljart::BandContact;
    const auto op = [](Bal a, Bal b, long stap) { return BalContact{stap, a, b, 0, 0}; };
    struct Geval {
        std::vector<BandContact> banden;
        std::vector<BalContact> ballen;
        const char* engels;
        const char* geelSpeelt;  // the same track with yellow as the cue ball
    };
    const Geval gevallen[] = {
        {{{5, 0, 0, Kussen::Boven}, {9, 0, 0, Kussen::Rechts}, {14, 0, 0, Kussen::Onder}},
         {op(Bal::wit, Bal::rood, 2), op(Bal::wit, Bal::geel, 20)},
         "red · L · S · L · yellow",
         "red · L · S · L · white"},
        {{{2, 0, 0, Kussen::Onder}, {9, 0, 0, Kussen::Links}, {14, 0, 0, Kussen::Boven}},
         {op(Bal::wit, Bal::geel, 5), op(Bal::wit, Bal::rood, 20)},
         "cushion · L · yellow · S · L · red",
         "cushion · L · white · S · L · red"},
    };
    for (const Geval& g : gevallen) {
        biljart::Spoor spoor;
        spoor.banden = g.banden;
        spoor.balContacten = g.ballen;
        EXPECT_EQ(biljart::patroon(spoor), g.engels);
        EXPECT_EQ(biljart::patroon(spoor, {Bal::wit, Bal::geel, Bal::rood}), g.geelSpeelt);
    }
}

// What scripts read stays in the game's own words on the thread that asks so, and only there.
TEST_F(Engels, BrontaalKeepsTheSourceTextsOnItsOwnThread) {
    const biljart::Tipmaat tip{6, 2};
    {
        const taal::Brontaal bron;
        EXPECT_EQ(biljart::tipTekst(tip), "6 uur, 2 tip");
        std::string elders;
        std::thread([&] { elders = biljart::tipTekst(tip); }).join();
        EXPECT_EQ(elders, "6 o'clock, 2 tips");
    }
    EXPECT_EQ(biljart::tipTekst(tip), "6 o'clock, 2 tips");
    EXPECT_EQ(taal::huidig(), "en");
}

TEST_F(Engels, ATextWithoutATranslationIsShownAsWritten) {
    const char* tekst = "een tekst die geen catalogus kent";
    EXPECT_EQ(taal::_(tekst), tekst);
    EXPECT_STREQ(taal::_p("een samenhang", "K"), "K");
    EXPECT_STREQ(taal::_n("%s ding", "%s dingen", 3), "%s dingen");
}

TEST_F(Engels, NamesFromTheDrillsFileInTheLanguageSet) {
    const std::string nl = "Korte hoek 1", en = "Short angle 1";
    EXPECT_EQ(taal::tweetalig(nl, en), en);
    taal::zet("nl");
    EXPECT_EQ(taal::tweetalig(nl, en), nl);
}

TEST(Taal, OnlyTheSourceLanguageAndTheCataloguesCanBeSet) {
    EXPECT_EQ(taal::talen(), (std::vector<std::string>{"nl", "en"}));
    EXPECT_THROW(taal::zet("fr"), std::invalid_argument);
    EXPECT_THROW(taal::zet(""), std::invalid_argument);
    EXPECT_EQ(taal::huidig(), "nl");
}

TEST(Taal, AFolderWithoutTheCataloguesIsPassedOver) {
    EXPECT_FALSE(taal::begin({"no/such/folder", "."}, "nl"));
    EXPECT_EQ(taal::huidig(), "nl");
}

TEST(Taal, FormsFilledInTheirOwnOrder) {
    EXPECT_EQ(taal::vul("%s uur, %s tip", {"2", "1½"}), "2 uur, 1½ tip");
    EXPECT_EQ(taal::vul("kracht %s", {"7"}), "kracht 7");
    // Fewer values than places: the rest stay as written.
    EXPECT_EQ(taal::vul("%s en %s", {"a"}), "a en %s");
}

}  // namespace
