#include "voortgang.h"

#include <map>

#include "driebanden.h"

namespace geschiedenis {

std::vector<Verloop> verloop(Geschiedenis& g, std::int64_t vanaf,
                             std::optional<biljart::TafelSoort> tafel) {
    std::vector<Verloop> uit;
    // ?2 NULL: every table's shots.
    const std::optional<std::string> welke =
        tafel ? std::optional<std::string>(biljart::naamEngels(*tafel)) : std::nullopt;
    sql::Stmt st(g.db(), R"(SELECT drill, COUNT(*), SUM(point), MAX(time) AS laatste FROM shots
        WHERE drill IS NOT NULL AND (?2 IS NULL OR table_model = ?2) GROUP BY drill
        HAVING laatste >= ?1 ORDER BY laatste DESC)");
    st.bind(1, vanaf).bind(2, welke);
    while (st.step()) {
        uit.push_back(
            {st.tekst(0), {}, static_cast<int>(st.getal(1)), static_cast<int>(st.getal(2))});
    }
    sql::Stmt dagen(g.db(), R"(SELECT date(time / 1000, 'unixepoch', 'localtime') AS dag,
        COUNT(*), SUM(point), CAST(julianday(date(time / 1000, 'unixepoch', 'localtime')) AS INTEGER)
        FROM shots WHERE drill = ?1 AND time >= ?2 AND (?3 IS NULL OR table_model = ?3)
        GROUP BY dag ORDER BY dag)");
    for (Verloop& v : uit) {
        dagen.reset();
        dagen.bind(1, v.oefening).bind(2, vanaf).bind(3, welke);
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

std::vector<SessieCijfers> sessieCijfers(Geschiedenis& g,
                                         std::optional<biljart::TafelSoort> tafel) {
    std::map<std::int64_t, training::Cijfers> cijfers;
    std::map<std::int64_t, int> schoten;
    std::map<std::int64_t, int> elders;  // shots on the other table
    for (const Schot& s : g.schoten()) {
        if (tafel && s.tafel != *tafel) {
            ++elders[s.sessie];
            continue;
        }
        cijfers[s.sessie] = training::telSchot(cijfers[s.sessie], s.punt);
        ++schoten[s.sessie];
    }
    std::vector<SessieCijfers> uit;
    for (const Sessie& sessie : g.sessies()) {
        if (schoten[sessie.id] == 0 && elders[sessie.id] > 0) continue;
        const training::Cijfers& c = cijfers[sessie.id];
        uit.push_back({sessie, schoten[sessie.id], c.punten, c.beurten, c.hoogsteSerie});
    }
    return uit;
}

}  // namespace geschiedenis
