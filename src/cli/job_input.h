#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "advisors/foutmodel.h"
#include "ballen.h"
#include "jobs.h"
#include "rekenen.h"
#include "slag.h"
#include "tafel.h"

// Reading and checking the fields of a job; every problem is a JobError naming the field.
namespace cli {

double number(const Json& job, const char* field);
bool flag(const Json& job, const char* field);
bool optionalFlag(const Json& job, const char* field);
std::array<double, 2> pair(const Json& job, const char* field);
// A position where the balls may lie (biljart::magLiggen, the rule of placing them by hand).
Rekenen::Startvector position(const Json& job);
// "table": "standard" (the default) or "real".
biljart::TafelSoort table(const Json& job);
// A position where the balls may lie on that table: on the real table as their real size lets
// them (biljart::echtpx::controleer).
biljart::Stand position(const Json& job, biljart::TafelSoort soort);
// A shot job's "toward": [x, y], the point the cue ball is sent straight at, on the real table
// only and instead of "target_red" and "aim"; none when the job has no "toward". Not the cue
// ball's own centre, which gives no direction.
std::optional<biljart::Punt> toward(const Json& job, biljart::TafelSoort soort,
                                    const biljart::Stand& pos);
// "tip" when the job gives one, else the centre: a drag shot's on the real table.
biljart::Tip optionalTip(const Json& job);
// "tip", and a tip on the real table: on the panel's cue ball, whose edge is the ball's.
biljart::Tip tip(const Json& job);
biljart::Tip realTip(biljart::Tip tip);
// "target_red": the object ball, red (true) or yellow.
biljart::Bal objectBall(const Json& job);
// The stroke of "target_red", "aim", "speed" and "tip".
biljart::Slag stroke(const Json& job);
// A speed setting: positive and at most kMaxSpeedSetting.
double speed(const Json& job);

// The error model of a margin or a robust search: "level" ("strong", "club" or "beginner", the
// default) or "sigma" ([aim px, tip px, relative speed], each finite and not negative; on the
// real table [aim degrees, tip mm, relative speed]), not both, and "samples" (a whole number from 1
// to 4096, default 64). The searches' workers are the default ones.
biljart::MargeOpties marginOptions(const Json& job);
// "robust": true, with the error model in `options`. The model's fields are refused without
// it, so that a job that asks for a level never silently gets the plain search.
bool robust(const Json& job, biljart::MargeOpties& options);

// "stray": a level ("strong", "club", "beginner") or deviations [aim px, tip px, relative
// speed] (on the real table [aim degrees, tip mm, relative speed]), with "seed" (a whole number
// from 0 to 2^53) and "index" (a whole number as large, default 0): the stroke strays as the
// game's realistic stroke strays the stroke numbered index + 1 of a session with that seed.
// Without "stray" there is none, and "seed" and "index" are refused.
struct Stray {
    biljart::Spreiding spreiding;       // on the standard table
    biljart::EchteSpreiding echt = {};  // on the real table
    std::uint64_t seed;
    std::uint64_t index;
};
std::optional<Stray> stray(const Json& job);

constexpr double kMaxSpeedSetting = 2.0;  // fraction of 820 px/s; the panel stops at 1.02

}  // namespace cli
