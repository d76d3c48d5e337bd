#pragma once

#include <array>
#include <cstdint>

// The real table's state as its users see it: SI units (m, s, rad, kg).
//
// Axes: x runs to the right along the table's length, y DOWN the table as the window shows it
// (the window's pixel y runs down), z up, out of the cloth. That basis is left-handed; the engine
// computes in its own right-handed frame (x right, y down, z down into the cloth) and converts at
// this boundary, so that a spin here is the physical angular-velocity vector (right-hand rule in
// space) given by its components on these three axes. A ball rolling to the right (+x) turns
// about the axis that points up the screen, so its spin.y = -v/R; a ball turning anticlockwise as
// seen from above has spin.z > 0.
namespace echt {

struct Vec2 {
    double x = 0, y = 0;
};

struct Vec3 {
    double x = 0, y = 0, z = 0;
};

// At rest, sliding (the cloth contact slips), rolling (it does not), spinning on the spot.
enum class Fase : std::uint8_t { rust, glijden, rollen, draaien };

struct Bal {
    Vec2 pos;   // m, the centre on the bed
    Vec2 vel;   // m/s
    Vec3 spin;  // rad/s, on x right, y down, z up
    Fase fase = Fase::rust;
};

// The balls as the game orders them everywhere: 0 yellow, 1 white, 2 red.
using Ballen = std::array<Bal, 3>;

// Top (y = 0), bottom (y = kBreedte), left (x = 0), right (x = kLengte).
enum class Rail : std::uint8_t { boven, onder, links, rechts };

// What happened: the cue's stroke, two balls met, a ball met a cushion, a ball started rolling,
// a ball's translation stopped while it still spins, a ball came to rest, the cue slid off.
enum class Soort : std::uint8_t { keu, bal, band, rollen, draaien, stop, miskeu };

struct Gebeurtenis {
    double t = 0;              // s since the stroke
    Soort soort = Soort::keu;  //
    std::int8_t bal = -1;      // the ball the event concerns (for `bal`: the first of the two)
    std::int8_t ander = -1;    // `bal`: the other ball; else -1
    Rail rail = Rail::boven;   // `band`: the cushion
    // m/s: `bal`, the normal approach speed at impact (the click's loudness); `keu` and
    // `miskeu`, the cue ball's launch speed; else 0.
    double stootsnelheid = 0;
    Ballen na{};  // every ball's state just after the event
};

// The cue strikes ball `bal`.
struct Stoot {
    int bal = 1;
    double richting = 0;  // rad, the cue's direction on the bed, atan2(dy, dx) with y down
    double snelheid = 0;  // m/s, the speed a centre hit launches the ball with
    double zij = 0;       // ball radii, tip offset to the right as seen from behind the cue
    double hoogte = 0;    // ball radii, tip offset up (follow +, draw -)
};

}  // namespace echt
