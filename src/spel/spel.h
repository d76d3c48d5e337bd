#pragma once

// The game model: everything the game is, without a window. It owns the simulation (the cue ball
// in its white ball's fields, see Rollen), the aim settings the panel shows, the drag shot in
// progress, the snapshot the undo puts back, the counters, which ball a player strikes, the
// player's level and whether the advice is robust, and whether a player may do things by hand.
// Its operations are the game's: place a ball, set the aim, play a stroke or a drag shot, step
// the shot, end it, undo, reset, and the advisors' searches.
//
// It tells its listeners what happened, in this order for a shot:
//   begonnen  a shot was launched: what was played, by whom, from where, and the state right
//             after the launch (tracks, replay, margins of the shot played);
//   gestapt   after every step of it, with where the balls are (tracks grow, the window moves
//             the pictures);
//   klaar     it came to rest and was ended: what it scored (the counters below count it);
//   geplaatst balls were put somewhere by hand, back by the undo, or to the start (tracks and
//             margins forget what no longer starts where the balls are);
//   gevonden  the shot finder found a shot (the margins show its margin).
// Apart from shots, each change that is not a shot's:
//   gericht           the object ball, the aim position or the speed changed;
//   stootbalGekozen   the other ball strikes from now on, and the object ball may have changed
//                     with it (the aim panel shows the balls in their new roles);
//   niveauGewijzigd   the player's level changed;
//   robuustGewijzigd  the robust advice was switched on or off;
//   handwerkGewijzigd the undo, the reset, the demo and placing by hand were switched on or off;
//   tafelGewijzigd    the shots play on the other table from now on (the balls may have moved).
// The window's views and parts and the training session listen; the model never calls them.
#include <array>
#include <memory>
#include <optional>
#include <utility>

#include "advisors/foutmodel.h"
#include "advisors/marge.h"
#include "advisors/proef.h"
#include "advisors/tipgrid.h"
#include "ballen.h"
#include "gebeurtenissen.h"
#include "klik.h"
#include "rekenen.h"
#include "rollen.h"
#include "signaal.h"
#include "slag.h"
#include "spoor.h"
#include "standaard_tafel.h"
#include "stootmaat.h"
#include "tafel.h"
#include "telling.h"

namespace spel {

using biljart::Punt;

// The aim the panel sets: the object ball, the aim dot on the slider and the speed. The aim
// position is the dot's centre; the dot is kept by its two edges, as it is moved, so the position
// is the same number the panel's dot stands at.
struct Richten {
    Bal doel = Bal::rood;
    double stipLinks = 42;   // panel px, the aim dot's left edge; 42 .. 51 is a full-ball hit
    double stipRechts = 51;  // panel px
    double vaart = 1;        // speed setting

    double richtpunt() const { return (stipLinks + stipRechts) / 2; }
    void schuif(double ds) {
        stipLinks += ds;
        stipRechts += ds;
    }
};

// The object ball a drag line reaches (none, or the nearer of two), and how far off its centre the
// line passes, signed by side.
struct Bereik {
    std::optional<Bal> bal;
    double mis = 0;
};

// A shot the shot finder found, where it starts, and its margin when the search knows it.
struct Gevonden {
    Slag slag;
    Stand van;
    std::optional<biljart::Marge> marge;
};

// The tip map: each grid tip's code (2 point, 1 carom, 0) and, from a robust search, its margin.
struct TipKaart {
    std::array<int, biljart::kTipAantal> codes{};
    std::optional<std::array<double, biljart::kTipAantal>> marges;
};

class Spel {
public:
    // Without a sound the simulation is silent and records its clicks.
    explicit Spel(const Stand& start = biljart::kStartPositie,
                  std::shared_ptr<ClickSound> geluid = nullptr);
    Spel(const Spel&) = delete;
    Spel& operator=(const Spel&) = delete;

    Rekenen rek;
    Rollen rollen;
    Sleep sleep;
    Ongedaan ongedaan;
    Stand startpositie = biljart::kStartPositie;  // where a reset puts the balls
    // The player's own shots (and the computer's) stray by this (the realistic stroke); none:
    // they are exact. The demo's shots and replays never stray.
    Verstoring verstoring;

