#include "advisors/werkpool.h"

#include <exception>
#include <system_error>
#include <thread>

namespace biljart {

namespace {
// Set while this thread runs a task of a pool call (pool threads always): a call from inside a
// task then runs its tasks on the spot instead of waiting for threads that are busy with it.
thread_local bool binnenTaak = false;
}  // namespace

template <class Klaar>
bool WerkPool::kijkRond(Klaar klaar) {
    const auto tot = std::chrono::steady_clock::now() + kRondKijken;
    for (int i = 0;; ++i) {
        if (klaar()) return true;
        // The clock is read now and then: it costs more than a look.
        if (i % 64 == 63 && std::chrono::steady_clock::now() >= tot) return false;
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#endif
    }
}

WerkPool& WerkPool::gedeeld() {
    static WerkPool pool;
    return pool;
}

WerkPool::~WerkPool() {
    {
        const std::lock_guard<std::mutex> lock(slot_);
        stoppen_ = true;
        stoppend_ = true;
    }
    nieuwWerk_.notify_all();
    for (std::thread& draad : draden_) draad.join();
}

int WerkPool::draden() const {
    const std::lock_guard<std::mutex> lock(slot_);
    return static_cast<int>(draden_.size());
}

void WerkPool::voerUit(int n, const std::function<void(int)>& taak) {
    if (n <= 0) return;
    if (n == 1 || binnenTaak) {
        std::exception_ptr fout;
        for (int i = 0; i < n; ++i) {
            try {
                taak(i);
            } catch (...) {
                if (!fout) fout = std::current_exception();
            }
        }
        if (fout) std::rethrow_exception(fout);
        return;
    }

    const std::lock_guard<std::mutex> een(eenAanroep_);
    std::uint64_t nummer = 0;
    {
        const std::lock_guard<std::mutex> lock(slot_);
        while (static_cast<int>(draden_.size()) < n - 1) {
            try {
                draden_.emplace_back([this] { werkLus(); });
            } catch (const std::system_error&) {
                break;  // no more threads to be had: the calling thread takes the rest
            }
        }
        nummer = ++opdracht_;
        taak_ = &taak;
        aantal_ = n;
        volgende_ = 1;
        bezig_ = 0;
        fout_ = nullptr;
        laatsteOpdracht_.store(nummer, std::memory_order_release);
    }
    nieuwWerk_.notify_all();

    binnenTaak = true;
    std::exception_ptr eigenFout;
    try {
        taak(0);
    } catch (...) {
        eigenFout = std::current_exception();
    }
    neemTaken(nummer);
    binnenTaak = false;

    kijkRond([this] { return nogBezig_.load(std::memory_order_acquire) == 0; });
    std::exception_ptr fout;
    {
        std::unique_lock<std::mutex> lock(slot_);
        allesKlaar_.wait(lock, [this] { return bezig_ == 0; });
        taak_ = nullptr;
        fout = eigenFout ? eigenFout : fout_;
        fout_ = nullptr;
    }
    if (fout) std::rethrow_exception(fout);
}

void WerkPool::neemTaken(std::uint64_t opdracht) {
    std::unique_lock<std::mutex> lock(slot_);
    while (opdracht_ == opdracht && taak_ != nullptr && volgende_ < aantal_) {
        const int i = volgende_++;
        ++bezig_;
        nogBezig_.store(bezig_, std::memory_order_release);
        const std::function<void(int)>* taak = taak_;
        lock.unlock();
        std::exception_ptr fout;
        try {
            (*taak)(i);
        } catch (...) {
            fout = std::current_exception();
        }
        lock.lock();
        if (fout && !fout_) fout_ = fout;
        nogBezig_.store(--bezig_, std::memory_order_release);
        if (bezig_ == 0) allesKlaar_.notify_all();
    }
}

void WerkPool::werkLus() {
    binnenTaak = true;
    std::uint64_t gezien = 0;
    for (;;) {
        kijkRond([&] {
            return laatsteOpdracht_.load(std::memory_order_acquire) != gezien ||
                   stoppend_.load(std::memory_order_relaxed);
        });
        std::unique_lock<std::mutex> lock(slot_);
        nieuwWerk_.wait(lock, [&] {
            return stoppen_ || (opdracht_ != gezien && taak_ != nullptr && volgende_ < aantal_);
        });
        if (stoppen_) return;
        gezien = opdracht_;
        lock.unlock();
        neemTaken(gezien);
    }
}

}  // namespace biljart
