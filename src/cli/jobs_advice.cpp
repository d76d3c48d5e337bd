#include "jobs_advice.h"

#include "job_input.h"
#include "rekenen.h"

namespace cli {

Json hint(const Json& job) {
    Rekenen rek(position(job));
    const double aim = number(job, "aim");
    const bool targetRed = flag(job, "target_red");
    const Rekenen::Schot s = rek.hintdoe(aim, targetRed);
    return {{"hint", Json::array({s.tipX, s.tipY, s.geel, s.vaart, s.richtpunt})}};
}

Json tipmap(const Json& job) {
    Rekenen rek(position(job));
    const double aim = number(job, "aim");
    const bool targetRed = flag(job, "target_red");
    const double s = speed(job);
    return {{"codes", rek.effecten(s, aim, targetRed)}};
}

Json bestaim(const Json& job) {
    Rekenen rek(position(job));
    const double aim = number(job, "aim");
    const bool targetRed = flag(job, "target_red");
    const double s = speed(job);
    const auto best = rek.besteffect(s, aim, targetRed);
    return {{"best", Json::array({best.first, best.second})}};
}

}  // namespace cli