    Signaal<const Lancering&> begonnen;
    Signaal<const StapGezet&> gestapt;
    Signaal<const SchotKlaar&> klaar;
    Signaal<const BallenGeplaatst&> geplaatst;
    Signaal<const Gevonden&> gevonden;
    Signaal<const Richten&> gericht;
    Signaal<Bal> stootbalGekozen;
    Signaal<biljart::Niveau> niveauGewijzigd;
    Signaal<bool> robuustGewijzigd;
    Signaal<bool> handwerkGewijzigd;
    Signaal<biljart::TafelSoort> tafelGewijzigd;

    // The counters of caroms, three-cushion points and turns: the first listener of `klaar`.
    Telling telling;

    // --- balls (by colour) ---
    Stand stand() const;
    Punt bal(Bal kleur) const;
    // Puts a ball by hand where it may lie (biljart::magLiggen); false, with nothing changed,
    // where it may not, while a shot is running or while the hand work is off.
    bool plaats(Bal kleur, Punt p);
    // Puts all three balls by hand at once where they may lie (biljart::controleer), as a
    // position is set up; false, with nothing changed, where they may not, while a shot runs or
    // while the hand work is off.
    bool leg(const Stand& stand);

    // --- aim ---
    const Richten& richten() const { return richten_; }
    void kiesDoel(Bal doel);
    // Moves the aim dot by `ds` panel px.
    void schuifRicht(double ds);
    void zetVaart(double vaart);
    // Aims at the object ball with `richtpunt` (not necessarily the dot's): the ghost ball's box
    // x0, y0, x1, y1, and the aim line from the cue ball's centre to the ghost ball's.
    std::array<double, 4> spookbal(double richtpunt);
    std::array<double, 4> richtlijn() const;
    // The stroke the panel has set up, with this tip.
    Slag slag(biljart::Tip tip) const {
        return {richten_.doel, richten_.richtpunt(), richten_.vaart, tip};
    }
    Bal stootbal() const { return rollen.stootbal; }
    // The ball the next stroke strikes; the balls stay where they lie. An object ball that is
    // now the cue ball gives its place to the other one. Tells stootbalGekozen when it changed.
    void kiesStootbal(Bal kleur);

    // --- the player ---
    // His level: the error model of the robust advice and of the realistic stroke.
    biljart::Niveau niveau() const { return niveau_; }
    void zetNiveau(biljart::Niveau niveau);
    // Robust advice: the searches prefer forgiving shots at the level's error model; none: plain.
    std::optional<biljart::MargeOpties> robuust() const;
    void zetRobuust(bool aan);
    // The undo, the reset, the demo and placing balls by hand; a match switches them off.
    bool handwerk() const { return handwerk_; }
    void zetHandwerk(bool aan);

    // --- the table ---
    // The standard table plays on `rek` itself, step by step as it always has; the real table
    // is a model of its own behind the table interface. Everything below plays on the chosen one.
    biljart::TafelSoort tafelSoort() const;
    biljart::Tafel& tafel();
    const biljart::Tafel& tafel() const;
    // Plays on the other table from now on: the balls stay where they lie where they may lie
    // on it (its balls' size), else they go to the start position. False, with nothing changed,
    // while a shot runs; tells tafelGewijzigd when the table changed.
    bool kiesTafel(biljart::TafelSoort soort);

    // --- drag ---
    void meetAfstanden();
    // The drag line now ends at `p`: which object ball it reaches.
    Bereik sleepNaar(Punt p);

    // --- shots ---
    bool rolt() const { return lopend_.has_value(); }
    // Takes the undo's snapshot and launches; nothing while a shot is running.
    void speel(const Slag& slag, Bron bron);
    void speelSleep(Bron bron);  // towards sleep.eind at the panel's speed
    // Puts the game back as it was right after that launch and plays it again; when it has
    // ended, everything is as it was before the replay: a replay shows a shot, it moves nothing.
    // False, with nothing played, while a shot runs or when it was launched on the other table.
    bool herhaal(const Lancering& lancering);
    bool kanHerhalen(const Lancering& lancering) const;
    // One step of the running shot; false once it has come to rest.
    bool stap();
    // Ends the shot that has come to rest: what it scored; its counters clear for the next.
    Uitslag rondAf();
    // What the simulation's counters hold now, cleared for the next shot.
    Uitslag neemUitslag();
    // The counters count what the simulation's counters hold now, cleared for the next shot.
    void scoor();

