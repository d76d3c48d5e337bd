#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "advisors/marge.h"
#include "ballen.h"
#include "constanten.h"
#include "rekenen.h"
#include "slag.h"
#include "spoor.h"
#include "tafel.h"

// What the game model tells its listeners. Balls are named by colour; every position list is in
// the balls' order (biljart::Stand).
namespace spel {

using biljart::Bal;
using biljart::Slag;
using biljart::Sleepschot;
using biljart::Stand;

// What was played: a stroke from the panel, or a drag shot from the table. A stroke's object
// ball is a colour.
using Gespeeld = std::variant<Slag, Sleepschot>;

// Who played it. Only the player's own shots are his: the computer plays its own in a match,
// the demo plays shots by itself, and a replay shows a shot again. The player's and the
// computer's strokes stray (Spel::verstoring); the demo's and a replay never do.
enum class Bron { speler, computer, demo, herhaling };

// How a player's own shot strays from the one he meant, from where the balls lie: the realistic
// stroke. It answers the same kind (a stroke for a stroke, a drag shot for a drag shot).
using Verstoring = std::function<Gespeeld(const Gespeeld& bedoeld, const Stand& van)>;

// What a shot scored, by role: `raaktgeel` counts the contacts with the object ball that is not
// red (yellow while white plays), `roodraaktgeel` whether red and that ball met.
struct Uitslag {
    int raaktband = 0;
    int raaktrood = 0;
    int raaktgeel = 0;
    bool roodraaktgeel = false;
    bool carambole = false;
    bool driebander = false;
};

// The drag shot: its end point, and the distances from the cue ball to the two object balls
// that tell which of them the drag line reaches, measured when a drag starts from a position
// whose ghost ball is shown.
struct Sleep {
    biljart::Punt eind{};
    double wg = 46.0;               // px, cue ball to the other object ball (at the start position)
    double wr = 344.4850649883098;  // px, cue ball to red
    // panel px, the tip the real table strikes a drag shot with: the player's last tip press on
    // the panel, or the system's stroke (S)
    biljart::Tip tip{};
};

// The aim and object ball that belong to the undo's snapshot of the positions. Every shot and
// every search takes the snapshot, so an undo after a search puts back where it started.
struct Ongedaan {
    double richtpunt = biljart::kVolRaak;
    Bal doel = Bal::rood;
};

// A shot as it was launched: what was played, with which cue ball, by whom, from where, the
// shot ahead, and the whole state right after the launch, so that it can be played again to the
// bit. `bedoeld` is the shot the player meant; `gespeeld` differs from it only when his stroke
// strayed.
struct Lancering {
    Gespeeld gespeeld;
    Gespeeld bedoeld;
    Bal stootbal;
    Stand van;  // where the balls lay before it
    Bron bron;
    // The whole shot as it will play, in colours, worked out on a silent copy at the launch.
    std::shared_ptr<const biljart::Spoor> spoor;
    // The margin of the stroke meant, at the player's level, while the advice is robust; none
    // for a drag shot and a replay.
    std::optional<biljart::Marge> marge;
    // For the replay: the simulation right after the launch, and the undo's and the drag's
    // state with it.
    Rekenen toestand;
    Ongedaan ongedaan;
    Sleep sleep;
    // On the real table its model right after the launch (`toestand` is then unused); none on
    // the standard table.
    std::shared_ptr<const biljart::Tafel> echteToestand;
};

struct StapGezet {
    long stap;    // 1 for the first step of the shot
    Stand stand;  // where the balls are after it
};

// A shot that has come to rest, with the model's own record of it.
struct SchotKlaar {
    Gespeeld gespeeld;
    Gespeeld bedoeld;
    Bal stootbal;
    Stand van;
    Stand naar;  // where the balls came to rest
    Bron bron;
    long stappen;
    Uitslag uitslag;
    // The shot as it was played, step by step, as the simulation noted it: in its fields, the
    // cue ball in white's (its route is read from this), and its pattern with the balls named
    // in colours ("rood · K · L · L · K · geel").
    std::shared_ptr<const biljart::Spoor> verloop;
    std::string patroon;
    // The margin of the stroke meant, as at its launch.
    std::optional<biljart::Marge> marge;
    biljart::TafelSoort tafel = biljart::TafelSoort::standaard;  // the table it was played on
};

// Balls put somewhere other than by a shot: by hand, back by the undo, or to the start.
enum class Plaatsing { hand, terug, reset };

struct BallenGeplaatst {
    Plaatsing hoe;
    // An undo that put the balls back where the last shot started (not where a search took the
    // snapshot), so that shot is undone.
    bool schotTerug = false;
};

}  // namespace spel
