#pragma once

#include "biljart_scherm.h"
#include "deel.h"
#include "sessie.h"
#include "wedstrijd_beeld.h"
#include "wedstrijd_keuze.h"

// A three-cushion match (W), as the session plays it: the player with white against a second
// player at the same computer or against the computer, yellow. W opens the form over the table;
// Enter has the session start the match from the start position. The board over the counters
// and the line on the top rail show the figures and whose turn it is; each new turn sets the
// panel to the striker's own ball, aimed full at red.
//
// The computer's turn: the rail says it is thinking and a short timer runs the search after the
// window has drawn that; meanwhile and while its stroke rolls, presses go nowhere and keys other
// than Escape are ignored. The stroke (training::bedenk at its level) is then set on the panel as
// Hint sets one and pressed on the cue-ball picture, so it is animated and heard as the player's
// own; the session strays it at the computer's level.
//
// What a match keeps out (training mode, the undo, the reset, the demo, placing balls by hand,
// the drills) the session and the model refuse while it runs. Escape asks once on the rail; a
// second Escape leaves the match, any other key goes on with it. At the end a summary over the
// table, closed by any key; the game is then the ordinary game again.
class Wedstrijdleiding : public Deel {
public:
    Wedstrijdleiding(BiljartScherm& scherm, training::Sessie& sessie);

    static constexpr int kDenkMs = 60;  // ms from the drawn "thinking" to the search

    // The form.
    canvas::Canvas& keuzeVlak;
    WedstrijdKeuze keuze;
    bool keuzeOpen() const { return scherm_.shown(keuzeVlak); }
    void openKeuze();

    bool vraagtVerlaten = false;  // Escape once: the question is on the rail
    canvas::TimerId denkTimer = 0;

    canvas::Canvas& bord;     // over the counters
    canvas::Canvas& strook;   // over the table's top rail
    canvas::Canvas& uitslag;  // the summary, over the table
    bool uitslagOpen() const { return scherm_.shown(uitslag); }

    // Starts a match with these rules; false, with nothing changed, while a shot rolls.
    bool begin(const training::Regels& regels, std::optional<biljart::Niveau> tegenstander);

private:
    void begonnen();
    void beurt(bool nieuweSpeler);
    void denk();
    void gewijzigd();
    void gestopt();
    bool neemToets(const canvas::KeyEvent& k);
    void tekenStrook();
    void toonUitslag();

    BiljartScherm& scherm_;
    training::Sessie& sessie_;
    bool rekent_ = false;  // the computer's search is still to run
};
