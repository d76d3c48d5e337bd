// Fuzzes the batch input of biljart-sim: the input bytes are a batch, one job per line. Every
// line must get one JSON object on one line, either an error or exactly the answer its op
// promises, and the batch runner must print exactly those answers, in order. Search jobs
// (hint, tipmap, bestaim, plain or robust, and margin) are checked in full but not searched,
// so one input stays fast (a best-aim search plays 7172 shots, a margin up to 4097, and their
// trials are the same simulation the shot jobs exercise); shot and drag jobs are played to
// rest. The pictures (op "draw") need SDL and are not built in here: their lines must answer
// an error like any unknown op.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "constanten.h"
#include "echte_maten.h"
#include "jobs.h"
#include "uitspelen.h"

namespace {

using cli::Json;

const cli::JobOptions kOptions{.trace = false, .searches = false, .drills = {}};

std::string text(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }

// Anything that fails here is a fault of the tool, not of the input: stop, and libFuzzer
// keeps the input.
void expect(bool holds, const char* property, std::string_view line, const Json& answer) {
    if (holds) return;
    constexpr std::size_t kShown = 600;  // a traced answer runs to megabytes
    const std::string a = text(answer);
    std::fprintf(stderr, "broken: %s\nline: %.*s\nanswer: %.*s\n", property,
                 static_cast<int>(std::min(line.size(), kShown)), line.data(),
                 static_cast<int>(std::min(a.size(), kShown)), a.data());
    std::abort();
}

bool finiteNumber(const Json& x) { return x.is_number() && std::isfinite(x.get<double>()); }

bool counter(const Json& x) { return x.is_number_integer() && x.get<long long>() >= 0; }

bool point(const Json& x) {
    return x.is_array() && x.size() == 2 && finiteNumber(x[0]) && finiteNumber(x[1]);
}

// A ball at rest lies on the cloth: within the cushion lines, give or take the pixel by which
// a push or a clamp may overshoot them; on the real table within its balls' reach of the
// cushions' faces, give or take the rounding of the conversion to pixels.
bool onCloth(const Json& p, bool real) {
    const double x = p[0].get<double>();
    const double y = p[1].get<double>();
    if (real) {
        constexpr double kRand = biljart::echtpx::kVlakLinks + biljart::echtpx::kRand - 1e-6;
        return x >= kRand && x <= biljart::kLengte - kRand && y >= kRand &&
               y <= biljart::kBreedte - kRand;
    }
    return x >= biljart::kLinks - 1 && x <= biljart::kRechts + 1 && y >= biljart::kBoven - 1 &&
           y <= biljart::kOnder + 1;
}

// The runner skips these lines without answering them.
bool blankLine(std::string_view line) {
    return line.find_first_not_of(" \t\r") == std::string_view::npos;
}

// The keys of a search job's answer when it is run; "robust": true adds the margins.
std::vector<std::string> searchKeys(const std::string& op, bool robust) {
    if (op == "margin") return {"margin", "scored", "samples"};
    if (op == "hint")
        return robust ? std::vector<std::string>{"hint", "margin"}
                      : std::vector<std::string>{"hint"};
    if (op == "tipmap")
        return robust ? std::vector<std::string>{"codes", "margins"}
                      : std::vector<std::string>{"codes"};
    return robust ? std::vector<std::string>{"best", "sums"} : std::vector<std::string>{"best"};
}

bool searchOp(const std::string& op) {
    return op == "hint" || op == "tipmap" || op == "bestaim" || op == "margin";
}

// How a shot or drag job was asked for: on which table, traced, with its events.
struct Asked {
    bool real = false;
    bool traced = false;
    bool events = false;
};

std::vector<std::string> expectedKeys(const std::string& op, const Asked& asked, bool robust) {
    if (searchOp(op)) {
        return kOptions.searches ? searchKeys(op, robust) : std::vector<std::string>{"skipped"};
    }
    if (op == "shot" || op == "drag") {
        std::vector<std::string> keys = {"white",      "red",       "yellow",    "steps",
                                         "raaktband",  "raaktrood", "raaktgeel", "roodraaktgeel",
                                         "driebander", "carambole"};
        if (asked.real) {
            keys.insert(keys.end(), {"clicks", "miscue"});
        } else {
            keys.insert(keys.end(), {"hr", "llk", "clicks"});
        }
        if (asked.traced) keys.push_back("trace");
        if (asked.events) keys.push_back("events");
        return keys;
    }
    return {};  // no other op succeeds
}

// The real table's events: in time order, every ball's state finite and on the cloth, the last
// one leaving the balls where the answer has them.
void checkEvents(const Json& a, std::string_view line) {
    const Json& events = a["events"];
    expect(events.is_array() && !events.empty() &&
               (events.front()["kind"] == "cue" || events.front()["kind"] == "miscue"),
           "the events start with the cue's stroke", line, a);
    double t = 0;
    for (const Json& e : events) {
        expect(finiteNumber(e["t"]) && e["t"].get<double>() >= t, "events come in time order", line,
               a);
        t = e["t"].get<double>();
        for (const char* ball : {"white", "red", "yellow"}) {
            const Json& b = e[ball];
            expect(
                point(b["pos"]) && point(b["vel"]) && b["spin"].is_array() && b["spin"].size() == 3,
                "an event holds every ball's position, velocity and spin", line, a);
            expect(onCloth(b["pos"], true), "every ball stays on the cloth", line, a);
        }
    }
    for (const char* ball : {"white", "red", "yellow"}) {
        expect(events.back()[ball]["pos"] == a[ball], "the last event leaves the balls at rest",
               line, a);
    }
}

void checkShotAnswer(const Json& a, const Asked& asked, std::string_view line) {
    const bool traced = asked.traced;
    for (const char* ball : {"white", "red", "yellow"}) {
        expect(point(a[ball]), "a ball's position is two finite numbers", line, a);
        expect(onCloth(a[ball], asked.real), "every ball comes to rest on the cloth", line, a);
    }
    if (asked.events) checkEvents(a, line);
    const Json& steps = a["steps"];
    expect(steps.is_number_integer() && steps.get<long long>() >= 1 &&
               steps.get<long long>() <= biljart::kMaxStappen,
           "steps counts at least one step and stays within the cap", line, a);
    for (const char* n : {"raaktband", "raaktrood", "raaktgeel"}) {
        expect(counter(a[n]), "a counter is a whole number, never negative", line, a);
    }
    for (const char* b : {"roodraaktgeel", "driebander", "carambole"}) {
        expect(a[b].is_boolean(), "a flag is true or false", line, a);
    }
    expect(a["carambole"].get<bool>() ==
               (a["raaktrood"].get<long long>() > 0 && a["raaktgeel"].get<long long>() > 0),
           "carambole means both object balls were hit", line, a);
    if (!asked.real) {
        expect(counter(a["llk"]), "a counter is a whole number, never negative", line, a);
        expect(finiteNumber(a["hr"]), "the side spin is finite", line, a);
    }
    expect(a["clicks"].is_array(), "clicks is a list", line, a);
    for (const Json& volume : a["clicks"]) {
        expect(finiteNumber(volume) && volume.get<double>() >= 0 && volume.get<double>() <= 1,
               "a click volume lies between silent and full", line, a);
    }
    if (!traced) return;
    const Json& trace = a["trace"];
    expect(trace.is_array() && trace.size() == steps.get<std::size_t>(),
           "the trace has one row per step", line, a);
    for (const Json& row : trace) {
        bool finite = row.is_array() && row.size() == 6;
        for (std::size_t i = 0; finite && i < 6; ++i) finite = finiteNumber(row[i]);
        expect(finite, "a trace row is six finite numbers", line, a);
    }
    const Json& last = trace.back();
    expect(last[0] == a["white"][0] && last[1] == a["white"][1] && last[2] == a["red"][0] &&
               last[3] == a["red"][1] && last[4] == a["yellow"][0] && last[5] == a["yellow"][1],
           "the trace ends where the balls rest", line, a);
}

// Checks one answer against its line; `job` is discarded when the line is no JSON.
void checkAnswer(std::string_view line, const Json& job, const Json& a, bool ok) {
    expect(a.is_object(), "an answer is an object", line, a);
    const std::string out = text(a);
    expect(out.find('\n') == std::string::npos, "an answer is one line", line, a);
    const Json back = Json::parse(out, nullptr, false);
    expect(back.is_object() && back.size() == a.size(), "an answer reads back as an object", line,
           a);
    expect(ok == !a.contains("error"), "a job succeeds exactly when it has no error", line, a);

    const bool parsed = !job.is_discarded();
    const bool hasId = parsed && job.is_object() && job.contains("id");
    if (hasId) expect(a.contains("id") && a["id"] == job["id"], "the id is echoed", line, a);

    if (!ok) {
        expect(a["error"].is_string() && !a["error"].get<std::string>().empty(),
               "an error is a message", line, a);
        expect(a.size() == (hasId ? 2u : 1u), "an error answer holds the error and the id only",
               line, a);
        const bool malformed = a["error"].get<std::string>().rfind("malformed JSON", 0) == 0;
        expect(malformed == !parsed, "malformed JSON is reported exactly for unparsable lines",
               line, a);
        return;
    }

    expect(parsed && job.is_object() && job.contains("op") && job["op"].is_string(),
           "only a job with an op succeeds", line, a);
    const std::string op = job["op"].get<std::string>();
    const Asked asked{.real = job.contains("table") && job["table"] == "real",
                      .traced = kOptions.trace || (job.contains("trace") && job["trace"] == true),
                      .events = job.contains("events") && job["events"] == true};
    const bool robust = job.contains("robust") && job["robust"] == true;
    std::vector<std::string> keys;
    for (const auto& item : a.items()) keys.push_back(item.key());
    if (hasId) {
        expect(!keys.empty() && keys.front() == "id", "the id comes first", line, a);
        keys.erase(keys.begin());
    }
    expect(searchOp(op) || op == "shot" || op == "drag", "only a known op succeeds", line, a);
    expect(keys == expectedKeys(op, asked, robust), "the answer has its op's keys, in order", line,
           a);
    if (op == "shot" || op == "drag") checkShotAnswer(a, asked, line);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);

