#pragma once

#include <CLI/CLI.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "constanten.h"
#include "jobs.h"

// The subcommands' flags and the job each one stands for.
namespace cli {

// The values of one subcommand's flags. Every subcommand has its own: their defaults differ
// (a drag plays at 0.5, a shot at 1).
struct Flags {
    std::vector<double> pos{biljart::kStartPositie.begin(), biljart::kStartPositie.end()};
    std::string target = "red";
    double aim = biljart::kVolRaak;
    double speed = 1.0;
    std::vector<double> tip = {0, 0};
    std::vector<double> to = {0, 0};
    std::vector<double> toward;  // a shot on the real table straight at this point
    std::string table = "standard";
    bool trace = false;
    bool events = false;
    bool units = false;
    std::string out;
    // The error model; only those given go into the job, so that its own checks and defaults
    // apply.
    bool robust = false;
    std::string level;
    std::vector<double> sigma;
    std::optional<int> samples;
    // The realistic stroke's stray: a level or "a,t,s", with its seed and index.
    std::string stray;
    std::optional<std::uint64_t> seed;
    std::optional<std::uint64_t> index;
};

// Which flags a subcommand takes: those of the job it runs, each with --table.
enum class FlagSet {
    Shot,    // --pos --target --aim --speed --tip
    Drag,    // --pos --to --speed --tip
    Hint,    // --pos --target --aim
    Search,  // --pos --target --aim --speed
};

void addFlags(CLI::App* sub, Flags& flags, FlagSet set);
// --level, --sigma, --samples: a player's error model, for a margin.
void addErrorModel(CLI::App* sub, Flags& flags);
// --robust and the error model: advice chosen by margins.
void addRobust(CLI::App* sub, Flags& flags);
// --stray, --seed, --index: the stroke strayed as the game's realistic stroke strays it.
void addStray(CLI::App* sub, Flags& flags);
// --toward: on the real table, a shot straight at a point instead of at a ball.
void addToward(CLI::App* sub, Flags& flags);
// --events: the real table's events of a shot.
void addEvents(CLI::App* sub, Flags& flags);
// --lang: the language of the stroke's and the pattern's words and of the pictures, one of
// taal::talen(); `lang` stays empty when it is not given.
void addLang(CLI::App* sub, std::string& lang);

// The job that the flags describe; fields the op does not read are ignored by it.
Json jobFor(const std::string& op, const Flags& flags);

}  // namespace cli
