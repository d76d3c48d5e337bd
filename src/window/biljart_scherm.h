#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "advisors/foutmodel.h"
#include "advisors/marge.h"
#include "canvas/toolkit.h"
#include "constanten.h"
#include "paar.h"
#include "rekenen.h"
#include "scherm_maten.h"
#include "spoor.h"
#include "spoor_tekening.h"

struct Toets;

// The ghost circle field: the handle of the ghost circle, or false (no circle, no drag),
// or true (a drag from the white ball is in progress).
class RondVeld {
public:
    static RondVeld cirkel(canvas::Handle h) { return RondVeld(Soort::Cirkel, h); }
    static RondVeld waarde(bool b) { return RondVeld(b ? Soort::Waar : Soort::Onwaar, 0); }

    bool isOnwaar() const { return soort_ == Soort::Onwaar; }
    bool isWaar() const { return soort_ == Soort::Waar; }
    // The circle's handle, or 0 when the field holds true or false.
    canvas::Handle handle() const { return soort_ == Soort::Cirkel ? handle_ : 0; }

private:
    enum class Soort { Cirkel, Onwaar, Waar };
    RondVeld(Soort s, canvas::Handle h) : soort_(s), handle_(h) {}
    Soort soort_;
    canvas::Handle handle_;
};

// The game window: the table view below, the aim panel above, and every handler. Fields are
// public because the simulation and the tests read and write them directly.
class BiljartScherm : public canvas::Window {
public:
    // Opens the click sound; throws when audio or the sound file is missing. Tests hand in
    // one that returns nullptr, which gives a silent simulation.
    using GeluidOpener = std::function<std::shared_ptr<ClickSound>()>;

    BiljartScherm(std::shared_ptr<canvas::Clock> klok, const GeluidOpener& openGeluid);

    // Table view (tafel.cpp).
    void tekenSpel(const std::array<double, 6>& pos);
    void update_tafel();
    void verplaatswit(const Paar& e);
    void verplaatsgeel(const Paar& e);
    void verplaatsrood(const Paar& e);
    void geelwijs(const Paar& e);
    void roodwijs(const Paar& e);

    // Aim panel (paneel.cpp).
    double p() const;
    void reken(double richtpunt);
    void aanwijs(const Paar& e);
    void aanwijzen(const Paar& e);
    void verschuiven(const Paar& e);
    void schuiven(const Paar& e);
    void pasBoventafelaan(std::pair<int, double> bereik);
    void mouse_wheel(const canvas::Event& e);
    void ingedrukt(const Paar& e);

    // Shots and scoring (schot.cpp).
    void mikken(const Paar& e);
    void losbander(const Paar& e);
    void loslaten(const Paar& e);
    void blokkeerboventafel();
    void deblokkeerboventafel();
    void animatie();
    void score();

    // Advice and demo (advies.cpp).
    void effect_knop(const Paar& e);
    void hint_knop(const Paar& e);
    void hint_knop2(const Paar& e);
    void demo_knop(const Paar& e);
    void demoronde();

    // Undo and reset (herstel.cpp).
    void H_knop(const Paar& e);
    void reset_knop(const Paar& e);

    // The training view: every part is off at start and switched by a key (toetsen.cpp holds
    // the table of keys). Tracks (sporen.cpp), replay (herhaling.cpp), preview of the shot
    // under the pointer (voorbeeld.cpp), zoom (toetsen.cpp), help (hulp.cpp) and robust advice
    // with margins (marge.cpp).
    void sporenToets(const canvas::KeyEvent& k);
    void herhaalToets(const canvas::KeyEvent& k);
    void voorbeeldToets(const canvas::KeyEvent& k);
    void groterToets(const canvas::KeyEvent& k);
    void kleinerToets(const canvas::KeyEvent& k);
    void hulpToets(const canvas::KeyEvent& k);
    void margeToets(const canvas::KeyEvent& k);
    // Plays the last shot again from its launch, scoring nothing.
    void herhaal(bool halfTempo);
    // Shows, moves or takes away the preview after whatever has changed.
    void voorbeeldBijwerken();
    void toonHulp(bool open);

