// biljart-sim: the game's simulation without a window, for analysing positions and scripts.
#include <CLI/CLI.hpp>
#include <array>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "drills.h"
#include "flags.h"
#include "geschiedenis.h"
#include "history.h"
#include "jobs.h"
#include "match.h"
#include "system_job.h"
#include "taal.h"
#include "tipmap_picture.h"
#if BILJART_DRAW
#include "draw_program.h"
#endif

namespace {

using cli::FlagSet;
using cli::Json;

// One subcommand that runs one job.
struct Command {
    CLI::App* app = nullptr;
    std::string op;
    std::string what;  // the picture a draw job makes
    cli::Flags flags;
    std::string id;                          // the drill a picture shows
    std::string drills;                      // the drills' file, for the drill pictures
    std::string db;                          // the training history, for the progress
    std::string table = "standard";          // the drill pictures' table
    double systemStart = 5, systemAim = 2;   // the system picture's numbers
    std::string systemCorner = "top-right";  // and its corner

    Json job() const {
        if (what == "progress") {
            Json j = {{"op", op}, {"what", what}, {"out", flags.out}};
            j["db"] = db.empty() ? geschiedenis::standaardPad().string() : db;
            if (!id.empty()) j["drill"] = id;
            return j;
        }
        if (what == "system") {
            return {{"op", op},         {"what", what},
                    {"out", flags.out}, {"start", systemStart},
                    {"aim", systemAim}, {"corner", systemCorner}};
        }
        if (what == "drill" || what == "drills") {
            Json j = {{"op", op}, {"what", what}, {"out", flags.out}};
            if (what == "drill") j["drill"] = id;
            if (table != "standard") j["table"] = table;
            return j;
        }
        Json j = cli::jobFor(op, flags);
        if (op == cli::kDrawOp) {
            j["what"] = what;
            j["out"] = flags.out;
        }
        return j;
    }
    std::string name() const { return what.empty() ? op : op + " " + what; }
};

#if !BILJART_DRAW
constexpr const char* kNoDraw =
    "draw (pictures of shots, tip maps and the best-aim search) is not built into this "
    "biljart-sim: it was built without the window";
#endif

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Three-cushion billiards simulation without a window"};
    app.require_subcommand(1);
    app.set_version_flag("--version", std::string("biljart-sim ") + BILJART_VERSION);
    std::vector<std::unique_ptr<Command>> commands;  // CLI11 keeps pointers into the flags
    std::string lang;                                // --lang of whichever subcommand takes it
    const auto addTo = [&](CLI::App& parent, const char* name, const char* help, FlagSet set) {
        auto command = std::make_unique<Command>();
        command->app = parent.add_subcommand(name, help);
        command->op = name;
        cli::addFlags(command->app, command->flags, set);
        commands.push_back(std::move(command));
        return commands.back().get();
    };
    const auto add = [&](const char* name, const char* help, FlagSet set) {
        return addTo(app, name, help, set);
    };

