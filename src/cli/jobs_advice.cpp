#include "jobs_advice.h"

#include "advisors/marge.h"
#include "advisors/verstoord.h"
#include "advisors/zoeken.h"
#include "job_input.h"
#include "launch.h"
#include "maak_tafel.h"
#include "slag.h"
#include "stootmaat.h"
#include "units_json.h"

namespace cli {

namespace {

Json skipped() { return {{"skipped", "search not run"}}; }

// The job's table at its position, silent.
std::unique_ptr<biljart::Tafel> tableAt(const Json& job) {
    const biljart::TafelSoort soort = table(job);
    return biljart::maakTafel(soort, position(job, soort));
}

// The documented order: tip x, tip y, the flag "aim at yellow", speed, aim.
Json shotArray(const biljart::Slag& s) {
    return Json::array({s.tip.x, s.tip.y, !biljart::opRood(s.doel), s.vaart, s.richtpunt});
}

}  // namespace

Json hint(const Json& job, bool run, bool units) {
    const auto tafel = tableAt(job);
    const double aim = number(job, "aim");
    const biljart::Bal target = objectBall(job);
    biljart::MargeOpties options;
    const bool byMargin = robust(job, options);
    if (!run) return skipped();
    Json answer;
    biljart::Slag found;
    if (byMargin) {
        const biljart::RobuustSchot robuust = biljart::robuusteHint(*tafel, aim, target, options);
        found = robuust.schot;
        answer = {{"hint", shotArray(found)}, {"margin", robuust.marge.aandeel}};
    } else {
        found = biljart::hintdoe(*tafel, target);
        answer = {{"hint", shotArray(found)}};
    }
    // The search moves the balls in its trials: the stroke is read from the job's position.
    if (units) {
        const biljart::Stootmaat maat = aimedStroke(*tableAt(job), found);
        answer["stroke"] = strokeJson(maat);
        answer["words"] = wordsJson(maat);
    }
    return answer;
}

Json tipmap(const Json& job, bool run) {
    const auto tafel = tableAt(job);
    const double aim = number(job, "aim");
    const biljart::Bal target = objectBall(job);
    const double s = speed(job);
    biljart::MargeOpties options;
    const bool byMargin = robust(job, options);
    if (!run) return skipped();
    if (byMargin) {
        const biljart::RobuusteKaart map =
            biljart::robuusteEffecten(*tafel, s, aim, target, options);
        return {{"codes", map.codes}, {"margins", map.marges}};
    }
    return {{"codes", biljart::effecten(*tafel, s, aim, target)}};
}

Json bestaim(const Json& job, bool run) {
    const auto tafel = tableAt(job);
    const double aim = number(job, "aim");
    const biljart::Bal target = objectBall(job);
    const double s = speed(job);
    biljart::MargeOpties options;
    const bool byMargin = robust(job, options);
    if (!run) return skipped();
    if (byMargin) {
        const biljart::RobuusteRichting found =
            biljart::robuustBesteffect(*tafel, s, aim, target, options);
        return {{"best", Json::array({found.beste.first, found.beste.second})},
                {"sums", Json::array({found.sommen.first, found.sommen.second})}};
    }
    const auto best = biljart::besteffect(*tafel, s, target);
    return {{"best", Json::array({best.first, best.second})}};
}

Json margin(const Json& job, bool run, bool units) {
    const auto tafel = tableAt(job);
    const biljart::Slag slag = stroke(job);
    if (tafel->soort() == biljart::TafelSoort::echt) realTip(slag.tip);
    const biljart::MargeOpties options = marginOptions(job);
    // The shot itself must have a launch, as a shot job's must.
    const auto launched = tafel->kopie();
    biljart::lanceer(*launched, slag);
    checkLaunch(*launched);
    if (!run) return skipped();
    const biljart::Marge m = biljart::margeVan(*tafel, slag, options);
    Json answer = {{"margin", m.aandeel}, {"scored", m.raak}, {"samples", m.monsters}};
    if (units) {
        const biljart::Stootmaat maat = biljart::stootmaatVan(*launched, slag);
        answer["stroke"] = strokeJson(maat);
        answer["words"] = wordsJson(maat);
    }
    return answer;
}

}  // namespace cli
