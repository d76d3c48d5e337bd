#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "advisors/foutmodel.h"
#include "driebanden.h"
#include "echte_stoot.h"
#include "oefeningen.h"
#include "spel.h"
#include "wedstrijd.h"

// The training session over the game model, without a window: training mode and its
// three-cushion figures, the realistic stroke with its seed and its strays, the drill being
// played with its position and tallies, and the turns of a match. It listens to the model (a
// shot's end, an undo, a reset) and tells its own listeners what changed; the window's parts show
// it and turn keys into its operations, and the history's recorder writes what it counted.
//
// A shot is counted in one place, as its end is heard (the board, the drill's tally, the match),
// and taken back in one place, by the undo of that shot, so that every count agrees.
//
// Its member definitions are split by concern: sessie.cpp (training mode, the strays, counting
// and taking back), sessie_oefening.cpp (the drills), sessie_wedstrijd.cpp (a match).
namespace training {

// A drill's tally in this session: points out of shots played from its own position, and apart
// from them those played from its position nudged, which is another position of the same kind.
struct Turf {
    int raak = 0;
    int pogingen = 0;
    int verschovenRaak = 0;
    int verschovenPogingen = 0;
    friend bool operator==(const Turf&, const Turf&) = default;
};

// The end of one of the player's shots as the session counted it, and so as an undo of it takes
// it back.
struct GeteldSchot {
    spel::SchotKlaar klaar;
    bool opBord = false;  // training mode counted it (and the history records it)
    // The drill (its id) whose position it was played from, nudged or not; empty when it was
    // played from anywhere else, so that the history holds a drill's shots as its tally does.
    std::string oefening;
    bool inTurf = false;      // it went into the drill's tally: played from the drill's position
    bool verschoven = false;  // that position nudged: tallied apart
    std::optional<biljart::Niveau> strooi;  // the level it strayed at (the realistic stroke)
    Cijfers bordVoor;                       // the board's figures before it
};

class Sessie {
public:
    // `zaad` is the first session's seed; the nudges and the matches draw from sequences of
    // their own that start from it.
    explicit Sessie(spel::Spel& spel, std::uint64_t zaad = beginZaad());
    Sessie(const Sessie&) = delete;
    Sessie& operator=(const Sessie&) = delete;

    // --- training mode (O) and the realistic stroke (E) ---
    bool oefenen() const { return oefenen_; }
    bool echteStoot() const { return echteStoot_; }
    // As the keys set them: the realistic stroke only with training mode. Switched on, training
    // mode starts a session, switched off it ends it. Nothing while a match runs.
    void schakel(bool oefenen, bool echteStoot);
    const Cijfers& cijfers() const { return cijfers_; }
    std::uint64_t zaad() const { return zaad_; }                 // the session's seed
    std::uint64_t volgende() const { return volgende_; }         // the number of its next stray
    const std::string& afwijking() const { return afwijking_; }  // how the last stroke strayed

    // --- drills ---
    // The whole library; the session offers the part of it for the table in use (opEchteTafel on
    // the real table), and follows the table when it changes: the drill being played stays, laid
    // anew, if it has a stroke on the new table, else no drill is played (oefeningVervallen).
    // Each table keeps its own tallies: a position is another drill on another table.
    void zetBibliotheek(Bibliotheek bibliotheek);
    const Bibliotheek& bibliotheek() const { return bibliotheek_; }  // the table's drills
    std::optional<std::size_t> actief() const { return actief_; }    // the drill being played
    const biljart::Stand& positie() const { return positie_; }       // its balls, nudged or not
    Turf turf(const std::string& id) const;
    const std::map<std::string, Turf>& turven() const { return turven_; }
    // Each lays the drill's position (and answers whether it did): drill `index`; its position
    // again; the drill `stap` places on (round the library); its object balls nudged a little.
    // Nothing while a shot rolls or a match runs.
    bool kies(std::size_t index);
    bool zetTerug();
    bool naast(int stap);
    bool verschuif();

    // --- a match ---
    // The match running, if any; kept until the next one once it has ended, its players too.
    const std::optional<Wedstrijd>& wedstrijd() const { return wedstrijd_; }
    const std::optional<Wedstrijd>& laatsteWedstrijd() const { return laatsteWedstrijd_; }
    const Spelers& spelers() const { return spelers_; }
    // The computer is at the table of the match running.
    bool computerAanStoot() const;
    // A match runs, or was left while its last stroke still rolls.
    bool wedstrijdBezig() const { return wedstrijd_.has_value() || stoptNaSchot_; }
    // The people's strokes stray (the realistic stroke was on as the match began), at this level.
    bool mensenStrooien() const { return mensenStrooien_; }
    biljart::Niveau wedstrijdNiveau() const { return wedstrijdNiveau_; }
    // The strays' seeds of white's and yellow's player.
    const std::array<std::uint64_t, 2>& wedstrijdZaden() const { return zaden_; }