    // Every line on its own, split as the batch runner splits them.
    std::vector<Json> answers;
    bool allOk = true;
    std::size_t start = 0;
    while (start < input.size()) {
        std::size_t end = input.find('\n', start);
        if (end == std::string::npos) end = input.size();
        const std::string_view line(input.data() + start, end - start);
        start = end + 1;
        if (blankLine(line)) continue;

        bool ok = false;
        Json answer = cli::answerLine(line, kOptions, ok);
        const Json job = Json::parse(line.begin(), line.end(), nullptr, false);
        checkAnswer(line, job, answer, ok);
        answers.push_back(std::move(answer));
        allOk = allOk && ok;
    }

    // The whole batch with the trace asked for every shot: the same answers in the same order
    // (the simulation is deterministic), each played shot with its trace, and the status they
    // imply. Asking for the trace changes nothing else, not even which jobs fail.
    std::istringstream in(input);
    std::ostringstream out;
    const int status = cli::runBatch(in, out, {.trace = true, .searches = false});
    std::istringstream printed(out.str());
    std::size_t i = 0;
    for (std::string got; std::getline(printed, got); ++i) {
        expect(i < answers.size(), "the batch answers every line once", input, Json());
        const Json& plain = answers[i];
        Json traced = Json::parse(got, nullptr, false);
        expect(traced.is_object(), "the batch prints objects", got, plain);
        Json expected = Json::parse(text(plain));
        if (plain.contains("steps")) {
            expect(traced.contains("trace") && traced.contains("steps") &&
                       traced["trace"].size() == traced["steps"].get<std::size_t>(),
                   "the batch traces every played shot", got, plain);
            traced.erase("trace");
            expected.erase("trace");
        }
        expect(text(traced) == text(expected), "tracing changes nothing but the trace", got, plain);
    }
    expect(i == answers.size(), "the batch answers every line once", input, Json());
    expect(status == (allOk ? 0 : 2), "the batch status tells whether every job succeeded", input,
           Json());
    return 0;
}
