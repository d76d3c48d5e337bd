#pragma once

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

// Runs one job object; throws JobError on bad input. `trace` asks shot and drag jobs for
// the positions after every step, as if the job itself said "trace": true.
Json runJob(const Json& job, bool trace = false);

// One line of a batch: parses and runs it, never throws; `ok` tells whether it succeeded.
Json answerLine(std::string_view line, bool trace, bool& ok);

// Answers every line of `in` on `out`, in order. Returns 0 when every job succeeded, else 2.
int runBatch(std::istream& in, std::ostream& out, bool trace);

}  // namespace cli