    // State of the two-press buttons, the tip map and the demo.
    canvas::Handle doel = 0;
    bool hint12 = false, hint2 = false;
    bool start = false, odd = false;
    int effectindeweg = 0;
    std::array<canvas::Handle, biljart::kTipAantal> ba{};
    Rekenen::Startvector startpositie = biljart::kStartPositie;
    bool eenmaal = true;

    Rekenen rek;
    canvas::Canvas& tafel_canvas;
    canvas::Canvas& boventafel_canvas;

    canvas::Image biljart_image, schaduw, wittebal, gelebal, rodebal, demo, stop, reset, hint, H,
        effect, halverode, halvewitte, halvegele, snelheid, grrood, grgeel, balrood, balgeel;

    canvas::Handle witschaduw = 0, roodschaduw = 0, geelschaduw = 0;
    canvas::Handle wit = 0, geel = 0, rood = 0;
    canvas::Handle knop_Demo = 0, knop_Reset = 0, knop_Hint = 0, knop_Hint2 = 0, knop_H = 0,
                   knop_Effect = 0;
    int aantal_caramboles = 0, aantal_driebanders = 0, aantal_beurten = 0;
    canvas::Handle caramboles = 0, driebanders = 0, beurten = 0;
    bool gele_bal = true;
    RondVeld rond = RondVeld::waarde(false);
    canvas::Handle lijn = 0;
    canvas::Handle halfrood = 0, halfwit = 0, roodvk = 0, puntbal = 0, canvas_bal = 0,
                   cirkeltje = 0, puntje = 0;
    double vaart = 1;
    bool animeer = false;
    Paar ac{0, 0};
    std::pair<double, double> u{0, 0};

    // True from the panel lock to its release: a shot is being animated.
    bool geblokkeerd = false;
    // The current drag from the white ball has moved since its press.
    bool sleepBewogen = false;
    // A demo phase came due during a shot and runs when the shot has ended.
    bool demoWachtOpSchot = false;
    canvas::TimerId demoTimer = 0;

    // A launched shot as the simulation held it right after its launch (aim, target, speed,
    // tip or drag end, spin, ghost point: everything its steps read) and its track.
    struct Lancering {
        Rekenen toestand;
        std::shared_ptr<const biljart::Spoor> spoor;
    };
    std::optional<Lancering> laatsteSchot;
    bool sporenAan = false, voorbeeldAan = false, hulpOpen = false;
    // The last shot's track still starts where the balls were: no undo, reset or placement since.
    bool sporenGeldig = false;
    bool herhalingLoopt = false;
    double animatieTik = scherm::kAnimatieMs;  // ms between the ticks of the shot being animated
    long schotStap = 0;                        // steps of the last animated shot taken so far
    // Searches running now (nested), and the keys that came meanwhile, handled after them.
    int zoekend = 0;
    std::vector<canvas::KeyEvent> uitgesteldeToetsen;
    // Where the pointer rests on the panel, with no button held.
    std::optional<Paar> muisOpPaneel;
    canvas::Handle laken = 0;  // the cloth picture: tracks lie just above it
    SpoorTekening sporen, voorbeeld;
    canvas::Canvas& hulp_canvas;

    // Robust advice (M): Hint, Effect and the second Hint prefer forgiving shots, and the panel
    // shows the margin of the panel's last shot at the player's level (Shift+M). The texts lie
    // on a clear canvas over the panel's free part that lets the pointer through to the panel,
    // shown while M is on: the panel itself keeps the items it always had.
    bool margeAan = false;
    biljart::Niveau niveau = biljart::Niveau::club;
    canvas::Canvas& marge_canvas;
    canvas::Handle margeTekst = 0, niveauTekst = 0;
    // The panel's last shot, found by Hint or launched by a tip press, as the margin plays it:
    // the simulation with the balls where it starts, its aim, target, speed and tip offset. Kept
    // with M off too, so that M shows its margin at once; a drag shot, a reset or a ball placed
    // by hand forgets it.
    struct PaneelSchot {
        Rekenen stand;
        double richtpunt;
        bool geleBal;
        double vaart;
        double tipX;
        double tipY;
    };
    std::optional<PaneelSchot> paneelSchot;
    std::optional<biljart::Marge> marge;  // its margin at the level, while M is on

private:
    void maakTafel();
    void maakKnoppen();
    void maakTellers();
    void maakRichtpaneel();
    void tekenBallen();
    void koppelBallen();
    void koppelSleepschot();
    void koppelGeblokkeerd(bool aan);

