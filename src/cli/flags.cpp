#include "flags.h"

#include <sstream>

#include "taal.h"

namespace cli {

namespace {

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

void addTable(CLI::App* sub, Flags& f) {
    sub->add_option("--table", f.table,
                    "the table model: standard (the game's own) or real (a match table's physics)")
        ->check(CLI::IsMember({"standard", "real"}))
        ->capture_default_str();
}

void addTip(CLI::App* sub, Flags& f, const char* help) {
    sub->add_option("--tip", f.tip, help)->delimiter(',')->expected(2);
}

}  // namespace

void addToward(CLI::App* sub, Flags& f) {
    sub->add_option("--toward", f.toward,
                    "with --table real: send the cue ball straight at x,y instead of at a ball "
                    "(--target and --aim do not apply)")
        ->delimiter(',')
        ->expected(2);
}

void addEvents(CLI::App* sub, Flags& f) {
    sub->add_flag("--events", f.events,
                  "with --table real: also print the shot's events (contacts, cushions, phases) "
                  "with every ball's state");
}

void addLang(CLI::App* sub, std::string& lang) {
    sub->add_option("--lang", lang,
                    "the language of the stroke's and the pattern's words and of the pictures "
                    "(default: the locale's, as the game)")
        ->check(CLI::IsMember(taal::talen()));
}

void addErrorModel(CLI::App* sub, Flags& f) {
    sub->add_option("--level", f.level, "player level: strong, club (default) or beginner")
        ->check(CLI::IsMember({"strong", "club", "beginner"}));
    sub->add_option("--sigma", f.sigma,
                    "deviations instead of a level: aim px, tip px, relative speed (on the real "
                    "table aim degrees, tip mm, relative speed)")
        ->delimiter(',')
        ->expected(3);
    sub->add_option("--samples", f.samples, "perturbed copies per shot, 1 to 4096 (default 64)");
}

void addRobust(CLI::App* sub, Flags& f) {
    sub->add_flag("--robust", f.robust, "choose by margins: the shots a player can make");
    addErrorModel(sub, f);
}

void addStray(CLI::App* sub, Flags& f) {
    sub->add_option("--stray", f.stray,
                    "stray the stroke as a player of this level would: strong, club, beginner, "
                    "or deviations aim px,tip px,relative speed (on the real table degrees, mm, "
                    "relative speed)");
    sub->add_option("--seed", f.seed, "the realistic stroke's seed (with --stray)");
    sub->add_option("--index", f.index, "which stray of the seed, from 0 (with --stray)");
}

void addFlags(CLI::App* sub, Flags& f, FlagSet set) {
    addPosition(sub, f);
    addTable(sub, f);
    switch (set) {
        case FlagSet::Shot:
            addTarget(sub, f);
            addAim(sub, f);
            addSpeed(sub, f, 1.0);
            addTip(sub, f, "tip offset a,b in panel pixels");
            break;
        case FlagSet::Drag:
            sub->add_option("--to", f.to, "drag end point x,y")
                ->delimiter(',')
                ->expected(2)
                ->required();
            addSpeed(sub, f, 0.5);
            addTip(sub, f, "tip offset a,b in panel pixels, on the real table");
            break;
        case FlagSet::Hint:
            addTarget(sub, f);
            addAim(sub, f);
            break;
        case FlagSet::Search:
            addTarget(sub, f);
            addAim(sub, f);
            addSpeed(sub, f, 1.0);
            break;
    }
}

Json jobFor(const std::string& op, const Flags& f) {
    Json job = {{"op", op},     {"pos", f.pos},     {"target_red", f.target == "red"},
                {"aim", f.aim}, {"speed", f.speed}, {"tip", f.tip},
                {"end", f.to},  {"trace", f.trace}};
    if (f.units) job["units"] = true;
    if (f.table != "standard") job["table"] = f.table;
    if (f.events) job["events"] = true;
    if (!f.toward.empty()) {
        // A stroke at a point has no object ball and no aim.
        job.erase("target_red");
        job.erase("aim");
        job["toward"] = f.toward;
    }
    if (f.robust) job["robust"] = true;
    if (!f.level.empty()) job["level"] = f.level;
    if (!f.sigma.empty()) job["sigma"] = f.sigma;
    if (f.samples) job["samples"] = *f.samples;
    if (!f.stray.empty()) {
        // A level by its name, deviations as three numbers (the job checks them).
        std::vector<double> deviations;
        std::stringstream parts(f.stray);
        std::string part;
        bool numbers = true;
        while (std::getline(parts, part, ',')) {
            try {
                std::size_t used = 0;
                deviations.push_back(std::stod(part, &used));
                numbers = numbers && used == part.size();
            } catch (const std::exception&) {
                numbers = false;
            }
        }
        if (numbers && !deviations.empty()) {
            job["stray"] = deviations;
        } else {
            job["stray"] = f.stray;
        }
    }
    if (f.seed) job["seed"] = *f.seed;
    if (f.index) job["index"] = *f.index;
    return job;
}

}  // namespace cli
