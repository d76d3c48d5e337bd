#include "draw_job.h"

#include <map>
#include <memory>
#include <string>

#include "advisors/marge.h"
#include "advisors/zoeken.h"
#include "atlas_sheet.h"
#include "canvas/font_lookup.h"
#include "canvas/offscreen.h"
#include "drill_sheet.h"
#include "job_input.h"
#include "launch.h"
#include "maak_tafel.h"
#include "out_file.h"
#include "progress_sheet.h"
#include "sheet.h"
#include "shot_picture.h"
#include "spoor.h"
#include "stootmaat.h"
#include "system_job.h"
#include "system_picture.h"
#include "tipmap_sheet.h"
#include "uitspelen.h"
#include "words.h"

namespace cli::draw {

namespace {

using Picture = std::unique_ptr<canvas::Window>;

std::string text(const Json& job, const char* name) {
    const auto it = job.find(name);
    if (it == job.end()) throw JobError(std::string("missing field \"") + name + "\"");
    if (!it->is_string()) throw JobError(std::string("\"") + name + "\" must be a string");
    return it->get<std::string>();
}

biljart::Spoor track(const biljart::Tafel& launched) {
    checkLaunch(launched);
    try {
        return launched.spoor();
    } catch (const biljart::GeenRust& e) {
        throw JobError(e.what());
    }
}

// The real table says so first; the standard table's words stay as they were.
std::string onTable(biljart::TafelSoort soort, const std::string& how) {
    return soort == biljart::TafelSoort::echt ? "real table  \u00b7  " + how : how;
}

std::string tipText(const biljart::Tip& tip) {
    return "tip " + numberText(tip.x) + ", " + numberText(tip.y);
}

Picture shot(const Json& job, const JobOptions&) {
    const Launched launched = launchedShotOnTable(job);
    const biljart::TafelSoort soort = launched.tafel->soort();
    std::string how;
    if (job.contains("toward")) {
        const auto to = pair(job, "toward");
        how = "straight at " + numberText(to[0]) + ", " + numberText(to[1]) + "  \u00b7  speed " +
              numberText(speed(job)) + "  \u00b7  " + tipText(optionalTip(job));
    } else {
        const auto tip = pair(job, "tip");
        how = "aim " + numberText(number(job, "aim")) + " at " + ballName(flag(job, "target_red")) +
              "  \u00b7  speed " + numberText(speed(job)) + "  \u00b7  " +
              tipText({tip[0], tip[1]});
    }
    return shotPicture(shotScene(track(*launched.tafel), onTable(soort, how),
                                 biljart::stootTekst(launched.maat), soort));
}

Picture drag(const Json& job, const JobOptions&) {
    const Launched launched = launchedDragOnTable(job);
    const biljart::TafelSoort soort = launched.tafel->soort();
    const auto end = pair(job, "end");
    std::string how = "drag shot towards " + numberText(end[0]) + ", " + numberText(end[1]) +
                      "  \u00b7  speed " + numberText(speed(job));
    if (soort == biljart::TafelSoort::echt) how += "  \u00b7  " + tipText(optionalTip(job));
    return shotPicture(shotScene(track(*launched.tafel), onTable(soort, how),
                                 biljart::stootTekst(launched.maat), soort));
}

// How a robust map's near misses were made, in the sheet's words.
std::string modelWords(const Json& job, const biljart::MargeOpties& options) {
    std::string strays;
    if (const auto sigma = job.find("sigma"); sigma != job.end()) {
        const biljart::Spreiding& s = options.spreiding;
        strays = "with deviations of " + numberText(s.richt) + " px in aim, " + numberText(s.tip) +
                 " px at the tip and " + numberText(100 * s.vaart) + " % in speed";
    } else {
        const auto level = job.find("level");
        strays =
            "as a " + (level != job.end() ? level->get<std::string>() : "club") + " player strays";
    }
    return std::to_string(options.monsters) + " near misses of each " + strays;
}

Picture tipmap(const Json& job, const JobOptions& options) {
    const biljart::TafelSoort soort = table(job);
    const TipmapQuestion q{.pos = position(job, soort),
                           .aim = number(job, "aim"),
                           .targetRed = flag(job, "target_red"),
                           .speed = speed(job),
                           .table = soort};
    biljart::MargeOpties margins;
    const bool byMargin = robust(job, margins);
    if (!options.searches) return nullptr;
    // The tipmap job's search, on a table at the position.
    const auto tafel = biljart::maakTafel(soort, q.pos);
    if (byMargin) {
        const biljart::RobuusteKaart map =
            biljart::robuusteEffecten(*tafel, q.speed, q.aim, objectBall(job), margins);
        const TipmapMargins shades{map.marges, modelWords(job, margins)};
        return tipmapSheet(q, map.codes, &shades);
    }
    return tipmapSheet(q, biljart::effecten(*tafel, q.speed, q.aim, objectBall(job)));
}

Picture atlas(const Json& job, const JobOptions& options) {
    const biljart::TafelSoort soort = table(job);
    const AtlasQuestion q{.pos = position(job, soort),
                          .targetRed = flag(job, "target_red"),
                          .speed = speed(job),
                          .table = soort};
    // The search's answer does not depend on the aim it starts from; the field is the bestaim
    // job's, checked alike.
    number(job, "aim");
    if (!options.searches) return nullptr;
    return atlasSheet(q, playAtlas(q.pos, q.speed, q.targetRed, {}, q.table));
}

// The library the tool put into the job, checked as the game checks its file.
training::Bibliotheek library(const Json& job) {
    const auto it = job.find("library");
    if (it == job.end()) throw JobError("missing field \"library\"");
    try {
        return training::leesBibliotheek(*it);
    } catch (const training::BibliotheekFout& e) {
        throw JobError(std::string("the drills' library: ") + e.what());
    }
}

Picture drill(const Json& job, const JobOptions&) {
    const training::Bibliotheek one = library(job);
    const std::string id = text(job, "drill");
    const training::Oefening* d = one.oefening(id);
    if (!d) throw JobError("no drill \"" + id + "\" in the library");
    return drillPicture(*one.familie(d->familie), *d, table(job));
}

Picture drills(const Json& job, const JobOptions&) { return drillsSheet(library(job), table(job)); }

// The drills' names come with the library when the tool found one; else the plots name them
// by their ids.
Picture progress(const Json& job, const JobOptions&) {
    const auto drill = job.find("drill");
    if (drill != job.end() && !drill->is_null() && !drill->is_string()) {
        throw JobError("\"drill\" must be a string");
    }
    return progressSheet(text(job, "db"),
                         drill != job.end() && drill->is_string() ? drill->get<std::string>() : "",
                         job.contains("library") ? library(job) : training::Bibliotheek{});
}

// The corner-five system's stroke for "start" and "aim" on the real table ("corner", "speed" as
// the system job takes them), with the rails' numbers.
Picture system(const Json& job, const JobOptions&) {
    const Json answer = systemJob(job);  // checks the fields as the job does
    return systemPicture(answer["start"].get<double>(), answer["aim"].get<double>(), corner(job),
                         answer["speed"].get<double>());
}

using Drawer = Picture (*)(const Json&, const JobOptions&);

const std::map<std::string, Drawer>& drawers() {
    static const std::map<std::string, Drawer> table = {
        {"shot", shot},   {"drag", drag},     {"tipmap", tipmap},     {"atlas", atlas},
        {"drill", drill}, {"drills", drills}, {"progress", progress}, {"system", system}};
    return table;
}

// Without a font the captions would silently be missing: a picture without its words is
// worse than none.
void checkFont() {
    if (canvas::findFontFile(canvas::fontPattern(kTitleFont)).empty()) {
        throw JobError("no font is installed for the captions (fontconfig finds none)");
    }
}

}  // namespace

Json drawJob(const Json& job, const JobOptions& options) {
    const std::string what = text(job, "what");
    const auto drawer = drawers().find(what);
    if (drawer == drawers().end()) {
        throw JobError(
            "\"what\" must be \"shot\", \"drag\", \"tipmap\", \"atlas\", \"drill\", "
            "\"drills\" or \"progress\"");
    }
    const std::string out = text(job, "out");
    checkOutPath(out);
    checkFont();
    const Picture picture = drawer->second(job, options);
    if (!picture) return {{"skipped", "search not run"}};
    const canvas::Surface surface = canvas::renderToSurface(*picture);
    writePng(surface, out);
    return {{"out", out}, {"width", surface.width()}, {"height", surface.height()}};
}

void registerDrawOp() { addOp(kDrawOp, drawJob); }

}  // namespace cli::draw
