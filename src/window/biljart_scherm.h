#pragma once

// The game window: the table view below and the aim panel above, over the game model. The two
// views show the model; the handlers, named as the game has always named them, turn the mouse
// into the model's operations. Everything else the window can do is a part (deel.h): it owns its
// items, listens to the model's events and to the window's, and uses what this class offers;
// nothing here knows a part. The parts are added in training.cpp, one line each.
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "beelden.h"
#include "canvas/toolkit.h"
#include "paar.h"
#include "richt_paneel.h"
#include "scherm_maten.h"
#include "signaal.h"
#include "spel.h"
#include "tafel_zicht.h"
#include "teller_zicht.h"
#include "toetsen.h"

class Deel;

class BiljartScherm : public canvas::Window {
public:
    // Opens the click sound; throws when audio or the sound file is missing. Tests hand in
    // one that returns nullptr, which gives a silent simulation.
    using GeluidOpener = std::function<std::shared_ptr<ClickSound>()>;

    BiljartScherm(std::shared_ptr<canvas::Clock> klok, const GeluidOpener& openGeluid);
    ~BiljartScherm();

    // --- the table view's handlers (tafel.cpp) ---
    void verplaatswit(const Paar& e);
    void verplaatsgeel(const Paar& e);
    void verplaatsrood(const Paar& e);
    void geelwijs(const Paar& e);
    void roodwijs(const Paar& e);

    // --- the aim (richten.cpp) ---
    // The aim position: the aim dot's centre, as the model holds it.
    double p() const { return spel.richten.richtpunt(); }
    // The ghost ball and aim line for `richtpunt`.
    void reken(double richtpunt);
    void aanwijs(const Paar& e);
    void aanwijzen(const Paar& e);
    void verschuiven(const Paar& e);
    void schuiven(const Paar& e);
    void pasBoventafelaan(const spel::Bereik& bereik);
    void mouse_wheel(const canvas::Event& e);

    // --- shots (schot.cpp) ---
    void mikken(const Paar& e);
    void losbander(const Paar& e);
    void loslaten(const Paar& e);
    void blokkeerboventafel();
    void deblokkeerboventafel();
    void animatie();
    void update_tafel();
    // Plays that launched shot again, `tikMs` between the ticks; false when the window cannot
    // now (a shot running, a search, a button held).
    bool speelOpnieuw(const spel::Lancering& lancering, double tikMs);

    // --- advice and demo (advies.cpp) ---
    void ingedrukt(const Paar& e);
    void effect_knop(const Paar& e);
    void hint_knop(const Paar& e);
    void hint_knop2(const Paar& e);
    void demo_knop(const Paar& e);
    void demoronde();

    // --- undo and reset (herstel.cpp) ---
    void H_knop(const Paar& e);
    void reset_knop(const Paar& e);

    // --- for the parts ---
    // The stroke that a left press at `e` on the panel would play now, if any: a press on the
    // cue-ball picture, or on a dot of the tip map (or the Hint's target dot), within its click
    // circle. The tip is the offset from the cue-ball picture's centre.
    std::optional<biljart::Slag> slagBijDruk(const Paar& e) const;
    // The stroke that Hint's second press would play now, if it is waiting for one.
    std::optional<biljart::Slag> hintSlag() const;
    // A key of a part; the help lists every key in the order added.
    void voegToetsToe(Toets toets);
    const Toetsen& toetsen() const { return toetsen_; }
    // An overlay over the table (the help): while one is open any key or click closes it and
    // does nothing else. `sluit` is called to close it.
    void openOverlay(std::function<void()> sluit);
    void sluitOverlay();
    bool overlayOpen() const { return static_cast<bool>(sluitOverlay_); }
    bool zoekt() const { return zoekend > 0; }
    // Runs after every event and timer the window handles.
    spel::Signaal<> naElkeGebeurtenis;
    // A shot's end has been handled: drawn, counted, the panel free again.
    spel::Signaal<> schotAfgehandeld;
    // The dot of a tip on the tip map when the map comes with margins (robust advice).
    std::function<canvas::ShapeStyle(int code, double marge)> margeStip;

    spel::Spel spel;
    canvas::Canvas& tafel_canvas;
    canvas::Canvas& boventafel_canvas;
    Beelden beelden;
    TafelZicht tafel;
    RichtPaneel paneel;
    TellerZicht tellers;

    // The two-press buttons: Hint found a shot (`ac`: the panel point its second press plays),
    // the second Hint's two aims (`u`) and which it shows, the tip map's press count.
    bool hint12 = false, hint2 = false;
    Paar ac{0, 0};
    std::pair<double, double> u{0, 0};
    int effectindeweg = 0;
    // The demo: on, which phase comes next, its timer, and a phase waiting for a shot's end.
    bool start = false, odd = false;
    canvas::TimerId demoTimer = 0;
    bool demoWachtOpSchot = false;
    // The drag from the cue ball: the distances are measured once per drag; it has moved since
    // its press.
    bool eenmaal = true;
    bool sleepBewogen = false;
    // The shot being animated: more steps to come, and the time between ticks.
    bool animeer = false;
    double animatieTik = scherm::kAnimatieMs;
    // Searches running now (nested), and the keys that came meanwhile, handled after them.
    int zoekend = 0;
    std::vector<canvas::KeyEvent> uitgesteldeToetsen;

    // The parts, in the order added.
    std::vector<std::unique_ptr<Deel>> delen;
    template <class D>
    D& deel() const {
        for (const auto& d : delen) {
            if (auto* gevonden = dynamic_cast<D*>(d.get())) return *gevonden;
        }
        throw std::logic_error("no such part");
    }

private:
    void koppelGeblokkeerd(bool aan);
    // Every shot ends a pending Hint or second-Hint press and takes the target dot away; a shot
    // from the panel also takes the tip map away.
    void vergeetHints();
    void wisTipKaartAlsGetoond();
    void kiesDoel(biljart::Bal doel);
    void speelOpPunt(const Paar& e, spel::Bron bron);
    void speelAf(spel::Bron bron);
    void tekenTipKaart();
    void toets(const Toets* toets, const canvas::KeyEvent& k);

    // The panel's handlers that the lock detaches while a shot runs.
    struct Koppeling {
        canvas::Handle item;
        canvas::ItemInput input;
        canvas::Handler handler;
    };
    std::vector<Koppeling> vergrendelbaar_;
    canvas::Handler wiel_;
    Toetsen toetsen_;
    std::function<void()> sluitOverlay_;
    // Who presses the Hint button: the player, or the demo for him.
    spel::Bron hintDrukker_ = spel::Bron::speler;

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
