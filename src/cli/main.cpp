// biljart-sim: the game's simulation without a window, for analysing positions and scripts.
#include <CLI/CLI.hpp>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "constanten.h"
#include "jobs.h"
#include "tipmap_picture.h"

namespace {

using cli::Json;

const std::vector<double> kStart(biljart::kStartPositie.begin(), biljart::kStartPositie.end());

struct Flags {
    std::vector<double> pos = kStart;
    std::string target = "red";
    double aim = biljart::kVolRaak;
    double speed = 1.0;
    std::vector<double> tip = {0, 0};
    std::vector<double> to = {0, 0};
    bool trace = false;
    // The error model; given ones only, so that the job's own checks and defaults apply.
    bool robust = false;
    std::string level;
    std::vector<double> sigma;
    std::optional<int> samples;
};

void addPosition(CLI::App* sub, Flags& f) {
    sub->add_option("--pos", f.pos, "yellow x,y, white x,y, red x,y")
        ->delimiter(',')
        ->expected(6)
        ->capture_default_str();
}
void addTarget(CLI::App* sub, Flags& f) {
    sub->add_option("--target", f.target, "object ball")
        ->check(CLI::IsMember({"red", "yellow"}))
        ->capture_default_str();
}
void addAim(CLI::App* sub, Flags& f) {
    sub->add_option("--aim", f.aim, "aim position, 46.5 is a full-ball hit")->capture_default_str();
}
void addSpeed(CLI::App* sub, Flags& f, double fallback) {
    f.speed = fallback;
    sub->add_option("--speed", f.speed, "fraction of 820 px/s")->capture_default_str();
}

void addErrorModel(CLI::App* sub, Flags& f) {
    sub->add_option("--level", f.level, "player level: strong, club (default) or beginner")
        ->check(CLI::IsMember({"strong", "club", "beginner"}));
    sub->add_option("--sigma", f.sigma,
                    "deviations instead of a level: aim px, tip px, relative speed")
        ->delimiter(',')
        ->expected(3);
    sub->add_option("--samples", f.samples, "perturbed copies per shot, 1 to 4096 (default 64)");
}
void addRobust(CLI::App* sub, Flags& f) {
    sub->add_flag("--robust", f.robust, "choose by margins: the shots a player can make");
    addErrorModel(sub, f);
}

Json jobFor(const std::string& op, const Flags& f) {
    Json job = {{"op", op},     {"pos", f.pos},     {"target_red", f.target == "red"},
                {"aim", f.aim}, {"speed", f.speed}, {"tip", f.tip},
                {"end", f.to},  {"trace", f.trace}};
    if (f.robust) job["robust"] = true;
    if (!f.level.empty()) job["level"] = f.level;
    if (!f.sigma.empty()) job["sigma"] = f.sigma;
    if (f.samples) job["samples"] = *f.samples;
    return job;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Three-cushion billiards simulation without a window"};
    app.require_subcommand(1);
    Flags flags;
    bool batchTrace = false;

    auto* shot = app.add_subcommand("shot", "play one shot with the cue tip and print its outcome");
    addPosition(shot, flags);
    addTarget(shot, flags);
    addAim(shot, flags);
    addSpeed(shot, flags, 1.0);
    shot->add_option("--tip", flags.tip, "tip offset a,b in panel pixels")
        ->delimiter(',')
        ->expected(2);
    shot->add_flag("--trace", flags.trace, "also print the positions after every step");

    auto* drag = app.add_subcommand("drag", "play one drag shot towards a point on the table");
    addPosition(drag, flags);
    drag->add_option("--to", flags.to, "drag end point x,y")
        ->delimiter(',')
        ->expected(2)
        ->required();
    addSpeed(drag, flags, 0.5);
    drag->add_flag("--trace", flags.trace, "also print the positions after every step");

    auto* margin = app.add_subcommand(
        "margin", "how forgiving one shot is: the share of a player's near misses that score");
    addPosition(margin, flags);
    addTarget(margin, flags);
    addAim(margin, flags);
    addSpeed(margin, flags, 1.0);
    margin->add_option("--tip", flags.tip, "tip offset a,b in panel pixels")
        ->delimiter(',')
        ->expected(2);
    addErrorModel(margin, flags);

    auto* hint = app.add_subcommand("hint", "find a scoring shot");
    addPosition(hint, flags);
    addTarget(hint, flags);
    addAim(hint, flags);
    addRobust(hint, flags);

    auto* tipmap = app.add_subcommand("tipmap", "which cue-tip points score at this aim and speed");
    addPosition(tipmap, flags);
    addTarget(tipmap, flags);
    addAim(tipmap, flags);
    addSpeed(tipmap, flags, 1.0);
    addRobust(tipmap, flags);

    auto* bestaim = app.add_subcommand("bestaim", "the aims at which most tip points score");
    addPosition(bestaim, flags);
    addTarget(bestaim, flags);
    addAim(bestaim, flags);
    addSpeed(bestaim, flags, 1.0);
    addRobust(bestaim, flags);

    auto* batch =
        app.add_subcommand("batch", "answer JSON jobs, one per line, from standard input");
    batch->add_flag("--trace", batchTrace, "shot and drag jobs also answer their step trace");

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        app.exit(e);
        return 2;
    }

    if (batch->parsed()) return cli::runBatch(std::cin, std::cout, {.trace = batchTrace});

    for (auto* sub : {shot, drag, margin, hint, tipmap, bestaim}) {
        if (!sub->parsed()) continue;
        try {
            const Json answer = cli::runJob(jobFor(sub->get_name(), flags));
            std::cout << answer.dump() << '\n';
            if (sub == tipmap) {
                std::cout << cli::tipmapPicture(
                    answer["codes"].get<std::array<int, biljart::kTipAantal>>());
            }
            return 0;
        } catch (const cli::JobError& e) {
            std::cerr << "biljart-sim " << sub->get_name() << ": " << e.what() << '\n';
            return 2;
        }
    }
    return 2;
}