    // --- undo and reset ---
    // The balls and the object ball back from the snapshot; answers the snapshot's aim. The
    // counters score the balls put back as a shot of their own with a turn taken off first, so
    // every count stays as it was (and the turns' count is told). Nothing (none) while a shot
    // runs or the hand work is off.
    std::optional<double> terug();
    // A new game: the balls to the start position, red the object ball, the counters at 0.
    // False, with nothing changed, while a shot runs or the hand work is off.
    bool reset();

    // --- advice ---
    // The searches' trials are never heard: hold this around a search.
    [[nodiscard]] biljart::GeluidUit stil() { return biljart::GeluidUit(tafel()); }
    // Whether the shots are heard (a search holds them silent while it runs).
    void zetGeluid(bool aan) { tafel().zetGeluid(aan); }
    Slag zoekSchot();
    TipKaart tipKaart();
    std::pair<double, double> besteRichtingen();

    // The margin of `slag` played from `van`, where the balls lay (the balls now are not moved).
    biljart::Marge margeVan(const Stand& van, const Slag& slag,
                            const biljart::MargeOpties& opties) const;

    // --- looking ahead ---
    // The shot `slag` would play from where the balls lie, in colours, worked out on a silent
    // copy.
    biljart::Spoor voorspel(const Slag& slag) const;
    // A stroke or a drag shot from where the balls lie, in a player's units (stootmaat.h).
    biljart::Stootmaat maat(const Gespeeld& schot) const;
    // A copy of the standard table's simulation launched with `slag` from where the balls lie.
    Rekenen gelanceerd(const Slag& slag) const;
    // A silent copy of the chosen table launched with `slag` from where the balls lie.
    std::unique_ptr<biljart::Tafel> tafelGelanceerd(const Slag& slag) const;
    // The track of a launched simulation, in colours.
    biljart::Spoor spoorVan(const Rekenen& gelanceerd) const;

private:
    struct Lopend {
        Gespeeld gespeeld;
        Gespeeld bedoeld;
        Stand van;
        Bron bron;
        std::optional<biljart::Marge> marge;
        // The shot's record: step by step on the standard table; the real table's, worked out
        // at the launch.
        std::optional<biljart::SpoorOpname> opname;
        std::shared_ptr<const biljart::Spoor> echtVerloop;
        long stappen = 0;
    };
    void begin(Gespeeld gespeeld, Gespeeld bedoeld, const Stand& van, Bron bron);
    // The margin of the stroke meant, while the advice is robust (none for a replay).
    std::optional<biljart::Marge> margeBijLancering(const Gespeeld& bedoeld, const Stand& van,
                                                    Bron bron) const;
    // What the player's own shot becomes with the stray; anything else is played as meant.
    Gespeeld verstoor(const Gespeeld& bedoeld, const Stand& van, Bron bron) const;
    // Every search takes the undo's snapshot, with the aim and object ball it searched at.
    void zoekSnapshot();
    Slag naarVelden(Slag slag) const;
    // The balls of the chosen table at `velden` (in its fields), at rest.
    void zetVelden(const Stand& velden);
    // The track of the shot just launched on the chosen table, in colours.
    biljart::Spoor spoorNaLancering() const;
    // Where the balls may lie on the chosen table.
    biljart::Ligfout ligfout(const Stand& stand) const;

    // The real table while it is chosen; none: the standard table, `rek` itself.
    std::unique_ptr<biljart::Tafel> echt_;
    biljart::StandaardTafel standaard_{rek};
    std::optional<Lopend> lopend_;
    // Whether the undo's snapshot holds where a shot started (a search takes it too).
    bool snapshotVanSchot_ = false;
    // The game as it stood when a replay began, put back when it ends.
    struct VoorHerhaling {
        Rekenen rek;
        std::unique_ptr<biljart::Tafel> echt;
        Rollen rollen;
        Ongedaan ongedaan;
        Sleep sleep;
        bool snapshotVanSchot;
    };
    std::optional<VoorHerhaling> voorHerhaling_;
    Richten richten_;
    biljart::Niveau niveau_ = biljart::Niveau::club;
    bool robuust_ = false;
    bool handwerk_ = true;
};

}  // namespace spel
