// Trials of a search on several threads. Every trial starts from the same state whichever
// thread plays it (positions of the snapshot, all at rest, counters clear; what a launch sets
// anew may differ), so each worker can play any trial on its own copy and the codes come out
// as the plain order gives them.
#include "advisors/parallel.h"

#include <atomic>
#include <cstdlib>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "advisors/proef.h"
#include "advisors/werkpool.h"
#include "klik.h"
#include "standaard_tafel.h"

namespace biljart {

int zoekWerkers() {
    constexpr long kMeeste = 256;  // a typo in the variable should not start thousands of threads
    if (const char* tekst = std::getenv("BILJART_THREADS")) {
        char* eind = nullptr;
        const long n = std::strtol(tekst, &eind, 10);
        if (eind != tekst && *eind == '\0' && n >= 1)
            return static_cast<int>(n < kMeeste ? n : kMeeste);
    }
    const unsigned hardware = std::thread::hardware_concurrency();
    return hardware == 0 ? 1 : static_cast<int>(hardware);
}

std::vector<int> speelProeven(Tafel& tafel, int aantal, int werkers, const Proef& proef,
                              bool stopBijPunt) {
    std::vector<int> codes(aantal, kNietGespeeld);
    if (aantal <= 0) return codes;
    if (werkers > aantal) werkers = aantal;
    if (werkers < 1) werkers = 1;

    std::vector<std::unique_ptr<Tafel>> kopieen;
    for (int w = 0; w < werkers; ++w) {
        kopieen.push_back(tafel.kopie());
        kopieen.back()->zetKlank(std::make_shared<SilentClickSound>());
    }
    std::vector<int> speler(aantal, -1);  // which copy played trial i

    std::atomic<int> volgende{0};
    std::atomic<int> grens{aantal - 1};  // the last trial still needed
    std::atomic<bool> afgebroken{false};
    std::exception_ptr fout;
    std::mutex foutSlot;

    const std::function<void(int)> werk = [&](int w) {
        Tafel& kopie = *kopieen[w];
        try {
            for (;;) {
                const int i = volgende.fetch_add(1);
                // Indices come in increasing order: past the limit, every later one is too.
                if (i > grens.load() || afgebroken.load()) break;
                if (i > 0) naProef(kopie);
                const int code = proef(kopie, i);
                codes[i] = code;
                speler[i] = w;
                if (stopBijPunt && code == 2) {
                    int g = grens.load();
                    while (i < g && !grens.compare_exchange_weak(g, i)) {
                    }
                }
            }
        } catch (...) {
            const std::lock_guard<std::mutex> slot(foutSlot);
            if (!fout) fout = std::current_exception();
            afgebroken = true;
        }
    };

    WerkPool::gedeeld().voerUit(werkers, werk);
    if (fout) std::rethrow_exception(fout);

    // Take over the state of the copy that played the last trial of the plain order; it
    // played nothing after it.
    tafel.neemOver(*kopieen[speler[grens.load()]]);
    return codes;
}

std::vector<int> speelProeven(Rekenen& rek, int aantal, int werkers, const RekenProef& proef,
                              bool stopBijPunt) {
    StandaardTafel tafel(rek);
    return speelProeven(
        tafel, aantal, werkers,
        // The copies of a standard table are standard tables.
        [&proef](Tafel& kopie, int i) {
            return proef(static_cast<StandaardTafel&>(kopie).rekenen(), i);
        },
        stopBijPunt);
}

}  // namespace biljart
