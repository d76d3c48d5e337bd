/*
 * Plays the corner-five system's stroke on the simulated table and sets the arrival it gives
 * beside the one the system promises, start minus aim. A job comes in by one of two roads, the two
 * numbers themselves or a cue ball with a wanted arrival, and both end in one setup that is played
 * once and reported from. The survey sends a fixed list of number pairs through the same two
 * steps, setting up and playing, at two speeds, and gathers the errors in a Markdown table. Input
 * that does not fit ends in a JobError before anything is played.
 */
#include "system_job.h"

#include <cmath>
#include <cstdio>
#include <optional>

#include "echte_maten.h"
#include "job_input.h"

namespace cli {

namespace {

using biljart::hoekvijf::Hoek;

// The order must be that of Hoek's values: corner() casts an index of this list to a Hoek and
// systemJob() turns a Hoek back into an index.
constexpr const char* kHoeken[] = {"top-right", "top-left", "bottom-right", "bottom-left"};
constexpr double kStevig = 0.9;  // the survey's firmer speed setting: kracht 9, 3.0 m/s

Json point(biljart::Punt p) { return Json::array({p.x, p.y}); }

// A start or aim number where players count them: from 0 to 8 on the diamonds.
double systemNumber(const Json& job, const char* name) {
    const double x = number(job, name);
    if (x < 0 || x > 8) {
        throw JobError(std::string("\"") + name + "\" must lie from 0 to 8, on the diamonds");
    }
    return x;
}

std::string fixed(double x, int decimals) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, x);
    return buf;
}

}  // namespace

Hoek corner(const Json& job) {
    const auto it = job.find("corner");
    if (it == job.end()) return Hoek::rechtsBoven;
    for (int i = 0; i < 4; ++i) {
        // The comparison is between JSON values, so a number or a list equals none of the names
        // and ends in the throw below too.
        if (*it == kHoeken[i]) return static_cast<Hoek>(i);
    }
    throw JobError(
        "\"corner\" must be \"top-right\", \"top-left\", \"bottom-right\" or \"bottom-left\"");
}

Json systemJob(const Json& job) {
    namespace h5 = biljart::hoekvijf;
    const Hoek hoek = corner(job);
    const double vaart = job.contains("speed") ? speed(job) : h5::kSysteemVaart;
    h5::Opzet opzet;
    double d = 0, f = 0;
    if (job.contains("cue")) {
        if (job.contains("start") || job.contains("aim")) {
            throw JobError("give \"start\" and \"aim\", or \"cue\" and \"arrival\", not both");
        }
        const auto cue = pair(job, "cue");
        const biljart::Punt wit{cue[0], cue[1]};
        const double t = systemNumber(job, "arrival");
        const std::optional<double> gevonden = h5::richtgetal(wit, t, hoek);
        if (!gevonden) throw JobError("no aim number on the first rail gives that arrival");
        f = *gevonden;
        // With the aim known the line is fixed, so the start number is read back from the cue ball
        // and the aim point on the rail.
        d = *h5::startgetal(wit, h5::richtPunt(f, hoek), hoek);
        opzet = h5::zetOp(d, f, hoek, vaart);
        // The cue ball where it lies; the others out of the way as zetOp puts them.
        biljart::zet(opzet.stand, biljart::Bal::wit, wit);
        // Checked only on this road, where the caller chose the cue ball's place, and only after
        // the move, so that the object balls are already where zetOp put them.
        const biljart::Ligfout fout = biljart::echtpx::controleer(opzet.stand);
        if (fout.soort != biljart::Ligfout::Soort::geen) {
            throw JobError(
                "\"cue\" must be where a ball may lie on the real table, clear of the "
                "object balls by the rail");
        }
    } else {
        d = systemNumber(job, "start");
        f = systemNumber(job, "aim");
        opzet = h5::zetOp(d, f, hoek, vaart);
    }
    const std::optional<double> t = h5::speel(opzet, hoek);
    // An empty t becomes null for both arrival and error. Otherwise the error is signed: above 0
    // the ball came in at a higher number than d - f.
    Json answer = {{"start", d},
                   {"aim", f},
                   {"system", d - f},
                   {"arrival", t ? Json(*t) : Json()},
                   {"error", t ? Json(*t - (d - f)) : Json()},
                   {"corner", kHoeken[static_cast<int>(hoek)]}};
    Json pos = Json::array();
    // Three x, y pairs in a row: yellow, white, red.
    for (biljart::Bal b : {biljart::Bal::geel, biljart::Bal::wit, biljart::Bal::rood}) {
        const biljart::Punt p = biljart::punt(opzet.stand, b);
        pos.push_back(p.x);
        pos.push_back(p.y);
    }
    answer["pos"] = pos;
    answer["toward"] = point(opzet.naar);
    answer["speed"] = opzet.vaart;
    answer["tip"] = Json::array({opzet.tip.x, opzet.tip.y});
    return answer;
}

std::string systemSurvey() {
    namespace h5 = biljart::hoekvijf;
    struct Paar {
        double d, f;
    };
    // The table prints the aim without decimals, so a pair with a broken aim would show a rounded
    // one.
    constexpr Paar kParen[] = {{5, 1}, {5, 2}, {5, 3}, {4.5, 2}, {4, 1}, {4, 2}, {3.5, 1},
                               {3, 1}, {6, 3}, {6, 4}, {7, 4},   {7, 5}, {8, 5}, {8, 6}};
    std::string text =
        "| start | aim | system says | arrives, kracht 7 | error | arrives, kracht 9 | error |\n"
        "| --- | --- | --- | --- | --- | --- | --- |\n";
    // Either way this gives two cells, so a row keeps its columns when the ball took another rail.
    // An arrival of 3.08 against 3 gives "| 3.08 | +0.08 "; a minus sign comes from fixed()
    // itself.
    const auto cell = [](std::optional<double> t, double systeem) {
        if (!t) return std::string("| another rail | ");
        return "| " + fixed(*t, 2) + " | " + (*t - systeem >= 0 ? "+" : "") +
               fixed(*t - systeem, 2) + " ";
    };
    double som[2] = {}, grootste[2] = {};
    int n = 0;
    for (const Paar& p : kParen) {
        const double systeem = p.d - p.f;
        std::string rij =
            "| " + fixed(p.d, 1) + " | " + fixed(p.f, 0) + " | " + fixed(systeem, 1) + " ";
        const double vaarten[2] = {h5::kSysteemVaart, kStevig};
        for (int i = 0; i < 2; ++i) {
            const auto t =
                h5::speel(h5::zetOp(p.d, p.f, Hoek::rechtsBoven, vaarten[i]), Hoek::rechtsBoven);
            rij += cell(t, systeem);
            if (t) {
                som[i] += std::abs(*t - systeem);
                grootste[i] = std::max(grootste[i], std::abs(*t - systeem));
            }
        }
        // cell() leaves its last cell open, so the row is closed here.
        text += rij + "|\n";
        ++n;
    }
    text += "| mean error | | | | " + fixed(som[0] / n, 2) + " | | " + fixed(som[1] / n, 2) +
            " |\n| largest error | | | | " + fixed(grootste[0], 2) + " | | " +
            fixed(grootste[1], 2) + " |\n";
    return text;
}

}  // namespace cli
