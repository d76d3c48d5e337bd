#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// Threads started once and reused by every search, so that a short search (a tip map takes
// about 2 ms) does not pay for starting threads each time.
namespace biljart {

class WerkPool {
public:
    WerkPool() = default;
    // Waits for the threads to finish their last task and joins them.
    ~WerkPool();
    WerkPool(const WerkPool&) = delete;
    WerkPool& operator=(const WerkPool&) = delete;

    // The pool every search shares; it ends with the program.
    static WerkPool& gedeeld();

    // Runs taak(0) .. taak(n - 1), each exactly once, and returns when all have returned:
    // taak(0) on the calling thread, the others on pool threads (started when first needed)
    // or, when no thread is free or can be had, on the calling thread after taak(0). So the
    // tasks may run at the same time but must not wait for one another. The first exception a
    // task throws is rethrown here once every task has ended; the pool stays usable. A call
    // from inside a task, or from a second thread while a call runs, runs its tasks in turn on
    // its own thread or waits, so it never deadlocks.
    void voerUit(int n, const std::function<void(int)>& taak);

    // Threads started so far; they stay until the pool ends.
    int draden() const;

    // How long a thread that ran out of work keeps looking for more before it sleeps, and how
    // long a caller looks before it sleeps on the last task: searches come in bursts (a tip
    // map after a tip map, the margins of many shots), and waking a sleeping thread costs as
    // much as playing a few shots.
    static constexpr std::chrono::microseconds kRondKijken{200};

private:
    void werkLus();
    // Spins for up to kRondKijken until `klaar` holds; answers whether it did.
    template <class Klaar>
    static bool kijkRond(Klaar klaar);
    // Runs tasks of the current call until none is left; `opdracht` is the call's number.
    void neemTaken(std::uint64_t opdracht);

    mutable std::mutex slot_;
    std::condition_variable nieuwWerk_;
    std::condition_variable allesKlaar_;
    std::vector<std::thread> draden_;
    bool stoppen_ = false;
    // Mirrors of the fields below that a spinning thread reads without the lock.
    std::atomic<std::uint64_t> laatsteOpdracht_{0};
    std::atomic<int> nogBezig_{0};
    std::atomic<bool> stoppend_{false};

    // The call in progress, guarded by slot_.
    std::uint64_t opdracht_ = 0;  // increases with every call
    const std::function<void(int)>* taak_ = nullptr;
    int aantal_ = 0;
    int volgende_ = 0;  // the next task index to hand out
    int bezig_ = 0;     // tasks handed out and not yet returned
    std::exception_ptr fout_;

    std::mutex eenAanroep_;  // one call at a time
};

}  // namespace biljart
