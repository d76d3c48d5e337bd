#include "voortgang.h"

#include <map>

#include "driebanden.h"

namespace geschiedenis {

std::vector<Verloop> verloop(Geschiedenis& g, std::int64_t vanaf) {
    std::vector<Verloop> uit;
    sql::Stmt st(g.db(), R"(SELECT drill, COUNT(*), SUM(point), MAX(time) AS laatste FROM shots
        WHERE drill IS NOT NULL GROUP BY drill HAVING laatste >= ? ORDER BY laatste DESC)");
    st.bind(1, vanaf);
    while (st.step()) {
        uit.push_back(
            {st.tekst(0), {}, static_cast<int>(st.getal(1)), static_cast<int>(st.getal(2))});
    }
    sql::Stmt dagen(g.db(), R"(SELECT date(time / 1000, 'unixepoch', 'localtime') AS dag,
        COUNT(*), SUM(point), CAST(julianday(date(time / 1000, 'unixepoch', 'localtime')) AS INTEGER)
        FROM shots WHERE drill = ? AND time >= ? GROUP BY dag ORDER BY dag)");
    for (Verloop& v : uit) {
        dagen.reset();
        dagen.bind(1, v.oefening).bind(2, vanaf);
        while (dagen.step()) {
            v.dagen.push_back({dagen.tekst(0), static_cast<int>(dagen.getal(3)),
                               static_cast<int>(dagen.getal(1)), static_cast<int>(dagen.getal(2))});
        }
    }
    return uit;
}

int dagNummer(Geschiedenis& g, std::int64_t ms) {
    sql::Stmt st(g.db(),
                 "SELECT CAST(julianday(date(? / 1000, 'unixepoch', 'localtime')) AS INTEGER)");
    st.bind(1, ms);
    st.step();
    return static_cast<int>(st.getal(0));
}

std::vector<SessieCijfers> sessieCijfers(Geschiedenis& g) {
    std::map<std::int64_t, training::Cijfers> cijfers;
    std::map<std::int64_t, int> schoten;
    for (const Schot& s : g.schoten()) {
        cijfers[s.sessie] = training::telSchot(cijfers[s.sessie], s.punt);
        ++schoten[s.sessie];
    }
    std::vector<SessieCijfers> uit;
    for (const Sessie& sessie : g.sessies()) {
        const training::Cijfers& c = cijfers[sessie.id];
        uit.push_back({sessie, schoten[sessie.id], c.punten, c.beurten, c.hoogsteSerie});
    }
    return uit;
}

}  // namespace geschiedenis
