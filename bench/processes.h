#pragma once

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

// Whole processes as a user meets them: spawned, run, waited for, timed by the wall clock.
namespace bench {

// Runs `program` with `args`, its output thrown away; answers its exit status, or -1 when it
// could not be run or did not exit.
inline int runProcess(const std::string& program, const std::vector<std::string>& args) {
    std::vector<std::string> words = args;
    words.insert(words.begin(), program);
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// One whole run of `program` per iteration.
inline void timeProcess(benchmark::State& state, const std::string& program,
                        const std::vector<std::string>& args) {
    for (auto _ : state) {
        if (runProcess(program, args) != 0) {
            state.SkipWithError((program + " failed").c_str());
            break;
        }
    }
}

}  // namespace bench
