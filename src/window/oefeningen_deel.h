#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "biljart_scherm.h"
#include "deel.h"
#include "oefeningen.h"

// Drilling classic positions (F2). F2 opens the list of the library's positions by family over
// the table; choosing one (arrows and Enter, or a click) puts its balls and sets the panel's
// object ball to that of its recommended stroke (the player finds the stroke; Hint shows one).
// After each shot, once the balls rest and the result has shown for a moment, the position
// comes back by itself; Backspace brings it back at once, the left and right arrows go to the
// previous and next position, V moves its object balls a little ("verschuif", up to half a
// ball). The panel's free part shows the position's name and its tally for the session. A reset
// ends the drill and starts a new session of tallies.
class Oefeningen : public Deel {
public:
    explicit Oefeningen(BiljartScherm& scherm);

    static constexpr int kTerugMs = 1500;  // ms from a shot's end to the position back

    // The library, as loaded at start (empty: the file was missing or bad).
    void zetBibliotheek(training::Bibliotheek bibliotheek);
    const training::Bibliotheek& bibliotheek() const { return bibliotheek_; }

    // The list: on a clear canvas over the table view, in a box sized to it.
    canvas::Canvas& lijst;
    canvas::Box vak{};
    bool lijstOpen() const { return scherm_.shown(lijst); }
    std::size_t keuze = 0;  // the position marked in it

    // The drill.
    std::optional<std::size_t> actief;  // the position being drilled
    biljart::Stand positie{};           // where its balls are put back, nudged or not
    struct Telling {
        int raak = 0;
        int pogingen = 0;
    };
    std::map<std::string, Telling> tellingen;  // this session's, by position id
    canvas::Canvas& vlak;                      // its name and tally, in the panel's free part
    canvas::TimerId terugTimer = 0;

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

    BiljartScherm& scherm_;
    training::Bibliotheek bibliotheek_;
    // Each position's row in the list: its box, for the mark and for clicks.
    std::vector<canvas::Box> rijen_;
    canvas::Handle markering_ = 0;
    std::uint64_t zaad_;
    std::uint64_t verschuivingen_ = 0;  // nudges drawn this session
    bool zelf_ = false;                 // the balls are being put by this part
    // The last shot counted in a tally, while an undo can still take it back.
    struct Geteld {
        std::string id;
        bool raak;
    };
    std::optional<Geteld> laatste_;
};
