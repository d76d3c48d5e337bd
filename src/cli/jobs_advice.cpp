#include "jobs_advice.h"

#include "advisors/marge.h"
#include "advisors/verstoord.h"
#include "advisors/zoeken.h"
#include "job_input.h"
#include "launch.h"
#include "rekenen.h"
#include "slag.h"
#include "stootmaat.h"
#include "units_json.h"

namespace cli {

namespace {

Json skipped() { return {{"skipped", "search not run"}}; }

// The documented order: tip x, tip y, the flag "aim at yellow", speed, aim.
Json shotArray(const biljart::Slag& s) {
    return Json::array({s.tip.x, s.tip.y, !biljart::opRood(s.doel), s.vaart, s.richtpunt});
}

}  // namespace

Json hint(const Json& job, bool run, bool units) {
    Rekenen rek(position(job));
    const double aim = number(job, "aim");
    const biljart::Bal target = objectBall(job);
    biljart::MargeOpties options;
    const bool byMargin = robust(job, options);
    if (!run) return skipped();
    Json answer;
    biljart::Slag found;
    if (byMargin) {
        const biljart::RobuustSchot robuust = biljart::robuusteHint(rek, aim, target, options);
        found = robuust.schot;
        answer = {{"hint", shotArray(found)}, {"margin", robuust.marge.aandeel}};
    } else {
        found = biljart::hintdoe(rek, target);
        answer = {{"hint", shotArray(found)}};
    }
    // The search moves the balls in its trials: the stroke is read from the job's position.
    if (units) answer["stroke"] = strokeJson(Rekenen(position(job)), found);
    return answer;
}

Json tipmap(const Json& job, bool run) {
    Rekenen rek(position(job));
    const double aim = number(job, "aim");
    const biljart::Bal target = objectBall(job);
    const double s = speed(job);
    biljart::MargeOpties options;
    const bool byMargin = robust(job, options);
    if (!run) return skipped();
    if (byMargin) {
        const biljart::RobuusteKaart map = biljart::robuusteEffecten(rek, s, aim, target, options);
        return {{"codes", map.codes}, {"margins", map.marges}};
    }
    return {{"codes", biljart::effecten(rek, s, aim, target)}};
}

Json bestaim(const Json& job, bool run) {
    Rekenen rek(position(job));
    const double aim = number(job, "aim");
    const biljart::Bal target = objectBall(job);
    const double s = speed(job);
    biljart::MargeOpties options;
    const bool byMargin = robust(job, options);
    if (!run) return skipped();
    if (byMargin) {
        const biljart::RobuusteRichting found =
            biljart::robuustBesteffect(rek, s, aim, target, options);
        return {{"best", Json::array({found.beste.first, found.beste.second})},
                {"sums", Json::array({found.sommen.first, found.sommen.second})}};
    }
    const auto best = biljart::besteffect(rek, s, target);
    return {{"best", Json::array({best.first, best.second})}};
}

Json margin(const Json& job, bool run, bool units) {
    Rekenen rek(position(job));
    const biljart::Slag slag = stroke(job);
    const biljart::MargeOpties options = marginOptions(job);
    // The shot itself must have a launch, as a shot job's must.
    Rekenen launched = rek;
    biljart::lanceer(launched, slag);
    checkLaunch(launched);
    if (!run) return skipped();
    const biljart::Marge m = biljart::margeVan(rek, slag, options);
    Json answer = {{"margin", m.aandeel}, {"scored", m.raak}, {"samples", m.monsters}};
    if (units) answer["stroke"] = strokeJson(biljart::stootmaatVan(launched, slag));
    return answer;
}

}  // namespace cli
