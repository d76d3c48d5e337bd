#include "jobs_advice.h"

#include "advisors/marge.h"
#include "advisors/verstoord.h"
#include "job_input.h"
#include "launch.h"
#include "rekenen.h"

namespace cli {

namespace {

Json skipped() { return {{"skipped", "search not run"}}; }

Json shotArray(const Rekenen::Schot& s) {
    return Json::array({s.tipX, s.tipY, s.geel, s.vaart, s.richtpunt});
}

}  // namespace

Json hint(const Json& job, bool run) {
    Rekenen rek(position(job));
    const double aim = number(job, "aim");
    const bool targetRed = flag(job, "target_red");
    biljart::MargeOpties options;
    const bool byMargin = robust(job, options);
    if (!run) return skipped();
    if (byMargin) {
        const biljart::RobuustSchot found = biljart::robuusteHint(rek, aim, targetRed, options);
        return {{"hint", shotArray(found.schot)}, {"margin", found.marge.aandeel}};
    }
    return {{"hint", shotArray(rek.hintdoe(aim, targetRed))}};
}

Json tipmap(const Json& job, bool run) {
    Rekenen rek(position(job));
    const double aim = number(job, "aim");
    const bool targetRed = flag(job, "target_red");
    const double s = speed(job);
    biljart::MargeOpties options;
    const bool byMargin = robust(job, options);
    if (!run) return skipped();
    if (byMargin) {
        const biljart::RobuusteKaart map =
            biljart::robuusteEffecten(rek, s, aim, targetRed, options);
        return {{"codes", map.codes}, {"margins", map.marges}};
    }
    return {{"codes", rek.effecten(s, aim, targetRed)}};
}

Json bestaim(const Json& job, bool run) {
    Rekenen rek(position(job));
    const double aim = number(job, "aim");
    const bool targetRed = flag(job, "target_red");
    const double s = speed(job);
    biljart::MargeOpties options;
    const bool byMargin = robust(job, options);
    if (!run) return skipped();
    if (byMargin) {
        const biljart::RobuusteRichting found =
            biljart::robuustBesteffect(rek, s, aim, targetRed, options);
        return {{"best", Json::array({found.beste.first, found.beste.second})},
                {"sums", Json::array({found.sommen.first, found.sommen.second})}};
    }
    const auto best = rek.besteffect(s, aim, targetRed);
    return {{"best", Json::array({best.first, best.second})}};
}

Json margin(const Json& job, bool run) {
    Rekenen rek(position(job));
    const bool targetRed = flag(job, "target_red");
    const double aim = number(job, "aim");
    const double s = speed(job);
    const auto tip = pair(job, "tip");
    const biljart::MargeOpties options = marginOptions(job);
    // The shot itself must have a launch, as a shot job's must.
    Rekenen launched = rek;
    launched.plek(aim, targetRed);
    launched.startpositie(s, tip[0], tip[1]);
    checkLaunch(launched);
    if (!run) return skipped();
    const biljart::Marge m = biljart::margeVan(rek, aim, targetRed, s, tip[0], tip[1], options);
    return {{"margin", m.aandeel}, {"scored", m.raak}, {"samples", m.monsters}};
}

}  // namespace cli
