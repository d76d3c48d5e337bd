// biljart-sim draw as a user meets it: the whole process, from spawning it to its exit, timed
// by the wall clock. A best-aim search run by the tool alone is beside the atlas, which plays
// the same trials and then draws them.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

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

// Runs the tool with `args`, its output thrown away; answers its exit status.
int runTool(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    std::string tool = BILJART_SIM;
    argv.push_back(tool.data());
    std::vector<std::string> copies = args;
    for (auto& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, tool.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void timeTool(benchmark::State& state, const std::vector<std::string>& args) {
    for (auto _ : state) {
        if (runTool(args) != 0) {
            state.SkipWithError("biljart-sim failed");
            break;
        }
    }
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
