#pragma once

#include <vector>

#include "biljart_scherm.h"
#include "deel.h"
#include "sessie.h"
#include "sporen.h"

// Drilling classic positions (F2), as the session keeps them. F2 opens the list of the library's
// positions by family over the table; choosing one (arrows and Enter, or a click) has the session
// lay its balls, and sets the panel's object ball to that of its recommended stroke (the player
// finds the stroke; Hint shows one). After each shot, once the balls rest and the result has
// shown for a moment, the position comes back by itself; Backspace brings it back at once, the
// left and right arrows go to the previous and next position, V moves its object balls a little
// ("verschuif", up to half a ball). A position that comes back keeps the stroke as it was
// played (object ball, aim and speed) and, with tracks on, the last attempt's track faded. The
// panel's free part shows the position's name and its tally for the session.
//
// The list holds the drills of the table in use (F3), each with its margin there, and a drill
// chosen gets the object ball of its stroke on that table. A table chosen while a drill is
// played lays the drill anew with its stroke there, as if chosen; a drill with no stroke there
// ends, and the bottom rail says so for a moment.
class OefenLijst : public Deel {
public:
    OefenLijst(BiljartScherm& scherm, training::Sessie& sessie, Sporen& sporen);

    static constexpr int kTerugMs = 1500;    // ms from a shot's end to the position back
    static constexpr int kMeldingMs = 6000;  // ms the ended drill's note stays on the rail

    // The list: on a clear canvas over the table view, in a box sized to it.
    canvas::Canvas& lijst;
    canvas::Box vak{};
    bool lijstOpen() const { return scherm_.shown(lijst); }
    std::size_t keuze = 0;  // the position marked in it

    canvas::Canvas& vlak;  // the drill's name and tally, in the panel's free part
    canvas::TimerId terugTimer = 0;
    canvas::Canvas& melding;  // the ended drill's note, on the bottom rail

    void openLijst();
    void kies(std::size_t index);
    void zetTerug();
    void naast(int stap);
    void verschuif();

private:
    void tekenLijst();
    void tekenKeuze();
    void tekenVlak();
    void sluitLijst();
    bool lijstToets(const canvas::KeyEvent& k);
    bool lijstKlik(double x, double y);
    void wachtNiet();
    // The panel and the balls' pictures for a position the session has laid.
    void toonPositie(const biljart::Stand& voor);
    void meldVervallen(const training::Oefening& o);

    BiljartScherm& scherm_;
    training::Sessie& sessie_;
    Sporen& sporen_;
    bool kiest_ = false;  // a position is being chosen, not laid again
    // The table the last position was laid on: one laid on another is a new choice.
    biljart::TafelSoort gelegdOp_ = biljart::TafelSoort::standaard;
    canvas::TimerId meldingTimer_ = 0;
    // Each position's row in the list: its box, for the mark and for clicks.
    std::vector<canvas::Box> rijen_;
    canvas::Handle markering_ = 0;
};
