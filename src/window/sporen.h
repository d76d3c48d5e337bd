#pragma once

#include <memory>

#include "biljart_scherm.h"
#include "deel.h"
#include "spoor_tekening.h"

// Tracks of the last shot (T): each ball's path, a ring where two balls met, the cue ball's
// cushions numbered on the cushion. The model tells each launch with the whole shot ahead,
// played once more, silently, on a copy: shots are deterministic, so that copy's track is the
// shot the window animates, and after k steps the first k steps of it are drawn. The track is kept
// until the next shot, an undo, a reset or a ball placed by hand; when a drill lays the position
// the shot was played from again, it stays there faded until the next shot.
class Sporen : public Deel {
public:
    explicit Sporen(BiljartScherm& scherm);

    SpoorTekening tekening;
    SpoorTekening vervaagd;  // the last attempt's, under the position laid again
    bool aan = false;
    // The last shot's track still starts where the balls were: no undo, reset or placement since.
    bool geldig = false;
    long stap = 0;  // steps of the last shot taken so far
    std::shared_ptr<const biljart::Spoor> spoor;

    // The balls were laid at `gelegd` again (a drill's position back): with tracks on, the last
    // shot's whole track, faded, if it started there.
    void toonVervaagd(const biljart::Stand& gelegd);

private:
    void toets();

    BiljartScherm& scherm_;
};
