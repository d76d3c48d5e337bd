// The settings file, against real files in a temporary folder: where it lies, the defaults when
// there is none, what is written is read back, a damaged file gives one line and the defaults and
// is kept aside byte for byte, one that cannot be read is left alone, and a write is atomic.
#include "instellingen.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "tijdelijk.h"

namespace {

namespace fs = std::filesystem;
using geschiedenis::Instellingen;

std::string inhoud(const fs::path& pad) {
    std::ifstream in(pad, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Every file in `map` but the settings themselves.
std::vector<fs::path> andere(const fs::path& map, const fs::path& instellingen) {
    std::vector<fs::path> uit;
    for (const auto& e : fs::directory_iterator(map)) {
        if (e.path() != instellingen) uit.push_back(e.path());
    }
    return uit;
}

struct Paden {
    const char* xdg;
    const char* home;
    const char* pad;
};

TEST(SettingsPath, FollowsXdgConfigHomeThenHomeAndIgnoresARelativeOne) {
    const Paden paden[] = {
        {"/x/config", "/home/p", "/x/config/biljart/instellingen.json"},
        {nullptr, "/home/p", "/home/p/.config/biljart/instellingen.json"},
        {"", "/home/p", "/home/p/.config/biljart/instellingen.json"},
        {"relatief/config", "/home/p", "/home/p/.config/biljart/instellingen.json"},
        {"relatief", "ook-relatief", ""},
        {nullptr, nullptr, ""},
    };
    for (const Paden& p : paden) {
        EXPECT_EQ(geschiedenis::instellingenPad(p.xdg, p.home), fs::path(p.pad))
            << (p.xdg ? p.xdg : "(unset)") << ", " << (p.home ? p.home : "(unset)");
    }
}

TEST(Settings, NoFileGivesTheDefaultsTheStandardTable) {
    const TijdelijkeMap map;
    const fs::path pad = map.pad / "biljart" / "instellingen.json";
    const geschiedenis::GelezenInstellingen g = geschiedenis::leesInstellingen(pad);
    EXPECT_EQ(g.instellingen, Instellingen{});
    EXPECT_EQ(g.instellingen.tafel, biljart::TafelSoort::standaard);
    EXPECT_EQ(g.melding, "");
    EXPECT_FALSE(fs::exists(pad)) << "reading makes nothing";
}

TEST(Settings, WhatIsWrittenIsReadBackAndNoTemporaryFileStays) {
    const TijdelijkeMap map;
    const fs::path pad = map.pad / "nieuw" / "biljart" / "instellingen.json";
    const Instellingen gevallen[] = {
        {biljart::TafelSoort::echt, biljart::Niveau::sterk, true, 2},
        {biljart::TafelSoort::standaard, biljart::Niveau::beginner, false, 1.5},
        {},
    };
    for (const Instellingen& i : gevallen) {
        ASSERT_EQ(geschiedenis::schrijfInstellingen(pad, i), "");
        const geschiedenis::GelezenInstellingen g = geschiedenis::leesInstellingen(pad);
        EXPECT_EQ(g.instellingen, i);
        EXPECT_EQ(g.melding, "");
        EXPECT_TRUE(andere(pad.parent_path(), pad).empty());
    }
}

TEST(Settings, AMissingFieldKeepsItsDefault) {
    const TijdelijkeMap map;
    const fs::path pad = map.pad / "instellingen.json";
    std::ofstream(pad) << R"({"version": 1, "table": "real"})";
    Instellingen verwacht;
    verwacht.tafel = biljart::TafelSoort::echt;
    EXPECT_EQ(geschiedenis::leesInstellingen(pad).instellingen, verwacht);
}

struct Beschadigd {
    const char* naam;
    const char* tekst;
    const char* waarom;  // part of the line
};

class DamagedSettings : public testing::TestWithParam<Beschadigd> {};

TEST_P(DamagedSettings, GiveOneLineAndTheDefaultsAndAreKeptAside) {
    const Beschadigd& c = GetParam();
    const TijdelijkeMap map;
    const fs::path pad = map.pad / "instellingen.json";
    std::ofstream(pad, std::ios::binary) << c.tekst;
    const geschiedenis::GelezenInstellingen g = geschiedenis::leesInstellingen(pad);
    EXPECT_EQ(g.instellingen, Instellingen{});
    EXPECT_NE(g.melding.find(c.waarom), std::string::npos) << g.melding;
    EXPECT_NE(g.melding.find("kept as instellingen.json.beschadigd-"), std::string::npos)
        << g.melding;
    EXPECT_EQ(g.melding.find('\n'), std::string::npos);
    EXPECT_FALSE(fs::exists(pad));
    const std::vector<fs::path> opzij = andere(map.pad, pad);
    ASSERT_EQ(opzij.size(), 1u);
    EXPECT_EQ(inhoud(opzij[0]), c.tekst) << "kept byte for byte";
    // The next write starts a fresh file and leaves the damaged one where it was.
    ASSERT_EQ(geschiedenis::schrijfInstellingen(pad, {}), "");
    EXPECT_EQ(andere(map.pad, pad), opzij);
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedSettings,
    testing::Values(
        Beschadigd{"CutShort", R"({"version": 1, "table": "re)", "not JSON"},
        Beschadigd{"Empty", "", "not JSON"},
        Beschadigd{"Binary", "\x89PNG\r\n\x1a\n\0\0", "not JSON"},
        Beschadigd{"AList", "[1, 2]", "not a JSON object"},
        Beschadigd{"NoVersion", R"({"table": "real"})", "no \"version\""},
        Beschadigd{"NewerVersion", R"({"version": 2, "table": "real"})",
                   "version 2, this biljart reads 1"},
        Beschadigd{"UnknownTable", R"({"version": 1, "table": "pool"})", "\"table\" is not"},
        Beschadigd{"UnknownLevel", R"({"version": 1, "level": "pro"})", "\"level\" is not"},
        Beschadigd{"StrokeNotAFlag", R"({"version": 1, "realistic_stroke": "yes"})",
                   "\"realistic_stroke\" is not"},
        Beschadigd{"ZoomBetweenSteps", R"({"version": 1, "zoom": 1.25})", "\"zoom\" is not"}),
    [](const auto& info) { return std::string(info.param.naam); });

TEST(Settings, OneThatCannotBeReadIsLeftAlone) {
    const TijdelijkeMap map;
    const fs::path pad = map.pad / "instellingen.json";
    fs::create_directories(pad / "binnen");  // a folder where the file should be
    const geschiedenis::GelezenInstellingen g = geschiedenis::leesInstellingen(pad);
    EXPECT_EQ(g.instellingen, Instellingen{});
    EXPECT_NE(g.melding.find("cannot be read"), std::string::npos) << g.melding;
    EXPECT_EQ(g.melding.find('\n'), std::string::npos);
    EXPECT_TRUE(fs::exists(pad / "binnen"));
}

TEST(Settings, AWriteThatCannotBeMadeSaysSoAndLeavesTheOldFile) {
    const TijdelijkeMap map;
    // The folder for the settings is a file: nothing can be written beneath it.
    std::ofstream(map.pad / "biljart") << "een bestand";
    const std::string melding =
        geschiedenis::schrijfInstellingen(map.pad / "biljart" / "instellingen.json", {});
    EXPECT_EQ(melding.rfind("settings not saved: ", 0), 0u) << melding;
    EXPECT_EQ(inhoud(map.pad / "biljart"), "een bestand");

    // A file that may not be replaced (a folder by its name) stays as it was, and no temporary
    // file is left beside it.
    const fs::path pad = map.pad / "instellingen.json";
    fs::create_directories(pad / "binnen");
    EXPECT_NE(geschiedenis::schrijfInstellingen(pad, {}), "");
    EXPECT_TRUE(fs::exists(pad / "binnen"));
    EXPECT_EQ(andere(map.pad, pad).size(), 1u) << "only the file named biljart";
}

}  // namespace
