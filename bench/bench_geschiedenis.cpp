// The training history's write at "shot ended": the time of one shot's transaction, median and
// 99th percentile over 10,000 shots into one file, and the file's size after them.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "geschiedenis.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSchoten = 10000;

geschiedenis::Schot schot(int n) {
    geschiedenis::Schot s;
    s.tijd = 1'800'000'000'000 + n * 20'000;
    s.oefening = "kort-" + std::to_string(n % 30);
    s.van = {411.25 + n % 7, 137.5, 378.125, 287.5, 172.0625, 347.125};
    s.bedoeld = biljart::Slag{biljart::Bal::rood, 11.123456789, 0.49, {1.5, -2.25}};
    s.gespeeld = biljart::Slag{biljart::Bal::rood, 11.3456789012, 0.5012345, {1.2512, -2.5123}};
    s.strooi = "club";
    s.banden = 3;
    s.rood = 1;
    s.geel = 1;
    s.carambole = true;
    s.punt = n % 3 == 0;
    s.patroon = "bal, lang, kort, lang";
    s.marge = 0.4321;
    s.naar = {100.123456, 200.5123, 300.98765, 100.75321, 50.1234, 60.98765};
    return s;
}

void BM_SchotSchrijven(benchmark::State& state) {
    std::string sjabloon = (fs::temp_directory_path() / "bench-geschiedenis-XXXXXX").string();
    const fs::path map = ::mkdtemp(sjabloon.data());
    const fs::path pad = map / "geschiedenis.sqlite3";
    std::vector<double> tijden;
    std::uintmax_t grootte = 0;
    for (auto _ : state) {
        fs::remove(pad);
        auto g = geschiedenis::Geschiedenis::open(pad).geschiedenis;
        geschiedenis::Sessie sessie{0, 1, std::nullopt, "club", 1, "training"};
        tijden.clear();
        for (int n = 0; n < kSchoten; ++n) {
            geschiedenis::Schot s = schot(n);
            const auto t0 = std::chrono::steady_clock::now();
            g->schrijf(sessie, s);
            tijden.push_back(
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0)
                    .count());
        }
        g.reset();  // folds the journal into the file
        grootte = fs::file_size(pad);
    }
    std::sort(tijden.begin(), tijden.end());
    state.counters["median_us"] = tijden[tijden.size() / 2];
    state.counters["p99_us"] = tijden[tijden.size() * 99 / 100];
    state.counters["file_KiB"] = static_cast<double>(grootte) / 1024.0;
    state.counters["bytes_per_shot"] = static_cast<double>(grootte) / kSchoten;
    fs::remove_all(map);
}
BENCHMARK(BM_SchotSchrijven)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
