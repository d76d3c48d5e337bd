// Plays the replay set and prints the outcomes as C++ rows, exact to the bit (hex floats).
// Run it only to re-record after a deliberate change to the simulation:
//   replay_record > tests/sim/replay_outcomes.inc
#include <cinttypes>
#include <cstdio>

#include "advisors/zoeken.h"
#include "replay_cases.h"
#include "slag.h"

namespace {

const char* flag(bool b) { return b ? "true" : "false"; }

}  // namespace

int main() {
    std::printf("// Outcomes of the replay set, recorded by replay_record. Do not edit by hand.\n");
    std::printf(
        "// trace, steps, white x y, red x y, yellow x y, hr, raaktband, raaktrood, "
        "raaktgeel, llk,\n// roodraaktgeel, driebander, eerstepad, clicks, click sum\n");
    std::printf("constexpr replay::Outcome kRecordedShots[] = {\n");
    for (const replay::Shot& s : replay::drawShots()) {
        const replay::Outcome o = replay::play(s);
        std::printf("    {0x%016" PRIx64
                    "ULL, %d, %a, %a, %a, %a, %a, %a, %a, %d, %d, %d, %d, %s, %s, %s, %d, %a},\n",
                    o.trace, o.steps, o.wx, o.wy, o.rx, o.ry, o.gx, o.gy, o.hr, o.raaktband,
                    o.raaktrood, o.raaktgeel, o.llk, flag(o.roodraaktgeel), flag(o.driebander),
                    flag(o.eerstepad), o.clicks, o.clickSum);
    }
    std::printf("};\n\n");

    std::printf(
        "// Per search position: the shot finder's answer, then the tip map of that shot.\n");
    std::printf("constexpr RecordedSearch kRecordedSearches[] = {\n");
    const auto searches = replay::drawSearches();
    for (const replay::Search& s : searches) {
        Rekenen hint(s.pos);
        const biljart::Slag h = biljart::hintdoe(hint, biljart::doelVan(s.red));
        std::printf("    {{%a, %a, %s, %a, %a},\n     \"", h.tip.x, h.tip.y,
                    flag(!biljart::opRood(h.doel)), h.vaart, h.richtpunt);
        Rekenen map(s.pos);
        for (int c : biljart::effecten(map, h.vaart, h.richtpunt, h.doel)) std::printf("%d", c);
        std::printf("\"},\n");
    }
    std::printf("};\n\n");

    std::printf(
        "// The best-aim pair on the first search position at its drawn speed and target.\n");
    std::printf("constexpr std::pair<double, double> kRecordedBest[] = {\n");
    for (int i = 0; i < replay::kBestAimCount; ++i) {
        const replay::Search& s = searches[i];
        Rekenen best(s.pos);
        const auto pair = biljart::besteffect(best, s.speed, biljart::doelVan(s.red));
        std::printf("    {%a, %a},\n", pair.first, pair.second);
    }
    std::printf("};\n");
    return 0;
}