    Command* shot =
        add("shot", "play one shot with the cue tip and print its outcome", FlagSet::Shot);
    shot->app->add_flag("--trace", shot->flags.trace, "also print the positions after every step");
    cli::addStray(shot->app, shot->flags);
    cli::addToward(shot->app, shot->flags);
    Command* drag = add("drag", "play one drag shot towards a point on the table", FlagSet::Drag);
    drag->app->add_flag("--trace", drag->flags.trace, "also print the positions after every step");
    cli::addStray(drag->app, drag->flags);
    for (Command* c : {shot, drag}) cli::addEvents(c->app, c->flags);
    Command* margin =
        add("margin", "how forgiving one shot is: the share of a player's near misses that score",
            FlagSet::Shot);
    cli::addErrorModel(margin->app, margin->flags);
    Command* hint = add("hint", "find a scoring shot", FlagSet::Hint);
    cli::addRobust(hint->app, hint->flags);
    for (Command* c : {shot, drag, margin, hint}) {
        c->app->add_flag("--units", c->flags.units,
                         "also answer the stroke in a player's units (and a shot's pattern)");
        cli::addLang(c->app, lang);
    }
    Command* tipmap =
        add("tipmap", "which cue-tip points score at this aim and speed", FlagSet::Search);
    cli::addRobust(tipmap->app, tipmap->flags);
    Command* bestaim = add("bestaim", "the aims at which most tip points score", FlagSet::Search);
    cli::addRobust(bestaim->app, bestaim->flags);

#if BILJART_DRAW
    cli::registerDrawProgram();
    auto* draw = app.add_subcommand("draw", "draw a picture as a PNG file");
    draw->require_subcommand(1);
    const auto addDraw = [&](const char* what, const char* help, FlagSet set) {
        Command* command = addTo(*draw, what, help, set);
        command->op = cli::kDrawOp;
        command->what = what;
        command->app
            ->add_option("--out", command->flags.out, "the PNG file (replaced if it exists)")
            ->required();
        cli::addLang(command->app, lang);
        return command;
    };
    Command* drawShot =
        addDraw("shot", "a shot's paths on the table, with its outcome", FlagSet::Shot);
    cli::addToward(drawShot->app, drawShot->flags);
    addDraw("drag", "a drag shot's paths on the table, with its outcome", FlagSet::Drag);
    Command* drawTipmap =
        addDraw("tipmap", "the cue-ball face with every tip point marked by what it scores",
                FlagSet::Search);
    cli::addRobust(drawTipmap->app, drawTipmap->flags);
    addDraw("atlas", "the tip map at each aim of the best-aim search, the best aims framed",
            FlagSet::Search);
    // A picture that is no job's: its own options beside the file and the language.
    const auto addSheet = [&](const char* what, const char* help) {
        auto command = std::make_unique<Command>();
        command->app = draw->add_subcommand(what, help);
        command->op = cli::kDrawOp;
        command->what = what;
        command->app
            ->add_option("--out", command->flags.out, "the PNG file (replaced if it exists)")
            ->required();
        cli::addLang(command->app, lang);
        commands.push_back(std::move(command));
        return commands.back().get();
    };
    for (const char* what : {"drill", "drills"}) {
        const bool one = std::string(what) == "drill";
        Command* command = addSheet(
            what, one ? "a classic position with its recommended stroke's paths and cushions"
                      : "a sheet of all the classic positions, for printing");
        if (one) command->app->add_option("ID", command->id, "the drill's id")->required();
        command->app->add_option("--drills", command->drills,
                                 "the drills' library (default: the one installed)");
        command->app
            ->add_option("--table", command->table,
                         "the table whose drills and strokes: standard (the default) or real")
            ->check(CLI::IsMember({"standard", "real"}));
    }
    {
        Command* command = addSheet(
            "system", "the corner-five system's stroke on the real table, with the rails' numbers");
        command->app->add_option("--start", command->systemStart, "the start number")->required();
        command->app->add_option("--aim", command->systemAim, "the aim number")->required();
        command->app->add_option("--corner", command->systemCorner, "the corner it runs to")
            ->check(CLI::IsMember({"top-right", "top-left", "bottom-right", "bottom-left"}));
    }
    {
        Command* command =
            addSheet("progress", "the training history's plots as the game shows them (key G)");
        command->app->add_option("--drill", command->id, "only this drill (default: every one)");
        command->app->add_option(
            "--db", command->db,
            "the history file (default: $XDG_DATA_HOME/biljart/geschiedenis.sqlite3)");
        command->app->add_option(
            "--drills", command->drills,
            "the drills' library, for their names (default: the one installed)");
    }
#else
    app.footer(kNoDraw);
    if (argc > 1 && std::string(argv[1]) == "draw") {
        std::cerr << "biljart-sim: " << kNoDraw << '\n';
        return 2;
    }
#endif

    bool batchTrace = false;
    std::string batchDrills;
    auto* batch =
        app.add_subcommand("batch", "answer JSON jobs, one per line, from standard input");
    batch->add_flag("--trace", batchTrace, "shot and drag jobs also answer their step trace");
    bool batchEvents = false;
    batch->add_flag("--events", batchEvents,
                    "shot and drag jobs on the real table also answer their events");
    std::string batchTable;
    batch
        ->add_option("--table", batchTable,
                     "the table of every job that names none: standard (the default) or real")
        ->check(CLI::IsMember({"standard", "real"}));
    bool batchUnits = false;
    batch->add_flag("--units", batchUnits,
                    "shot, drag, hint and margin jobs also answer the stroke in a player's units");
    batch->add_option("--drills", batchDrills,
                      "the drills' library for drill pictures (default: the one installed)");
    cli::addLang(batch, lang);

