#pragma once

#include <functional>
#include <iosfwd>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

// The command-line tool's jobs: one JSON object in, one JSON object out.
namespace cli {

using Json = nlohmann::ordered_json;

// Bad input of one job; its message becomes the job's {"error": ...} answer.
class JobError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The answer to a launch whose slip direction is undefined (a division by zero).
inline constexpr const char* kNoSlipDirection =
    "the tip offset and speed give the launch no slip direction";

struct JobOptions {
    // Shot and drag jobs also answer the positions after every step, as if the job itself
    // said "trace": true.
    bool trace = false;
    // Shot and drag jobs on the real table also answer their events, as if the job itself said
    // "events": true.
    bool events = false;
    // Shot, drag, hint and margin jobs also answer the stroke in the player's units, and shot
    // and drag jobs the shot's pattern and its cushions in diamonds, as if the job itself said
    // "units": true.
    bool units = false;
    // Off: search jobs (hint, tipmap, bestaim, margin) are checked in full but not run, and
    // answer {"skipped": ...}. For harnesses that feed thousands of jobs and cannot wait for a
    // best-aim search each.
    bool searches = true;
    // The drills' library file for the drill pictures; empty: where it is installed beside the
    // tool.
    std::string drills{};
    // The table of a job that names none ("standard" or "real"); empty: the standard table.
    std::string table{};
};

using Runner = std::function<Json(const Json&, const JobOptions&)>;

// The op of the pictures, which need the window's libraries: a tool built without them
// answers it with an error that says so.
inline constexpr const char* kDrawOp = "draw";

// Adds an op that lives outside this library (the pictures); before any job runs.
void addOp(const std::string& op, Runner runner);

// Runs one job object; throws JobError on bad input.
Json runJob(const Json& job, const JobOptions& options = {});

// One line of a batch: parses and runs it, never throws; `ok` tells whether it succeeded.
Json answerLine(std::string_view line, const JobOptions& options, bool& ok);

// Answers every line of `in` on `out`, in order. Returns 0 when every job succeeded, else 2.
int runBatch(std::istream& in, std::ostream& out, const JobOptions& options = {});

}  // namespace cli
