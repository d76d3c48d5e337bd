#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "biljart_scherm.h"
#include "deel.h"
#include "wedstrijd.h"
#include "wedstrijd_beeld.h"
#include "wedstrijd_keuze.h"

// A three-cushion match (W): the player with white against a second player at the same
// computer or against the computer, yellow. W opens the form over the table; Enter starts the
// match from the start position. Whoever is at the table strikes his own ball; a human's strokes
// are exact, or stray at his level when the realistic stroke (E) was on as the match began;
// the computer's stroke is chosen by training::bedenk at its level and strays at that level,
// each player from his own seed. The board over the counters and the line on the top rail show
// the figures and whose turn it is.
//
// The computer's turn: the rail says it is thinking and a short timer runs the search after the
// window has drawn that; meanwhile and while its stroke rolls, presses go nowhere and keys other
// than Escape are ignored. The stroke is then set on the panel as Hint sets one and pressed on
// the cue-ball picture, so it is animated and heard as the player's own.
//
// While a match runs, training mode stays off (its board and history count no match shot), and
// the undo, the reset, the demo, placing balls by hand and the drills do nothing. Escape asks
// once on the rail; a second Escape leaves the match, any other key goes on with it. At the end
// a summary over the table, closed by any key, and the match in the history (when the game keeps
// one); the game is then the ordinary game again.
class WedstrijdDeel : public Deel {
public:
    explicit WedstrijdDeel(BiljartScherm& scherm);

    static constexpr int kDenkMs = 60;  // ms from the drawn "thinking" to the search

    // The form.
    canvas::Canvas& keuzeVlak;
    WedstrijdKeuze keuze;
    bool keuzeOpen() const { return scherm_.shown(keuzeVlak); }
    void openKeuze();

    // The match.
    std::optional<training::Wedstrijd> wedstrijd;  // while one runs
    wedstrijdbeeld::Spelers spelers{};
    bool echteStoot = false;  // the humans' strokes stray, at `niveau`
    biljart::Niveau niveau = biljart::Niveau::club;
    std::array<std::uint64_t, 2> zaden{};
    std::array<std::uint64_t, 2> volgende{};
    bool vraagtVerlaten = false;  // Escape once: the question is on the rail
    canvas::TimerId denkTimer = 0;
    // The computer is at the table: thinking, or its stroke rolling.
    bool computerAan() const;

    canvas::Canvas& bord;                        // over the counters
    canvas::Canvas& strook;                      // over the table's top rail
    canvas::Canvas& uitslag;                     // the summary, over the table
    std::optional<training::Wedstrijd> laatste;  // the last match that ended, as it ended
    bool uitslagOpen() const { return scherm_.shown(uitslag); }

    // Starts a match with these rules; false, with nothing changed, while a shot rolls.
    bool begin(const training::Regels& regels, std::optional<biljart::Niveau> tegenstander);
    // Leaves the match at once, nothing counted further.
    void verlaat();

private:
    void beurt(bool nieuweSpeler);
    void denk();
    void naSchot();
    void einde();
    void stop();
    bool neemToets(const Toets* t, const canvas::KeyEvent& k);
    void tekenStrook();
    void toonUitslag();
    // The match that ended into the history, when the game keeps one.
    void bewaar();

    BiljartScherm& scherm_;
    std::int64_t beginMs_ = 0;   // when the match began, ms since 1970
    std::uint64_t zaad_;         // the last match's; each match takes the next two
    bool geteld_ = false;        // the shot that just ended was counted
    bool rekent_ = false;        // the computer's search is still to run
    bool naSchotTerug_ = false;  // left during a stroke: the game is set back when it ends
};