    // From the start position, with training mode off and the hand work with it; false, with
    // nothing changed, while a match runs or a shot rolls. Throws std::invalid_argument for
    // rules that allow no match.
    bool beginWedstrijd(const Regels& regels, std::optional<biljart::Niveau> tegenstander);
    // Once the end of a shot has been shown: the next stroke's turn, or the match's end.
    void volgendeBeurt();
    // The stroke at the table could not be played: a miss, and the match goes on.
    void mist();
    // Leaves the match, nothing counted further; a stroke still rolling ends first.
    void verlaatWedstrijd();

    // --- what changed ---
    spel::Signaal<> modusGewijzigd;  // O or E, a new session's seed, how the last stroke strayed
    spel::Signaal<std::uint64_t> begonnen;  // a session of training mode began, with this seed
    spel::Signaal<> geeindigd;              // and ended
    spel::Signaal<const Cijfers&> geteld;   // the board's figures changed
    spel::Signaal<const GeteldSchot&> schotGeteld;
    spel::Signaal<const GeteldSchot&> schotTeruggenomen;
    spel::Signaal<> oefeningGewijzigd;  // a drill chosen or ended, a tally changed
    // A drill's position laid, the balls moved from where they were.
    spel::Signaal<const biljart::Stand&> oefeningGelegd;
    // The drill being played has no stroke on the table just chosen: no drill is played now.
    spel::Signaal<const Oefening&> oefeningVervallen;
    spel::Signaal<> wedstrijdBegonnen;
    spel::Signaal<bool> beurt;                         // a turn begins; true when another player's
    spel::Signaal<> wedstrijdGewijzigd;                // a shot counted, or the match left or over
    spel::Signaal<const Wedstrijd&> wedstrijdVoorbij;  // played to its end
    spel::Signaal<> wedstrijdGestopt;                  // the ordinary game again

private:
    void zetModus(bool oefenen, bool echteStoot);
    void zetCijfers(const Cijfers& cijfers);
    spel::Gespeeld strooi(const spel::Gespeeld& bedoeld, const biljart::Stand& van);
    // The one place a shot is counted, and the one place it is taken back.
    void tel(const spel::SchotKlaar& klaar);
    void neemTerug();
    // Adds a shot to its drill's tally (+1) or takes it off (-1).
    void telTurf(const GeteldSchot& geteld, int richting);
    // A reset: a new session, its figures, seed and tallies anew, no drill.
    void nieuweSessie();
    // The table changed: its drills, its tallies, and the drill played if it has a stroke there.
    void volgTafel();
    void telWedstrijd(const spel::SchotKlaar& klaar);
    void zetBeurt(bool nieuweSpeler);
    void naSchot();
    void stop();

    spel::Spel& spel_;
    bool oefenen_ = false;
    bool echteStoot_ = false;
    Cijfers cijfers_;
    std::uint64_t zaad_;
    std::uint64_t volgende_ = 0;
    std::string afwijking_;
    // The last shot counted, while an undo can still take it back.
    std::optional<GeteldSchot> laatste_;

    Bibliotheek alles_;        // both tables' drills, as read
    Bibliotheek bibliotheek_;  // the table's in use
    std::optional<std::size_t> actief_;
    biljart::Stand positie_{};
    std::map<std::string, Turf> turven_;        // by drill id, on the table in use
    std::map<std::string, Turf> andereTurven_;  // on the other table, kept aside
    std::uint64_t verschuifZaad_;
    std::uint64_t verschuivingen_ = 0;  // nudges drawn this session

    std::optional<Wedstrijd> wedstrijd_;
    std::optional<Wedstrijd> laatsteWedstrijd_;
    Spelers spelers_{};
    bool mensenStrooien_ = false;
    biljart::Niveau wedstrijdNiveau_ = biljart::Niveau::club;
    std::uint64_t wedstrijdZaad_;  // the last match's; each match takes the next two
    std::array<std::uint64_t, 2> zaden_{};
    std::array<std::uint64_t, 2> volgendeStrooi_{};
    // Training mode and the realistic stroke as the match found them, for after it.
    bool oefenenVoorWedstrijd_ = false;
    bool echteStootVoorWedstrijd_ = false;
    bool geteld_ = false;        // the shot that just ended counted in the match
    bool stoptNaSchot_ = false;  // left during a stroke: the game is set back when it ends
};

}  // namespace training
