#pragma once

#include <optional>
#include <string>
#include <vector>

#include "biljart_scherm.h"
#include "deel.h"
#include "sessie.h"
#include "spoor_tekening.h"
#include "stootregel.h"

// The player's units (D): the diamonds on the rails, each numbered cushion of the tracks (T)
// with its diamond reading, and on the panel the stroke set up now in a player's words (the
// tip under the pointer on the cue-ball picture), the stroke just played until the aim or the
// speed changes, and the last shot's pattern. Shift+D reads the balls' places in diamonds
// beside them (along the long rail, along the short one). It labels the cushions of the tracks'
// drawing it is given; the margins' rows and a drill's name, when the model and the session
// have them shown, leave the stroke line the rows between them.
class DiamantWeergave : public Deel {
public:
    DiamantWeergave(BiljartScherm& scherm, training::Sessie& sessie, SpoorTekening& sporen);

    bool aan = false;
    bool ballenLezen = false;
    Stootregel regel;
    // The diamonds' items on the table, and the balls' readings.
    std::vector<canvas::Handle> diamanten;
    std::vector<canvas::Handle> balLezingen;

    void bijwerken();

private:
    void toets(const canvas::KeyEvent& k);
    void tekenDiamanten();
    void tekenBalLezingen();
    std::string stootNu() const;

    // What the panel had set up when the last shot was played, and that shot in words.
    struct Opzet {
        biljart::Bal doel;
        double richtpunt;
        double vaart;
        friend bool operator==(const Opzet&, const Opzet&) = default;
    };
    Opzet opzet() const;
    struct Gespeeld {
        Opzet opzet;
        std::string stoot;
    };
    std::optional<Gespeeld> gespeeld_;
    std::string patroon_;                    // of the last shot, once it has ended
    std::optional<biljart::Stand> gelezen_;  // where the balls' readings stand for
    BiljartScherm& scherm_;
    const training::Sessie& sessie_;
    SpoorTekening& sporen_;
};
