#include "jobs_advice.h"

#include "job_input.h"
#include "rekenen.h"

namespace cli {

namespace {
Json skipped() { return {{"skipped", "search not run"}}; }
}  // namespace

Json hint(const Json& job, bool run) {
    Rekenen rek(position(job));
    const double aim = number(job, "aim");
    const bool targetRed = flag(job, "target_red");
    if (!run) return skipped();
    const Rekenen::Schot s = rek.hintdoe(aim, targetRed);
    return {{"hint", Json::array({s.tipX, s.tipY, s.geel, s.vaart, s.richtpunt})}};
}

Json tipmap(const Json& job, bool run) {
    Rekenen rek(position(job));
    const double aim = number(job, "aim");
    const bool targetRed = flag(job, "target_red");
    const double s = speed(job);
    if (!run) return skipped();
    return {{"codes", rek.effecten(s, aim, targetRed)}};
}

Json bestaim(const Json& job, bool run) {
    Rekenen rek(position(job));
    const double aim = number(job, "aim");
    const bool targetRed = flag(job, "target_red");
    const double s = speed(job);
    if (!run) return skipped();
    const auto best = rek.besteffect(s, aim, targetRed);
    return {{"best", Json::array({best.first, best.second})}};
}

}  // namespace cli
