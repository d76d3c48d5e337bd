// The language chosen from the desktop's locale, in gettext's order, for every kind of setting a
// desktop, a terminal or a test runner gives.
#include "keuze.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Geval {
    const char* naam;
    taal::Omgeving omgeving;  // LANGUAGE, LC_ALL, LC_MESSAGES, LANG
    const char* taal;
};

void PrintTo(const Geval& g, std::ostream* os) { *os << g.naam; }

const std::vector<std::string> kEngels{"en"};

class Keuze : public testing::TestWithParam<Geval> {};

TEST_P(Keuze, FollowsTheLocaleAsGettextReadsIt) {
    EXPECT_EQ(taal::kies(GetParam().omgeving, kEngels), GetParam().taal);
}

INSTANTIATE_TEST_SUITE_P(
    Omgevingen, Keuze,
    testing::Values(
        // No locale at all, and the C locales: the game's own Dutch, as it always spoke.
        Geval{"nothingSet", {}, "nl"}, Geval{"langC", {"", "", "", "C"}, "nl"},
        Geval{"langPosix", {"", "", "", "POSIX"}, "nl"},
        Geval{"langCUtf8", {"", "", "", "C.UTF-8"}, "nl"},
        // A language's locale, generated on the machine or not.
        Geval{"englishUs", {"", "", "", "en_US.UTF-8"}, "en"},
        Geval{"englishGbWithModifier", {"", "", "", "en_GB.UTF-8@euro"}, "en"},
        Geval{"englishBare", {"", "", "", "en"}, "en"},
        Geval{"dutch", {"", "", "", "nl_NL.UTF-8"}, "nl"},
        Geval{"flemish", {"", "", "", "nl_BE@euro"}, "nl"},
        // A language without a catalogue reads English.
        Geval{"german", {"", "", "", "de_DE.UTF-8"}, "en"},
        Geval{"korean", {"", "", "", "ko_KR.UTF-8"}, "en"},
        // LC_ALL over LC_MESSAGES over LANG.
        Geval{"lcAllCOverEnglish", {"", "C", "en_US.UTF-8", "en_US.UTF-8"}, "nl"},
        Geval{"lcMessagesOverLang", {"", "", "en_US.UTF-8", "nl_NL.UTF-8"}, "en"},
        Geval{"lcAllOverLcMessages", {"", "nl_NL.UTF-8", "en_US.UTF-8", ""}, "nl"},
        // LANGUAGE is a list in order of preference, read before the locale...
        Geval{"languageOverLang", {"en", "", "", "nl_NL.UTF-8"}, "en"},
        Geval{"languageFirstKnown", {"fr:nl:en", "", "", "en_US.UTF-8"}, "nl"},
        Geval{"languageCountryName", {"en_GB:nl", "", "", "nl_NL.UTF-8"}, "en"},
        Geval{"languageNoneKnownThenLocale", {"fr:de", "", "", "nl_NL.UTF-8"}, "nl"},
        Geval{"languageNoneKnownNorLocale", {"fr", "", "", "de_DE.UTF-8"}, "en"},
        Geval{"languageEmptyEntries", {":en:", "", "", "de_DE.UTF-8"}, "en"},
        // ...but not under plain C, so that LC_ALL=C gives a test the game's own texts whatever
        // LANGUAGE a desktop set; C.UTF-8 is no plain C.
        Geval{"languageUnderLcAllC", {"en", "C", "", "en_US.UTF-8"}, "nl"},
        Geval{"languageWithNoLocale", {"en", "", "", ""}, "nl"},
        Geval{"languageUnderCUtf8", {"en", "", "", "C.UTF-8"}, "en"}));

// A country's own catalogue goes before its language's.
TEST(Keuze, ACountrysCatalogueBeforeItsLanguages) {
    const std::vector<std::string> catalogi{"en", "pt", "pt_BR"};
    EXPECT_EQ(taal::kies({"", "", "", "pt_BR.UTF-8"}, catalogi), "pt_BR");
    EXPECT_EQ(taal::kies({"", "", "", "pt_PT.UTF-8"}, catalogi), "pt");
    EXPECT_EQ(taal::kies({"", "", "", "pt_PT.UTF-8"}, {"en", "pt_BR"}), "en");
}

}  // namespace
