#pragma once

#include <optional>

#include "advisors/foutmodel.h"
#include "advisors/marge.h"
#include "biljart_scherm.h"
#include "deel.h"

// Robust advice with margins (M): the advice buttons prefer the shots a player can make at his
// level, the tip map shades each scoring dot by its margin, and the free right part of the panel
// shows the margin of the panel's last shot and the level (Shift+M changes it). The texts lie on
// a clear canvas over the panel's free part that lets the pointer through, shown while M is on:
// the panel itself keeps the items it always had. With M off every search is the plain one and
// nothing is drawn.
class Marges : public Deel {
public:
    explicit Marges(BiljartScherm& scherm);

    bool aan = false;
    canvas::Canvas& vlak;
    canvas::Handle margeTekst = 0, niveauTekst = 0;
    // The panel's last shot, found by Hint or played from the panel, from where it started. Kept
    // with M off too, so that M shows its margin at once; a drag shot, a reset or a ball placed
    // by hand forgets it, an undo keeps it (the balls are back where it started).
    struct PaneelSchot {
        biljart::Stand van;
        biljart::Slag slag;
    };
    std::optional<PaneelSchot> paneelSchot;
    std::optional<biljart::Marge> marge;  // its margin at the level, while M is on

private:
    void onthoud(PaneelSchot schot, std::optional<biljart::Marge> bekend = std::nullopt);
    void vergeet();
    // Works out the margin of the panel's shot at the level (unless it is known) and shows it
    // with the level, or with M off takes both away.
    void toon(std::optional<biljart::Marge> bekend = std::nullopt);
    void toets(const canvas::KeyEvent& k);

    BiljartScherm& scherm_;
};
