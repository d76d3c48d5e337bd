#include "jobs.h"

#include <functional>
#include <istream>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "echte_tafel.h"
#include "events_json.h"
#include "job_input.h"
#include "jobs_advice.h"
#include "launch.h"
#include "rekenen.h"
#include "spoor.h"
#include "standaard_tafel.h"
#include "stootmaat.h"
#include "system_job.h"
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

// Plays a launched shot to rest and answers with its outcome; in the player's units also the
// stroke `maat` it was played with and its pattern; on the real table, when asked, its events.
Json playToRest(biljart::Tafel& tafel, const biljart::Stootmaat& maat, bool trace, bool units,
                bool events) {
    checkLaunch(tafel);
    // The track only when the answer shows it: the plain answer stays as light as it was. It is
    // played on a copy, exactly the shot the table plays.
    biljart::Spoor track;
    long count = 0;
    try {
        if (trace || units) track = tafel.spoor();
        count = tafel.speelUit();
    } catch (const biljart::GeenRust& e) {
        throw JobError(e.what());
    }
    const biljart::Stand stand = tafel.stand();
    const biljart::Tellers tellers = tafel.tellers();
    using biljart::Bal;
    const biljart::Punt w = biljart::punt(stand, Bal::wit), r = biljart::punt(stand, Bal::rood),
                        g = biljart::punt(stand, Bal::geel);
    Json answer = {{"white", point(w.x, w.y)},         {"red", point(r.x, r.y)},
                   {"yellow", point(g.x, g.y)},        {"steps", count},
                   {"raaktband", tellers.raaktband},   {"raaktrood", tellers.raaktrood},
                   {"raaktgeel", tellers.raaktgeel},   {"roodraaktgeel", tellers.roodraaktgeel},
                   {"driebander", tellers.driebander}, {"carambole", tafel.carambole()}};
    const auto* echte = dynamic_cast<const biljart::EchteTafel*>(&tafel);
    if (const auto* standaard = dynamic_cast<const biljart::StandaardTafel*>(&tafel)) {
        // The standard table's side spin and long-cushion count, as it has always answered.
        answer["hr"] = standaard->rekenen().hr;
        answer["llk"] = standaard->rekenen().llk;
    }
    answer["clicks"] = tafel.klikken();
    if (echte) answer["miscue"] = echte->miskeu();
    if (trace) {
        Json rows = Json::array();
        for (const biljart::Stand& s : track.standen) rows.push_back(traceRow(s));
        answer["trace"] = std::move(rows);
    }
    if (units) {
        answer["stroke"] = strokeJson(maat);
        addPattern(answer, track);
        answer["words"] = wordsJson(maat, &track);
    }
    if (events && echte) answer["events"] = eventsJson(echte->gebeurtenissen());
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

// Events are the real table's: the standard table plays in steps.
bool withEvents(const Json& job, const JobOptions& options) {
    const bool asked = optionalFlag(job, "events");
    if (asked && table(job) != biljart::TafelSoort::echt) {
        throw JobError("\"events\" goes with \"table\": \"real\"");
    }
    return asked || (options.events && table(job) == biljart::TafelSoort::echt);
}

Json shot(const Json& job, const JobOptions& options) {
    const bool events = withEvents(job, options);
    Launched launched = launchedShotOnTable(job);
    Json answer = playToRest(*launched.tafel, launched.maat, traced(job, options),
                             inUnits(job, options), events);
    // A strayed stroke answers what was played.
    if (stray(job)) {
        const biljart::Slag played = playedStroke(job);
        answer["played"] = {{"aim", played.richtpunt},
                            {"speed", played.vaart},
                            {"tip", Json::array({played.tip.x, played.tip.y})}};
    }
    return answer;
}

Json drag(const Json& job, const JobOptions& options) {
    const bool events = withEvents(job, options);
    Launched launched = launchedDragOnTable(job);
    Json answer = playToRest(*launched.tafel, launched.maat, traced(job, options),
                             inUnits(job, options), events);
    if (stray(job) && table(job) == biljart::TafelSoort::echt) {
        const PlayedRealDrag played = playedRealDrag(job);
        answer["played"] = {{"end", point(played.schot.eind.x, played.schot.eind.y)},
                            {"speed", played.schot.vaart},
                            {"tip", Json::array({played.tip.x, played.tip.y})}};
    } else if (stray(job)) {
        const biljart::Sleepschot played = playedDrag(job);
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
        {"system", [](const Json& job, const JobOptions&) { return systemJob(job); }},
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
    if (!options.table.empty() && !job.contains("table")) {
        Json onTable = job;
        onTable["table"] = options.table;
        return runJob(onTable, {.trace = options.trace,
                                .events = options.events,
                                .units = options.units,
                                .searches = options.searches,
                                .drills = options.drills});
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
