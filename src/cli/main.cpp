// biljart-sim: the game's simulation without a window, for analysing positions and scripts.
#include <CLI/CLI.hpp>
#include <array>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "flags.h"
#include "jobs.h"
#include "tipmap_picture.h"

namespace {

using cli::FlagSet;
using cli::Json;

// One subcommand that runs one job.
struct Command {
    CLI::App* app = nullptr;
    std::string op;
    cli::Flags flags;
};

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Three-cushion billiards simulation without a window"};
    app.require_subcommand(1);
    std::vector<std::unique_ptr<Command>> commands;  // CLI11 keeps pointers into the flags
    const auto add = [&](const char* name, const char* help, FlagSet set) {
        auto command = std::make_unique<Command>();
        command->app = app.add_subcommand(name, help);
        command->op = name;
        cli::addFlags(command->app, command->flags, set);
        commands.push_back(std::move(command));
        return commands.back().get();
    };

    Command* shot =
        add("shot", "play one shot with the cue tip and print its outcome", FlagSet::Shot);
    shot->app->add_flag("--trace", shot->flags.trace, "also print the positions after every step");
    Command* drag = add("drag", "play one drag shot towards a point on the table", FlagSet::Drag);
    drag->app->add_flag("--trace", drag->flags.trace, "also print the positions after every step");
    add("hint", "find a scoring shot", FlagSet::Hint);
    Command* tipmap =
        add("tipmap", "which cue-tip points score at this aim and speed", FlagSet::Search);
    add("bestaim", "the aims at which most tip points score", FlagSet::Search);

    bool batchTrace = false;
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

    for (const auto& command : commands) {
        if (!command->app->parsed()) continue;
        try {
            const Json answer = cli::runJob(cli::jobFor(command->op, command->flags));
            std::cout << answer.dump() << '\n';
            if (command.get() == tipmap) {
                std::cout << cli::tipmapPicture(
                    answer["codes"].get<std::array<int, biljart::kTipAantal>>());
            }
            return 0;
        } catch (const cli::JobError& e) {
            std::cerr << "biljart-sim " << command->op << ": " << e.what() << '\n';
            return 2;
        }
    }
    return 2;
}