    bool drillsJson = false;
    std::string drillsFile;
    auto* drills = app.add_subcommand("drills", "list the classic positions to drill");
    drills->add_flag("--json", drillsJson, "the whole library as one JSON object");
    drills->add_option("--drills", drillsFile, "the library (default: the one installed)");
    std::string drillsTable = "standard";
    drills
        ->add_option("--table", drillsTable,
                     "list the drills of this table with their strokes there: standard (the "
                     "default) or real")
        ->check(CLI::IsMember({"standard", "real"}));

    bool historyCsv = false, historyJson = false;
    std::string historyDb;
    auto* history = app.add_subcommand(
        "history", "the training history: sessions and per-drill totals, or every shot");
    auto* csvFlag = history->add_flag("--csv", historyCsv, "every shot as CSV, one row each");
    history->add_flag("--json", historyJson, "every shot as a JSON array, one object each")
        ->excludes(csvFlag);
    history->add_option("--db", historyDb,
                        "the history file (default: $XDG_DATA_HOME/biljart/geschiedenis.sqlite3)");

    double systemStart = -1, systemAim = -1, systemArrival = -1, systemSpeed = 0;
    std::vector<double> systemCue;
    std::string systemCorner = "top-right";
    bool systemSurvey = false;
    auto* system = app.add_subcommand(
        "system",
        "play the corner-five system's stroke on the real table and say where it arrived");
    system->add_option("--start", systemStart, "the cue ball's start number (5 in the corner)");
    system->add_option("--aim", systemAim, "the aim number on the first rail");
    system->add_option("--cue", systemCue, "instead: the cue ball's place x,y ...")
        ->delimiter(',')
        ->expected(2);
    system->add_option("--arrival", systemArrival, "... and the arrival wanted on the third rail");
    system->add_option("--corner", systemCorner, "the corner the system runs to")
        ->check(CLI::IsMember({"top-right", "top-left", "bottom-right", "bottom-left"}));
    system->add_option("--speed", systemSpeed, "the speed setting (default the system's medium)");
    system->add_flag("--survey", systemSurvey,
                     "the README's table: start and aim numbers players use, at two speeds");

