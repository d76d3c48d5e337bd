#pragma once

#include <optional>
#include <string>
#include <vector>

#include "geschiedenis.h"

// Progress read from the history: per drill the success rate per day, and per session of
// training mode its three-cushion figures (counted from its shots as training mode counts them).
namespace geschiedenis {

struct Dag {
    std::string datum;  // "2026-12-16", local time
    int nummer = 0;     // the day's number, counting on by one a day (Julian day)
    int schoten = 0;
    int punten = 0;
};

struct Verloop {
    std::string oefening;
    std::vector<Dag> dagen;  // the days it was played since `vanaf`, in order
    int schoten = 0;         // over the whole history
    int punten = 0;
};

// The drills played since `vanaf` (ms), the most recently played first; with `tafel`, only the
// shots played on that table count.
std::vector<Verloop> verloop(Geschiedenis& g, std::int64_t vanaf,
                             std::optional<biljart::TafelSoort> tafel = std::nullopt);
// The number of the local day of `ms`, as Dag::nummer counts.
int dagNummer(Geschiedenis& g, std::int64_t ms);

struct SessieCijfers {
    Sessie sessie;
    int schoten = 0;
    int punten = 0;
    int beurten = 0;
    int hoogsteSerie = 0;
    double moyenne() const { return beurten == 0 ? 0.0 : static_cast<double>(punten) / beurten; }
};

// Every session's figures; with `tafel`, from its shots on that table only, and a session all of
// whose shots were on the other table left out.
std::vector<SessieCijfers> sessieCijfers(Geschiedenis& g,
                                         std::optional<biljart::TafelSoort> tafel = std::nullopt);

}  // namespace geschiedenis
