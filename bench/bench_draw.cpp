// biljart-sim draw as a user meets it: the whole process, from spawning it to its exit, timed
// by the wall clock. A best-aim search run by the tool alone is beside the atlas, which plays
// the same trials and then draws them.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "processes.h"

namespace {

namespace fs = std::filesystem;

// A folder for the pictures, removed when the program ends.
const fs::path& folder() {
    static const struct Folder {
        fs::path path;
        Folder() {
            std::string pattern = (fs::temp_directory_path() / "biljart-bench-XXXXXX").string();
            path = ::mkdtemp(pattern.data()) ? fs::path(pattern) : fs::temp_directory_path();
        }
        ~Folder() {
            std::error_code ignored;
            fs::remove_all(path, ignored);
        }
    } made;
    return made.path;
}

void timeTool(benchmark::State& state, const std::vector<std::string>& args) {
    bench::timeProcess(state, BILJART_SIM, args);
}

const std::vector<std::string> kStart = {
    "--pos", "208.7,208.7,208.7,254.7,550.1,208.7", "--target", "red", "--aim", "46.5", "--speed",
    "1"};

std::vector<std::string> with(std::vector<std::string> head, const std::vector<std::string>& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

void BM_DrawShot(benchmark::State& state) {
    timeTool(state, with(with({"draw", "shot"}, kStart),
                         {"--tip", "0,0", "--out", (folder() / "shot.png").string()}));
}

void BM_DrawTipmap(benchmark::State& state) {
    timeTool(state,
             with(with({"draw", "tipmap"}, kStart), {"--out", (folder() / "tipmap.png").string()}));
}

void BM_BestAimSearch(benchmark::State& state) { timeTool(state, with({"bestaim"}, kStart)); }

void BM_DrawAtlas(benchmark::State& state) {
    timeTool(state,
             with(with({"draw", "atlas"}, kStart), {"--out", (folder() / "atlas.png").string()}));
}

}  // namespace

BENCHMARK(BM_DrawShot)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DrawTipmap)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BestAimSearch)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DrawAtlas)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