    cli::MatchFlags matchFlags;
    std::string matchLevel = "club", matchVs;
    int matchInnings = 0;
    bool matchJson = false;
    auto* match = app.add_subcommand(
        "match", "the computer plays a three-cushion match against itself from the start");
    match->add_option("--level", matchLevel, "the first player's level (white)")
        ->check(CLI::IsMember({"beginner", "club", "strong"}));
    match->add_option("--vs", matchVs, "the second player's level (yellow; default: the same)")
        ->check(CLI::IsMember({"beginner", "club", "strong"}));
    match->add_option("--target", matchFlags.regels.doel, "points to win")
        ->check(CLI::Range(1, 1000))
        ->default_val(15);
    match->add_option("--innings", matchInnings, "at most this many innings each")
        ->check(CLI::Range(1, 100000));
    match->add_option("--seed", matchFlags.zaad, "the first match's seed (the strays)")
        ->check(CLI::Range(0, 999999))
        ->default_val(1);
    match
        ->add_option("--games", matchFlags.partijen,
                     "play this many matches (seeds from --seed on) and print each level's "
                     "average with its 95 % interval")
        ->check(CLI::Range(1, 1000000))
        ->default_val(1);
    match->add_flag("--json", matchJson, "answer as one JSON object");
    std::string matchTable = "standard";
    match
        ->add_option("--table", matchTable,
                     "the table it is played on: standard (the default) or real")
        ->check(CLI::IsMember({"standard", "real"}));

    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& e) {  // --help or --version
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        app.exit(e);
        return 2;
    }
    // Only the stroke's and the pattern's words and the pictures follow it: the tool's own
    // messages and its JSON's keys and values are the same in every language.
    taal::begin({BILJART_LOCALE_INSTALLED, BILJART_LOCALE_BUILT}, lang);

    if (batch->parsed()) {
        return cli::runBatch(std::cin, std::cout,
                             {.trace = batchTrace,
                              .events = batchEvents,
                              .units = batchUnits,
                              .drills = batchDrills,
                              .table = batchTable});
    }
    if (match->parsed()) {
        try {
            matchFlags.niveau = cli::niveauVan(matchLevel);
            if (!matchVs.empty()) matchFlags.tegen = cli::niveauVan(matchVs);
            if (matchInnings > 0) matchFlags.regels.beurten = matchInnings;
            if (matchTable == "real") matchFlags.tafel = biljart::TafelSoort::echt;
            const cli::MatchAntwoord antwoord = cli::speelMatches(matchFlags);
            if (matchJson) {
                std::cout << cli::matchJson(matchFlags, antwoord).dump() << '\n';
            } else {
                std::cout << cli::matchText(matchFlags, antwoord);
            }
            return 0;
        } catch (const cli::JobError& e) {
            std::cerr << "biljart-sim match: " << e.what() << '\n';
            return 2;
        }
    }
    if (history->parsed()) {
        const std::filesystem::path pad =
            historyDb.empty() ? geschiedenis::standaardPad() : std::filesystem::path(historyDb);
        if (pad.empty()) {
            std::cerr << "biljart-sim history: no training history: neither XDG_DATA_HOME nor "
                         "HOME is set; name one with --db\n";
            return 2;
        }
        try {
            // Read-only: listing the history never migrates, repairs or sets aside the file.
            const auto geschiedenis = geschiedenis::Geschiedenis::leesAlleen(pad);
            if (historyJson) {
                std::cout << cli::historyJson(*geschiedenis).dump(2) << '\n';
            } else if (historyCsv) {
                std::cout << cli::historyCsv(*geschiedenis);
            } else {
                std::cout << cli::historyText(*geschiedenis);
            }
        } catch (const geschiedenis::LeesFout& e) {
            std::cerr << "biljart-sim history: " << e.what() << '\n';
            return 2;
        } catch (const std::exception& e) {
            std::cerr << "biljart-sim history: " << pad.string() << ": " << e.what() << '\n';
            return 2;
        }
        return 0;
    }
    if (system->parsed()) {
        if (systemSurvey) {
            std::cout << cli::systemSurvey();
            return 0;
        }
        Json job = {{"op", "system"}, {"corner", systemCorner}};
        if (systemStart >= 0) job["start"] = systemStart;
        if (systemAim >= 0) job["aim"] = systemAim;
        if (!systemCue.empty()) job["cue"] = systemCue;
        if (systemArrival >= 0) job["arrival"] = systemArrival;
        if (systemSpeed > 0) job["speed"] = systemSpeed;
        try {
            std::cout << cli::runJob(job).dump() << '\n';
            return 0;
        } catch (const cli::JobError& e) {
            std::cerr << "biljart-sim system: " << e.what() << '\n';
            return 2;
        }
    }
    if (drills->parsed()) {
        try {
            const training::Bibliotheek alles = cli::loadDrills(drillsFile);
            if (drillsTable == "real") {
                const training::Bibliotheek echt = training::opEchteTafel(alles);
                if (drillsJson) {
                    Json j = training::naarJson(echt);
                    j["table"] = "real";
                    std::cout << j.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
                } else {
                    std::cout << "On the real table (strokes and margins there):\n"
                              << cli::drillsText(echt);
                }
                return 0;
            }
            const training::Bibliotheek& library = alles;
            if (drillsJson) {
                std::cout << training::naarJson(library).dump(-1, ' ', false,
                                                              Json::error_handler_t::replace)
                          << '\n';
            } else {
                std::cout << cli::drillsText(library);
            }
            return 0;
        } catch (const cli::JobError& e) {
            std::cerr << "biljart-sim drills: " << e.what() << '\n';
            return 2;
        }
    }

    for (const auto& command : commands) {
        if (!command->app->parsed()) continue;
        try {
            const Json answer = cli::runJob(command->job(), {.drills = command->drills});
            // A path given as a flag need not be UTF-8: shown as the batch shows it.
            std::cout << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
            if (command.get() == tipmap) {
                std::cout << cli::tipmapPicture(
                    answer["codes"].get<std::array<int, biljart::kTipAantal>>());
            }
            return 0;
        } catch (const cli::JobError& e) {
            std::cerr << "biljart-sim " << command->name() << ": " << e.what() << '\n';
            return 2;
        }
    }
    return 2;
}
