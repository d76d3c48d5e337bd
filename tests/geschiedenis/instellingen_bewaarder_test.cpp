// The settings between runs, against real files in a temporary folder: no file starts as the
// game always has and writes nothing; a change is written and the next run starts with it; a
// damaged file gives one line and the defaults and is kept aside.
#include "instellingen_bewaarder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tijdelijk.h"

namespace {

namespace fs = std::filesystem;
using biljart::Niveau;
using biljart::TafelSoort;
using geschiedenis::InstellingenBewaarder;

// One run of the game: the model, the session over it and the settings put on both.
struct Looptijd {
    spel::Spel spel;
    training::Sessie sessie{spel};
    std::ostringstream fouten;
    InstellingenBewaarder bewaarder;
    explicit Looptijd(const fs::path& pad) : bewaarder(spel, sessie, pad, fouten) {}
};

TEST(SettingsKept, NoFileStartsAsAlwaysAndWritesNothing) {
    TijdelijkeMap map;
    const fs::path pad = map.pad / "biljart" / "instellingen.json";
    Looptijd run(pad);
    EXPECT_EQ(run.spel.tafelSoort(), TafelSoort::standaard);
    EXPECT_EQ(run.spel.niveau(), Niveau::club);
    EXPECT_FALSE(run.sessie.oefenen());
    EXPECT_EQ(run.fouten.str(), "");
    EXPECT_FALSE(fs::exists(pad));
}

TEST(SettingsKept, WhatChangesIsWrittenAndTheNextRunStartsWithIt) {
    TijdelijkeMap map;
    const fs::path pad = map.pad / "biljart" / "instellingen.json";
    {
        Looptijd run(pad);
        ASSERT_TRUE(run.spel.kiesTafel(TafelSoort::echt));
        EXPECT_TRUE(fs::exists(pad));
        run.spel.zetNiveau(Niveau::sterk);
        run.sessie.schakel(true, true);
    }
    Looptijd volgende(pad);
    EXPECT_EQ(volgende.spel.tafelSoort(), TafelSoort::echt);
    EXPECT_EQ(volgende.spel.niveau(), Niveau::sterk);
    EXPECT_TRUE(volgende.sessie.echteStoot());
    EXPECT_EQ(volgende.fouten.str(), "");
    // Back to the standard table: the run after that starts there.
    ASSERT_TRUE(volgende.spel.kiesTafel(TafelSoort::standaard));
    EXPECT_EQ(geschiedenis::leesInstellingen(pad).instellingen.tafel, TafelSoort::standaard);
}

TEST(SettingsKept, ADamagedFileGivesOneLineAndTheDefaultsAndIsKeptAside) {
    TijdelijkeMap map;
    const fs::path pad = map.pad / "instellingen.json";
    {
        std::ofstream uit(pad);
        uit << "{\"version\": 1, \"table\": \"re";
    }
    Looptijd run(pad);
    EXPECT_EQ(run.spel.tafelSoort(), TafelSoort::standaard);
    const std::string fouten = run.fouten.str();
    EXPECT_NE(fouten.find("damaged"), std::string::npos) << fouten;
    EXPECT_EQ(fouten.find('\n'), fouten.size() - 1) << fouten;
    int bewaard = 0;
    for (const auto& e : fs::directory_iterator(map.pad)) {
        if (e.path() != pad) ++bewaard;
    }
    EXPECT_EQ(bewaard, 1);
}

}  // namespace
