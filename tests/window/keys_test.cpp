// The keys of the training view: all off at start, held back while a search holds the window,
// the zoom's three sizes within the screen, and the help that lists them.
#include "advisors/zoeken.h"
#include "toetsen.h"
#include "training_fixture.h"

namespace {

using KeysTest = TrainingViewTest;

TEST_F(KeysTest, EveryPartIsOffAtStart) {
    EXPECT_FALSE(sporen.aan);
    EXPECT_FALSE(voorbeeld.aan);
    EXPECT_FALSE(hulp.open());
    EXPECT_FALSE(s.shown(hulp.vlak));
    EXPECT_EQ(s.zoom(), 1);
    EXPECT_FALSE(herhaling.laatste.has_value());
}

// The three searches a button starts, each taking the waiting input in its first refresh.
struct Zoektocht {
    const char* name;
    double x, y;
    bool (*gezocht)(const BiljartScherm&);
};

void PrintTo(const Zoektocht& z, std::ostream* os) { *os << z.name; }

class KeysDuringASearch : public TrainingViewTest, public testing::WithParamInterface<Zoektocht> {};

TEST_P(KeysDuringASearch, AreHandledAfterIt) {
    tipKlik();
    speelUit();  // a shot to replay
    s.post(canvas::InputEvent::keyPress("r"));
    s.post(canvas::InputEvent::keyPress("t"));
    klikPaneel(GetParam().x, GetParam().y);
    EXPECT_TRUE(GetParam().gezocht(s)) << "the search ran to its end";
    EXPECT_FALSE(s.spel.rolt());
    EXPECT_FALSE(sporen.aan);
    EXPECT_EQ(s.pendingInput(), 2u);  // waiting for the loop, in their order
    s.refresh();
    EXPECT_TRUE(s.spel.rolt());  // the replay
    EXPECT_TRUE(sporen.aan);
    EXPECT_TRUE(sporen.tekening.getoond());
    speelUit();
}

INSTANTIATE_TEST_SUITE_P(
    Searches, KeysDuringASearch,
    testing::Values(
        Zoektocht{"hint", 503, 49, [](const BiljartScherm& s) { return s.adviesStaat.hint12; }},
        Zoektocht{"effect", 573, 11,
                  [](const BiljartScherm& s) { return s.adviesStaat.effectindeweg == 3; }},
        Zoektocht{"bestAim", 573, 30, [](const BiljartScherm& s) { return s.adviesStaat.hint2; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeysTest, DuringTheDemosSearchFromATimerToo) {
    tipKlik();
    speelUit();
    klikPaneel(503, 68);  // demo on: a search now, its shot in 1 s, the next search 15 s later
    s.advance(1000);
    const int ticks = speelUit();
    s.richten.aanwijzen({70, 25});
    // The search to come, worked out here: it moves the aim dot.
    Rekenen ref(testpos_start());
    ref.starten(
        {s.spel.rek.gx, s.spel.rek.gy, s.spel.rek.wx, s.spel.rek.wy, s.spel.rek.rx, s.spel.rek.ry});
    const double richt = biljart::hintdoe(ref, biljart::doelVan(roodIsDoel(s.spel))).richtpunt;
    ASSERT_NE(richt, s.richten.p());
    s.post(canvas::InputEvent::keyPress("r"));
    s.advance(15000 - 20 * ticks);    // the search comes due with the key waiting
    EXPECT_EQ(s.richten.p(), richt);  // it ran to its end,
    EXPECT_TRUE(s.spel.rolt());       // and then the key started the replay
    klikPaneel(503, 68);              // demo off
    speelUit();
}

// A screen that holds the window at 1.5 times its size (1149 x 751.5), not at 2.
class SmallScreen : public canvas::Backend {
public:
    explicit SmallScreen(Area a) : area_(a) {}
    void draw(const canvas::Window&) override {}
    void poll(canvas::Window&) override {}
    void wait(canvas::Window&, canvas::Millis) override {}
    std::optional<Area> usableArea() const override { return area_; }

private:
    Area area_;
};

TEST_F(KeysTest, CtrlPlusAndMinusStepThroughThreeSizesWithinTheScreen) {
    const auto zooms = [this](std::initializer_list<std::pair<const char*, bool>> keys) {
        std::vector<double> z;
        for (auto [key, ctrl] : keys) {
            s.dispatchKey(key, false, ctrl);
            z.push_back(s.zoom());
        }
        return z;
    };
    EXPECT_EQ(zooms({{"plus", false}, {"minus", false}}), (std::vector<double>{1, 1}));
    EXPECT_EQ(zooms({{"plus", true}, {"plus", true}, {"plus", true}}),
              (std::vector<double>{1.5, 2, 2}));
    EXPECT_EQ(zooms({{"minus", true}, {"minus", true}, {"minus", true}}),
              (std::vector<double>{1.5, 1, 1}));
    SmallScreen small({1149, 752});
    s.setBackend(&small);
    EXPECT_EQ(zooms({{"plus", true}, {"plus", true}}), (std::vector<double>{1.5, 1.5}));
    SmallScreen tiny({1000, 700});
    s.setBackend(&tiny);
    EXPECT_EQ(zooms({{"minus", true}, {"plus", true}}), (std::vector<double>{1, 1}));
    s.setBackend(nullptr);
}

TEST_F(KeysTest, TheHelpListsEveryKeyOfTheTableOverTheTable) {
    s.dispatchKey("F1");
    ASSERT_TRUE(s.shown(hulp.vlak));
    std::vector<std::string> teksten;
    for (const canvas::Item& item : hulp.vlak.items()) {
        if (const auto* t = std::get_if<canvas::Text>(&item.shape)) {
            teksten.push_back(t->text);
            EXPECT_EQ(t->style.font.family, "Serif");
            EXPECT_EQ(t->style.font.weight, canvas::Weight::Bold);
        }
    }
    std::vector<std::string> verwacht{"TOETSEN"};
    for (const Toets& t : s.toetsen.rijen()) {
        verwacht.push_back(t.label);
        verwacht.push_back(t.uitleg);
    }
    verwacht.push_back("MUIS");
    for (const MuisRij& m : kMuisRijen) {
        verwacht.push_back(m.label);
        verwacht.push_back(m.uitleg);
    }
    verwacht.push_back("taal: die van de locale (LANGUAGE=en: Engels)");
    verwacht.push_back("een toets of klik sluit de hulp");
    EXPECT_EQ(teksten, verwacht);
    const auto plek = s.placementOf(hulp.vlak);
    const auto tafelPlek = s.placementOf(tafel);
    EXPECT_GE(plek.y, tafelPlek.y);
    EXPECT_LE(plek.y + hulp.vlak.height(), tafelPlek.y + tafel.height());
    EXPECT_GE(plek.x, 0);
    EXPECT_LE(plek.x + hulp.vlak.width(), tafel.width());
}

TEST_F(KeysTest, TheHelpNamesTheMouseTheHButtonAndQuitting) {
    s.dispatchKey("F1");
    std::string alles;
    for (const canvas::Item& item : hulp.vlak.items()) {
        if (const auto* t = std::get_if<canvas::Text>(&item.shape)) alles += t->text + "\n";
    }
    for (const char* nodig : {"wiel", "kracht", "rechts", "bal slepen", "knop H", "Ctrl Q",
                              "stoppen", "laatste stoot terug"}) {
        EXPECT_NE(alles.find(nodig), std::string::npos) << nodig;
    }
}

// The state an undo leaves: the balls, the aim, the counters' texts.
struct NaTerug {
    biljart::Stand stand;
    double richtpunt;
    std::vector<std::string> tellers;
    bool operator==(const NaTerug&) const = default;
};

TEST_F(KeysTest, HUndoesAsTheHButtonDoes) {
    // The same shot in two windows, taken back by the button in one and by the key in the other.
    spel::Spel spel2;
    BiljartScherm s2{klok, spel2};
    KnopToetsen knopToetsen2{s2};
    const auto naTerug = [this](BiljartScherm& w, auto terug) {
        canvas::Canvas& p = w.boventafel_canvas;
        const Paar c = midden(p, w.paneel.halfwit);
        w.dispatchPress(p, Button::Left, c.x + 10, c.y - 5);
        w.dispatchRelease(p, Button::Left, c.x + 10, c.y - 5);
        EXPECT_TRUE(w.spel.rolt());
        for (int i = 0; i < 20000 && w.spel.rolt(); ++i) w.advance(20);
        terug(w);
        std::vector<std::string> tellers;
        for (const canvas::Item& i : p.items()) {
            if (const auto* t = std::get_if<canvas::Text>(&i.shape)) tellers.push_back(t->text);
        }
        return NaTerug{w.spel.stand(), w.richten.p(), tellers};
    };
    const biljart::Stand start = s.spel.stand();
    const NaTerug knop = naTerug(s, [](BiljartScherm& w) {
        w.dispatchPress(w.boventafel_canvas, Button::Left, 503, 11);
        w.dispatchRelease(w.boventafel_canvas, Button::Left, 503, 11);
    });
    EXPECT_EQ(knop.stand, start);
    const NaTerug toets = naTerug(s2, [](BiljartScherm& w) { w.dispatchKey("h"); });
    EXPECT_EQ(toets, knop);
    // As the button, not while the balls roll.
    tipKlik();
    s.advance(200);
    const biljart::Stand rollend = s.spel.stand();
    s.dispatchKey("h");
    EXPECT_TRUE(s.spel.rolt());
    s.advance(20);
    EXPECT_NE(s.spel.stand(), rollend);
    speelUit();
}

// Ctrl+Q quits from wherever the player is; q alone does nothing.
struct Stoppen {
    const char* name;
    const char* eerst;  // a key pressed before, or nullptr
    bool ctrl;
    bool dicht;
};

void PrintTo(const Stoppen& g, std::ostream* os) { *os << g.name; }

class CtrlQ : public TrainingViewTest, public testing::WithParamInterface<Stoppen> {};

TEST_P(CtrlQ, QuitsAsDesktopProgramsDo) {
    if (GetParam().eerst) s.dispatchKey(GetParam().eerst);
    s.dispatchKey("q", false, GetParam().ctrl);
    EXPECT_EQ(s.closed(), GetParam().dicht);
}

INSTANTIATE_TEST_SUITE_P(Keys, CtrlQ,
                         testing::Values(Stoppen{"ctrlQ", nullptr, true, true},
                                         Stoppen{"plainQ", nullptr, false, false},
                                         Stoppen{"ctrlQOverTheHelp", "F1", true, true},
                                         Stoppen{"plainQClosesTheHelpOnly", "F1", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeysTest, AnyKeyOrClickClosesTheHelpAndDoesNothingElse) {
    s.dispatchKey("F1");
    s.dispatchKey("t");
    EXPECT_FALSE(hulp.open());
    EXPECT_FALSE(s.shown(hulp.vlak));
    EXPECT_FALSE(sporen.aan);
    s.dispatchKey("question", true);
    EXPECT_TRUE(hulp.open());
    s.dispatchKey("other");
    EXPECT_FALSE(hulp.open());
    s.dispatchKey("F1");
    s.dispatchKey("F1");
    EXPECT_FALSE(hulp.open());

    s.dispatchKey("F1");
    tipKlik();  // on the cue-ball picture: closes, plays nothing
    EXPECT_FALSE(hulp.open());
    EXPECT_FALSE(s.spel.rolt());
    s.dispatchKey("F1");
    const double gx = s.spel.rek.gx;
    sleepRechts(s.spel.rek.gx, s.spel.rek.gy, {{300, 330}});
    EXPECT_FALSE(hulp.open());
    EXPECT_EQ(s.spel.rek.gx, gx);  // not moved
    tipKlik();                     // closed: clicks play again
    EXPECT_TRUE(s.spel.rolt());
    speelUit();
}

TEST_F(KeysTest, NoPreviewWhileTheHelpIsOpen) {
    s.dispatchKey("p");
    const Paar c = halfwitMidden();
    s.dispatchMotion(paneel, c.x, c.y);
    ASSERT_TRUE(voorbeeld.tekening.getoond());
    s.dispatchKey("F1");
    EXPECT_FALSE(voorbeeld.tekening.getoond());  // a press there would only close the help
    s.dispatchKey("escape");
    EXPECT_TRUE(voorbeeld.tekening.getoond());
}

}  // namespace

namespace {

// A key that arrives during a search is handled once, after it, and not again after the next
// search.
TEST_F(KeysTest, AKeyDuringASearchIsHandledOnceAfterItAndNeverAgain) {
    s.post(canvas::InputEvent::keyPress("t"));
    klikPaneel(573, 11);  // Effect: its refresh takes the key while the search holds the window
    EXPECT_FALSE(sporen.aan);
    s.refresh();
    EXPECT_TRUE(sporen.aan);
    klikPaneel(700, 70);  // the map away
    klikPaneel(573, 11);  // another search, with no key waiting
    s.refresh();
    EXPECT_TRUE(sporen.aan);
    EXPECT_EQ(s.pendingInput(), 0u);
}

}  // namespace
