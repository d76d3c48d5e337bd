#pragma once

#include <array>
#include <memory>
#include <vector>

#include "ballen.h"
#include "klik.h"
#include "slag.h"
#include "spoor.h"
#include "verloop.h"

// A table model as the searches, the tool and (later) the game see it: the balls in table
// pixels, white the cue ball, and only what happens once per shot. Every operation is chosen
// once per shot or per trial, never per step: a model runs its own steps (or events) inside
// speelUit and stap, so no virtual call sits in its inner loop.
namespace biljart {

enum class TafelSoort {
    standaard,  // the game's own table (Rekenen), the default everywhere
    echt,       // the real table: event-based physics on a match table's sizes
};

// The name the tool's jobs use.
constexpr const char* naamEngels(TafelSoort soort) {
    return soort == TafelSoort::echt ? "real" : "standard";
}

// Where an aim sends the cue ball: its launch direction and the ghost ball's centre. Worked out
// once from the balls at rest and handed as it stands to copies that start from there.
struct Richting {
    double hoek = 0;  // rad, the launch direction in table coordinates (y down)
    Punt spook{0, 0};
};

class Tafel {
public:
    virtual ~Tafel() = default;

    virtual TafelSoort soort() const = 0;

    // --- balls ---
    virtual Stand stand() const = 0;
    // Puts the balls at `stand`; nothing else changes (the launch sets the motion).
    virtual void zet(const Stand& stand) = 0;
    // The snapshot: taken of the balls where they lie, and put back.
    virtual void bewaar() = 0;
    virtual void zetTerug() = 0;
    // Every ball at rest, with no spin.
    virtual void legBallenStil() = 0;
    // Forgets what the last launch left beside the balls' motion (on the standard table the
    // side spin, the long-cushion count and the first path).
    virtual void vergeetAanloop() = 0;

    // --- aim ---
    // Aims at `doel` with aim position `richtpunt` on the slider: the ghost ball's box x0, y0,
    // x1, y1 (px).
    virtual std::array<double, 4> richt(double richtpunt, Bal doel) = 0;
    // The aim line from the cue ball's centre to the ghost ball's: x0, y0, x1, y1.
    virtual std::array<double, 4> richtlijn() const = 0;
    virtual Richting richting() const = 0;
    virtual void neemRichting(const Richting& richting) = 0;

    // --- launch ---
    // Along the present aim at speed setting `vaart` with the tip offset in panel px.
    virtual void stoot(double vaart, Tip tip) = 0;
    // Straight towards `eind` at speed setting `vaart`; the standard table strikes it without
    // spin and ignores `tip`.
    virtual void sleep(Punt eind, double vaart, Tip tip) = 0;
    // Whether the launch left the cue ball a defined state (the standard table's slip
    // direction is undefined at some tip offsets).
    virtual bool startEindig() const = 0;

    // --- play ---
    // Plays the launched shot to rest; answers the steps (the standard table's) or frames of
    // 20 ms (the real table's) it took. Throws GeenRust for a shot that does not end.
    virtual long speelUit() = 0;
    // One step, or 20 ms; false once everything rests.
    virtual bool stap() = 0;

    // --- counters of the shot ---
    virtual Tellers tellers() const = 0;
    bool carambole() const {
        const Tellers t = tellers();
        return t.raaktrood > 0 && t.raaktgeel > 0;
    }
    // Clears the cushions, both contacts and the red-meets-yellow flag (a trial's end).
    virtual void wisTellers() = 0;
    virtual void wisDriebander() = 0;
    // Clears every counter and the flag for the next turn; answers whether the turn passes
    // (no carom).
    virtual bool beurt() = 0;

    // --- sound ---
    virtual bool geluid() const = 0;
    virtual void zetGeluid(bool aan) = 0;
    virtual std::shared_ptr<ClickSound> klank() const = 0;
    virtual void zetKlank(std::shared_ptr<ClickSound> klank) = 0;
    void klik(double volume) const {
        const std::shared_ptr<ClickSound> k = klank();
        k->setVolume(volume);
        k->play();
    }
    // The volumes a table built without a sound recorded, in order (empty with a real sound).
    virtual const std::vector<double>& klikken() const = 0;

    // --- copies ---
    // A copy in the same state, sharing the sound (a caller that wants it silent says so).
    virtual std::unique_ptr<Tafel> kopie() const = 0;
    // Takes over the state of `kopie`, a copy of this table's kind; the own sound stays.
    virtual void neemOver(const Tafel& kopie) = 0;

    // --- track ---
    // The track of the shot just launched, played on a silent copy: this table is not changed.
    virtual Spoor spoor() const = 0;
};

// Aims with `slag` and launches it, as lanceer does on the standard table.
inline void lanceer(Tafel& tafel, const Slag& slag) {
    tafel.richt(slag.richtpunt, slag.doel);
    tafel.stoot(slag.vaart, slag.tip);
}

// Launches the drag shot, with `tip` where the table strikes one (the real table). It does not
// aim: on the standard table the first path still ends on the ghost point of the last aim.
inline void lanceer(Tafel& tafel, const Sleepschot& schot, Tip tip = {}) {
    tafel.sleep(schot.eind, schot.vaart, tip);
}

}  // namespace biljart