    void verplaatsBal(const Paar& e, double& x, double& y, double ax, double ay, double bx,
                      double by, canvas::Handle schaduwItem, canvas::Handle balItem);
    void wisSpookbal();
    void verschuifRicht(double ds);
    void toonDoelSet(bool rood);
    // The speed marker with its left edge at `links`, or where the present speed puts it.
    void tekenSnelheid(double links);
    void tekenSnelheidVoorVaart();
    // Every shot ends a pending Hint or second-Hint press and takes the target dot away.
    void vergeetHints();
    void vervangTeller(canvas::Handle& tekst, const char* label, int aantal, double y);
    void tekenTellers();
    // A toolkit handler that hands the pointer position on to one of ours.
    canvas::Handler paarHandler(void (BiljartScherm::*handler)(const Paar&));
    Paar middenHalfwit() const;
    bool inKlikCirkel(const Paar& e) const;
    void wisTipKaart();
    void tekenTipKaart();

    void koppelTraining();
    void maakHulp();
    void maakMargeVlak();
    // A key of the training view (nullptr: one without a binding of its own).
    void toets(const Toets* toets, const canvas::KeyEvent& k);
    void schotGelanceerd();
    void begintSpoor();
    void volgSpoor();
    void vergeetSporen();
    // The tip point whose shot the preview shows now, if any.
    std::optional<Paar> voorbeeldTip() const;
    // Whether a left press at `e` on the panel would play a tip shot at `e` now.
    bool drukSpeelt(const Paar& e) const;

    biljart::MargeOpties margeOpties() const;
    // The searches of the advice buttons, plain or with M on robust.
    Rekenen::Schot zoekSchot(double richtpunt);
    std::pair<double, double> zoekRichtingen(double richtpunt);
    // The tip map: each tip's code and the style of its dot, with M on a shade of its margin.
    struct TipKaart {
        std::array<int, biljart::kTipAantal> codes;
        std::array<canvas::ShapeStyle, biljart::kTipAantal> stippen;
    };
    TipKaart zoekTipKaart();
    // A shot found or launched from the panel; `bekend` is its margin when already known.
    void onthoudSchot(PaneelSchot schot, std::optional<biljart::Marge> bekend = std::nullopt);
    void vergeetMarge();
    // Works out the margin of the panel's shot at the level (unless it is known) and shows it
    // with the level, or with M off takes both away.
    void toonMarge(std::optional<biljart::Marge> bekend = std::nullopt);

    // What the preview shows: the shot these values launch from the balls' places.
    struct VoorbeeldSchot {
        std::array<double, 6> stand;
        double richtpunt;
        bool geleBal;
        double vaart;
        double tipX;
        double tipY;
        friend bool operator==(const VoorbeeldSchot&, const VoorbeeldSchot&) = default;
    };
    std::optional<VoorbeeldSchot> voorbeeldVan;

    friend class ZoekSlot;
};

// Held while a search holds the window: keys that come meanwhile wait for it to end, so no key
// starts anything inside a search.
class ZoekSlot {
public:
    explicit ZoekSlot(BiljartScherm& s) : s_(s) { ++s_.zoekend; }
    ~ZoekSlot();
    ZoekSlot(const ZoekSlot&) = delete;
    ZoekSlot& operator=(const ZoekSlot&) = delete;

private:
    BiljartScherm& s_;
};
