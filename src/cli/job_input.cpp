#include "job_input.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include "constanten.h"
#include "echte_maten.h"
#include "maak_tafel.h"
#include "stootmaat.h"

namespace cli {

namespace {

const Json& field(const Json& job, const char* name) {
    const auto it = job.find(name);
    if (it == job.end()) throw JobError(std::string("missing field \"") + name + "\"");
    return *it;
}

double finite(const Json& value, const std::string& what) {
    if (!value.is_number()) throw JobError(what + " must be a number");
    const double x = value.get<double>();
    if (!std::isfinite(x)) throw JobError(what + " must be finite");
    return x;
}

// A real ball's width in table px, as the messages give it.
std::string doorsnede() {
    char tekst[16];
    std::snprintf(tekst, sizeof tekst, "%.2f", 2 * biljart::echtpx::kStraal);
    return tekst;
}

}  // namespace

double number(const Json& job, const char* name) {
    return finite(field(job, name), std::string("\"") + name + "\"");
}

bool flag(const Json& job, const char* name) {
    const Json& value = field(job, name);
    if (!value.is_boolean()) throw JobError(std::string("\"") + name + "\" must be true or false");
    return value.get<bool>();
}

bool optionalFlag(const Json& job, const char* name) {
    return job.contains(name) ? flag(job, name) : false;
}

std::array<double, 2> pair(const Json& job, const char* name) {
    const Json& value = field(job, name);
    const std::string what = std::string("\"") + name + "\"";
    if (!value.is_array() || value.size() != 2) throw JobError(what + " must be [x, y]");
    return {finite(value[0], what), finite(value[1], what)};
}

Rekenen::Startvector position(const Json& job) {
    return position(job, biljart::TafelSoort::standaard);
}

biljart::TafelSoort table(const Json& job) {
    const auto it = job.find("table");
    if (it == job.end()) return biljart::TafelSoort::standaard;
    for (const biljart::TafelSoort soort :
         {biljart::TafelSoort::standaard, biljart::TafelSoort::echt})
        if (it->is_string() && it->get<std::string>() == biljart::naamEngels(soort)) return soort;
    throw JobError("\"table\" must be \"standard\" or \"real\"");
}

biljart::Stand position(const Json& job, biljart::TafelSoort soort) {
    const Json& value = field(job, "pos");
    if (!value.is_array() || value.size() != 6) {
        throw JobError("\"pos\" must be six numbers: yellow x, y, white x, y, red x, y");
    }
    biljart::Stand pos{};
    for (std::size_t i = 0; i < pos.size(); ++i) pos[i] = finite(value[i], "\"pos\"");

    const biljart::Ligfout fout = biljart::controleer(soort, pos);
    using Soort = biljart::Ligfout::Soort;
    if (fout.soort == Soort::vanTafel) {
        throw JobError(std::string("the ") + biljart::naamEngels(fout.a) +
                       " ball is off the table");
    }
    if (fout.soort == Soort::teDicht) {
        throw JobError(std::string("the ") + biljart::naamEngels(fout.a) + " and the " +
                       biljart::naamEngels(fout.b) + " ball " +
                       (soort == biljart::TafelSoort::echt
                            ? "overlap (closer than " + doorsnede() + ")"
                            : std::string("are closer than 18")));
    }
    return pos;
}

std::optional<biljart::Punt> toward(const Json& job, biljart::TafelSoort soort,
                                    const biljart::Stand& pos) {
    if (!job.contains("toward")) return std::nullopt;
    if (soort != biljart::TafelSoort::echt) {
        throw JobError("\"toward\" goes with \"table\": \"real\"");
    }
    if (job.contains("target_red") || job.contains("aim")) {
        throw JobError("give \"toward\" or \"target_red\" and \"aim\", not both");
    }
    const auto p = pair(job, "toward");
    const biljart::Punt punt{p[0], p[1]};
    if (punt == biljart::punt(pos, biljart::Bal::wit)) {
        throw JobError("\"toward\" must not be the cue ball's own centre");
    }
    return punt;
}

biljart::Tip optionalTip(const Json& job) {
    if (!job.contains("tip")) return {};
    return tip(job);
}

biljart::Tip tip(const Json& job) {
    const auto t = pair(job, "tip");
    return {t[0], t[1]};
}

biljart::Tip realTip(biljart::Tip tip) {
    if (!(std::hypot(tip.x, tip.y) < biljart::kTipBalStraal)) {
        throw JobError("\"tip\" must lie on the cue ball: under 57 from its centre");
    }
    return tip;
}

namespace {

biljart::Niveau level(const Json& value, const char* name = "level") {
    if (value.is_string()) {
        for (const biljart::Niveau niveau : biljart::kNiveaus)
            if (value.get<std::string>() == biljart::naamEngels(niveau)) return niveau;
    }
    throw JobError(std::string("\"") + name + "\" must be \"strong\", \"club\" or \"beginner\"");
}

// Three deviations, each finite and not negative: on the standard table aim px, tip px and
// relative speed; on the real table degrees of the cue's direction, mm of tip and relative speed.
std::array<double, 3> sigma(const Json& value, biljart::TafelSoort soort,
                            const char* name = "sigma") {
    const std::string what = std::string("\"") + name + "\"";
    if (!value.is_array() || value.size() != 3) {
        throw JobError(what + (soort == biljart::TafelSoort::echt
                                   ? " must be [aim degrees, tip mm, relative speed]"
                                   : " must be [aim px, tip px, relative speed]"));
    }
    std::array<double, 3> s{};
    for (int i = 0; i < 3; ++i) {
        s[i] = finite(value[i], what);
        if (s[i] < 0) throw JobError(what + " must not be negative");
    }
    return s;
}

// Sets the deviations of the job's table from three numbers; the other table's stay.
void zetSigma(biljart::Spreiding& standaard, biljart::EchteSpreiding& echt,
              const std::array<double, 3>& s, biljart::TafelSoort soort) {
    if (soort == biljart::TafelSoort::echt) {
        echt = {s[0], s[1], s[2]};
    } else {
        standaard = {s[0], s[1], s[2]};
    }
}

constexpr double kMostSeed = 9007199254740992.0;  // 2^53: every whole number up to it is exact

std::uint64_t wholeNumber(const Json& job, const char* name) {
    const Json& value = field(job, name);
    const double n = value.is_number() ? value.get<double>() : -1;
    if (!(n >= 0 && n <= kMostSeed) || n != std::floor(n)) {
        throw JobError(std::string("\"") + name + "\" must be a whole number from 0 to 2^53");
    }
    return static_cast<std::uint64_t>(n);
}

int samples(const Json& value) {
    const double n = value.is_number() ? value.get<double>() : 0;
    if (!(n >= 1 && n <= biljart::kMeesteMonsters) || n != std::floor(n)) {
        throw JobError("\"samples\" must be a whole number from 1 to " +
                       std::to_string(biljart::kMeesteMonsters));
    }
    return static_cast<int>(n);
}

}  // namespace

std::optional<Stray> stray(const Json& job) {
    const auto s = job.find("stray");
    if (s == job.end()) {
        if (job.contains("seed") || job.contains("index")) {
            throw JobError("\"seed\" and \"index\" go with \"stray\"");
        }
        return std::nullopt;
    }
    Stray result{};
    const biljart::TafelSoort soort = table(job);
    if (s->is_string()) {
        const biljart::Niveau niveau = level(*s, "stray");
        result.spreiding = biljart::spreidingVan(niveau);
        result.echt = biljart::echteSpreidingVan(niveau);
    } else if (s->is_array()) {
        zetSigma(result.spreiding, result.echt, sigma(*s, soort, "stray"), soort);
    } else {
        throw JobError(soort == biljart::TafelSoort::echt
                           ? "\"stray\" must be \"strong\", \"club\", \"beginner\" or [aim "
                             "degrees, tip mm, relative speed]"
                           : "\"stray\" must be \"strong\", \"club\", \"beginner\" or [aim px, "
                             "tip px, relative speed]");
    }
    if (!job.contains("seed")) throw JobError("\"stray\" needs a \"seed\"");
    result.seed = wholeNumber(job, "seed");
    result.index = job.contains("index") ? wholeNumber(job, "index") : 0;
    return result;
}

bool robust(const Json& job, biljart::MargeOpties& options) {
    const bool on = optionalFlag(job, "robust");
    options = marginOptions(job);
    if (!on && (job.contains("level") || job.contains("sigma") || job.contains("samples"))) {
        throw JobError("\"level\", \"sigma\" and \"samples\" go with \"robust\": true");
    }
    return on;
}

biljart::MargeOpties marginOptions(const Json& job) {
    biljart::MargeOpties options;
    const auto l = job.find("level");
    const auto s = job.find("sigma");
    if (l != job.end() && s != job.end()) throw JobError("give \"level\" or \"sigma\", not both");
    if (l != job.end()) {
        const int werkers = options.werkers;
        options = biljart::margeOpties(level(*l));
        options.werkers = werkers;
    }
    if (s != job.end()) {
        const biljart::TafelSoort soort = table(job);
        zetSigma(options.spreiding, options.echt, sigma(*s, soort), soort);
    }
    if (const auto n = job.find("samples"); n != job.end()) options.monsters = samples(*n);
    return options;
}

biljart::Bal objectBall(const Json& job) { return biljart::doelVan(flag(job, "target_red")); }

biljart::Slag stroke(const Json& job) {
    const biljart::Bal target = objectBall(job);
    const double aim = number(job, "aim");
    const double s = speed(job);
    const auto tip = pair(job, "tip");
    return {target, aim, s, {tip[0], tip[1]}};
}

double speed(const Json& job) {
    const double s = number(job, "speed");
    if (!(s > 0)) throw JobError("\"speed\" must be positive");
    if (s > kMaxSpeedSetting) throw JobError("\"speed\" must be at most 2");
    return s;
}

}  // namespace cli
