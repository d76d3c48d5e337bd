#include "jobs.h"

#include <functional>
#include <istream>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "job_input.h"
#include "jobs_advice.h"
#include "launch.h"
#include "rekenen.h"
#include "spoor.h"
#include "stootmaat.h"
#include "uitspelen.h"
#include "units_json.h"

namespace cli {

namespace {

Json point(double x, double y) { return Json::array({x, y}); }

// The trace's documented order: white x, y, red x, y, yellow x, y.
Json traceRow(const biljart::Stand& s) {
    using biljart::Bal;
    const biljart::Punt w = biljart::punt(s, Bal::wit), r = biljart::punt(s, Bal::rood),
                        g = biljart::punt(s, Bal::geel);
    return Json::array({w.x, w.y, r.x, r.y, g.x, g.y});
}

// Steps a launched shot to rest and answers with its outcome; in the player's units also the
// stroke `maat` it was played with and its pattern.
Json playToRest(Rekenen& rek, const biljart::Stootmaat& maat, bool trace, bool units) {
    checkLaunch(rek);
    // The track only when the answer shows it: the plain answer stays as light as it was.
    std::optional<biljart::SpoorOpname> opname;
    if (trace || units) opname.emplace(rek);
    long count = 0;
    try {
        count = biljart::speelUit(rek, [&opname](const Rekenen& r) {
            if (opname) opname->naStap(r);
        });
    } catch (const biljart::GeenRust& e) {
        throw JobError(e.what());
    }
    const biljart::Spoor track = opname ? std::move(*opname).klaar(rek) : biljart::Spoor{};
    Json answer = {{"white", point(rek.wx, rek.wy)},
                   {"red", point(rek.rx, rek.ry)},
                   {"yellow", point(rek.gx, rek.gy)},
                   {"steps", count},
                   {"raaktband", rek.raaktband},
                   {"raaktrood", rek.raaktrood},
                   {"raaktgeel", rek.raaktgeel},
                   {"roodraaktgeel", rek.roodraaktgeel},
                   {"driebander", rek.driebander},
                   {"carambole", rek.carambole()},
                   {"hr", rek.hr},
                   {"llk", rek.llk},
                   {"clicks", rek.klikken()}};
    if (trace) {
        Json rows = Json::array();
        for (const biljart::Stand& stand : track.standen) rows.push_back(traceRow(stand));
        answer["trace"] = std::move(rows);
    }
    if (units) {
        answer["stroke"] = strokeJson(maat);
        addPattern(answer, track);
    }
    return answer;
}

// The job's own "trace" is checked even when every shot is traced anyway, so that a bad field
// fails alike with and without --trace.
bool traced(const Json& job, const JobOptions& options) {
    return optionalFlag(job, "trace") || options.trace;
}

bool inUnits(const Json& job, const JobOptions& options) {
    return optionalFlag(job, "units") || options.units;
}

Json shot(const Json& job, const JobOptions& options) {
    Rekenen rek = launchedShot(job);
    const biljart::Slag played = playedStroke(job);
    Json answer = playToRest(rek, biljart::stootmaatVan(rek, played), traced(job, options),
                             inUnits(job, options));
    // A strayed stroke answers what was played.
    if (stray(job)) {
        answer["played"] = {{"aim", played.richtpunt},
                            {"speed", played.vaart},
                            {"tip", Json::array({played.tip.x, played.tip.y})}};
    }
    return answer;
}

Json drag(const Json& job, const JobOptions& options) {
    Rekenen rek = launchedDrag(job);
    const biljart::Sleepschot played = playedDrag(job);
    Json answer = playToRest(rek, biljart::stootmaatVan(rek, played), traced(job, options),
                             inUnits(job, options));
    if (stray(job)) {
        answer["played"] = {{"end", point(played.eind.x, played.eind.y)}, {"speed", played.vaart}};
    }
    return answer;
}

std::map<std::string, Runner>& runners() {
    static std::map<std::string, Runner> table = {
        {"shot", shot},
        {"drag", drag},
        {"hint", [](const Json& job,
                    const JobOptions& o) { return hint(job, o.searches, inUnits(job, o)); }},
        {"tipmap", [](const Json& job, const JobOptions& o) { return tipmap(job, o.searches); }},
        {"bestaim", [](const Json& job, const JobOptions& o) { return bestaim(job, o.searches); }},
        {"margin", [](const Json& job,
                      const JobOptions& o) { return margin(job, o.searches, inUnits(job, o)); }},
    };
    return table;
}

}  // namespace

void addOp(const std::string& op, Runner runner) { runners()[op] = std::move(runner); }

Json runJob(const Json& job, const JobOptions& options) {
    if (!job.is_object()) throw JobError("a job must be a JSON object");
    const auto op = job.find("op");
    if (op == job.end()) throw JobError("missing field \"op\"");
    if (!op->is_string()) throw JobError("\"op\" must be a string");
    const std::string name = op->get<std::string>();
    const auto it = runners().find(name);
    if (it == runners().end()) {
        if (name == kDrawOp) {
            throw JobError(
                "drawing is not built into this biljart-sim: it was built without the window");
        }
        throw JobError("unknown op \"" + name + "\"");
    }
    Json answer = it->second(job, options);
    if (const auto id = job.find("id"); id != job.end()) {
        Json withId = {{"id", *id}};
        withId.update(answer);
        return withId;
    }
    return answer;
}

Json answerLine(std::string_view line, const JobOptions& options, bool& ok) {
    ok = false;
    Json job;
    try {
        job = Json::parse(line.begin(), line.end());
    } catch (const Json::exception& e) {
        return {{"error", std::string("malformed JSON: ") + e.what()}};
    }
    try {
        Json answer = runJob(job, options);
        ok = true;
        return answer;
    } catch (const std::exception& e) {
        Json answer = {{"error", e.what()}};
        if (job.is_object() && job.contains("id")) answer["id"] = job["id"];
        return answer;
    }
}

int runBatch(std::istream& in, std::ostream& out, const JobOptions& options) {
    bool allOk = true;
    std::string line;
    while (std::getline(in, line)) {
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        bool ok = false;
        out << answerLine(line, options, ok).dump(-1, ' ', false, Json::error_handler_t::replace)
            << '\n';
        out.flush();
        allOk = allOk && ok;
    }
    return allOk ? 0 : 2;
}

}  // namespace cli
