// The tool's words in the player's language: --lang, else the locale as the game reads it, on a
// machine where no locale but C is generated. Only the "words" follow it; every other key and
// value of an answer is the same in every language.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

namespace {

using nlohmann::json;

struct ToolRun {
    int status;
    json answer;
};

// The tool through the shell with only the locale's variables given here: the test runner's
// LC_ALL=C taken away.
ToolRun run(const std::string& locale, const std::string& args, const std::string& input = "") {
    const std::string command = "printf '%s\\n' '" + input +
                                "' | env -u LC_ALL -u LC_MESSAGES -u LANG -u LANGUAGE " + locale +
                                " " + BILJART_SIM + " " + args + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {-1, {}};
    std::string out;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    const int raw = pclose(pipe);
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, json::parse(out, nullptr, false)};
}

// The shot Hint finds from the start: a quarter ball on red, four cushions, yellow.
const std::string kHintShot = "shot --units --aim 11 --speed 0.74";

struct Geval {
    const char* naam;
    const char* locale;
    const char* lang;  // --lang, or none
    bool engels;
};

void PrintTo(const Geval& g, std::ostream* os) { *os << g.naam; }

class ToolLang : public testing::TestWithParam<Geval> {};

TEST_P(ToolLang, WordsInTheLanguageTheRestUnchanged) {
    const Geval& g = GetParam();
    const std::string lang = *g.lang ? std::string(" --lang ") + g.lang : "";
    ToolRun r = run(g.locale, kHintShot + lang);
    ASSERT_EQ(r.status, 0);
    ASSERT_TRUE(r.answer.is_object());
    const json words = r.answer["words"];
    if (g.engels) {
        EXPECT_EQ(words["stroke"], "⅛ ball left · centre · speed 7");
        EXPECT_EQ(words["pattern"], "red · S · L · L · S · yellow");
    } else {
        EXPECT_EQ(words["stroke"], "⅛ bal links · midden · kracht 7");
        EXPECT_EQ(words["pattern"], "rood · K · L · L · K · geel");
    }
    // Scripts read the rest, "pattern" too: as under C without --lang, key for key.
    ToolRun c = run("LC_ALL=C", kHintShot);
    r.answer.erase("words");
    c.answer.erase("words");
    EXPECT_EQ(r.answer, c.answer);
    EXPECT_EQ(r.answer["pattern"], "rood · K · L · L · K · geel");
}

INSTANTIATE_TEST_SUITE_P(
    Locales, ToolLang,
    testing::Values(Geval{"cLocale", "LC_ALL=C", "", false}, Geval{"noLocale", "", "", false},
                    // en_US.UTF-8 need not be generated: a fresh Debian has only C.UTF-8.
                    Geval{"english", "LANG=en_US.UTF-8", "", true},
                    Geval{"languageList", "LANG=C.UTF-8 LANGUAGE=fr:en", "", true},
                    Geval{"germanReadsEnglish", "LANG=de_DE.UTF-8", "", true},
                    Geval{"dutch", "LANG=nl_BE.UTF-8", "", false},
                    Geval{"flagOverLocale", "LANG=en_US.UTF-8", "nl", false},
                    Geval{"flagUnderC", "LC_ALL=C", "en", true}));

TEST(ToolLang, HintAndMarginSayTheirStrokeInWords) {
    const ToolRun hint = run("LC_ALL=C", "hint --units --lang en");
    ASSERT_EQ(hint.status, 0);
    EXPECT_EQ(hint.answer["words"], json({{"stroke", "⅛ ball left · centre · speed 7"}}));
    const ToolRun margin = run("LC_ALL=C",
                               "margin --units --lang en --aim 16 --speed 0.99 "
                               "--tip 14.75,0 --samples 4");
    ASSERT_EQ(margin.status, 0);
    EXPECT_EQ(margin.answer["words"],
              json({{"stroke", "¼ ball left · 3 o'clock, ¾ tip · speed 10"}}));
}

TEST(ToolLang, TheBatchTakesItForEveryJob) {
    const std::string job = R"({"op":"shot","pos":[208.7,208.7,208.7,254.7,550.1,208.7],)"
                            R"("target_red":true,"aim":11,"speed":0.74,"tip":[0,0],"units":true})";
    const ToolRun r = run("LC_ALL=C", "batch --lang en", job);
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.answer["words"]["pattern"], "red · S · L · L · S · yellow");
}

TEST(ToolLang, ALanguageWithoutACatalogueIsRefused) {
    EXPECT_EQ(run("LC_ALL=C", kHintShot + " --lang fr").status, 2);
    EXPECT_EQ(run("LC_ALL=C", kHintShot + " --lang").status, 2);
}

}  // namespace
