#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "files.h"

// biljart-sim run through the shell as a user runs it, its output read back.
namespace drawtest {

struct ToolRun {
    int status = -1;
    std::string out;
    std::string err;
};

inline std::string quoted(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// Runs `prefix biljart-sim args` through the shell, its output kept in files of its own.
inline ToolRun run(const std::string& args, const std::string& prefix = "",
                   const std::string& input = "", const std::string& tool = BILJART_SIM) {
    const TempDir io;
    const std::string in = io / "in";
    { std::ofstream(in) << input; }
    const std::string command = prefix + " " + quoted(tool) + " " + args + " <" + in + " >" +
                                (io / "out") + " 2>" + (io / "err");
    const int raw = std::system(("bash -c " + quoted(command)).c_str());
    ToolRun r;
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    const auto text = [](const std::string& path) {
        const auto bytes = drawtest::readFile(path);
        return std::string(bytes.begin(), bytes.end());
    };
    r.out = text(io / "out");
    r.err = text(io / "err");
    return r;
}

}  // namespace drawtest
