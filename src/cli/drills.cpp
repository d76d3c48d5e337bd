#include "drills.h"

#include <cstdio>

#include "ballen.h"
#include "beside_tool.h"
#include "job_input.h"

#ifndef BILJART_DRILLS_FROM_TOOL
#define BILJART_DRILLS_FROM_TOOL "../share/games/biljart/oefeningen.json"
#endif

namespace cli {

namespace {

std::string number(double x) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", x);
    return buf;
}

std::string place(const biljart::Stand& s, biljart::Bal b) {
    const biljart::Punt p = biljart::punt(s, b);
    return std::string(biljart::naamEngels(b)) + " " + number(p.x) + "," + number(p.y);
}

}  // namespace

training::Bibliotheek loadDrills(const std::string& path) {
    try {
        return training::laadBibliotheek(
            path.empty() ? besideTheTool(BILJART_DRILLS_FROM_TOOL, "drills") : path);
    } catch (const training::BibliotheekFout& e) {
        throw JobError(std::string("drills: ") + e.what());
    }
}

std::string drillsText(const training::Bibliotheek& library) {
    std::string text;
    for (const training::Familie& f : library.families) {
        text += f.en + " (" + f.nl + "): " + f.routeEn + "\n";
        for (const training::Oefening& o : library.oefeningen) {
            if (o.familie != f.id) continue;
            const biljart::Slag& s = o.slag;
            text += "  " + o.id + "  " + o.en + " / " + o.nl + "\n    " +
                    place(o.stand, biljart::Bal::geel) + "  " + place(o.stand, biljart::Bal::wit) +
                    "  " + place(o.stand, biljart::Bal::rood) + "\n    " +
                    biljart::naamEngels(s.doel) + ", aim " + number(s.richtpunt) + ", speed " +
                    number(s.vaart) + ", tip " + number(s.tip.x) + "," + number(s.tip.y) +
                    "  margin " + number(o.marge) + "\n";
        }
    }
    return text;
}

Json withDrills(const Json& job, const JobOptions& options) {
    const auto what = job.find("what");
    if (what == job.end() || !what->is_string()) return job;
    const std::string kind = what->get<std::string>();
    if (kind == "progress") {
        // Only the drills' names: without a library the plots name the drills by their ids.
        Json request = job;
        try {
            request["library"] = training::naarJson(loadDrills(options.drills));
        } catch (const JobError&) {
        }
        return request;
    }
    if (kind != "drill" && kind != "drills") return job;
    // On the real table its own drills, with their strokes there in place of the standard's.
    const training::Bibliotheek alles = loadDrills(options.drills);
    const training::Bibliotheek library =
        table(job) == biljart::TafelSoort::echt ? training::opEchteTafel(alles) : alles;
    Json request = job;
    if (kind == "drill") {
        const auto id = job.find("drill");
        if (id == job.end()) throw JobError("missing field \"drill\"");
        if (!id->is_string()) throw JobError("\"drill\" must be a string");
        const training::Oefening* drill = library.oefening(id->get<std::string>());
        if (!drill) throw JobError("no drill \"" + id->get<std::string>() + "\" in the library");
        training::Bibliotheek one;
        one.families.push_back(*library.familie(drill->familie));
        one.oefeningen.push_back(*drill);
        request["library"] = training::naarJson(one);
    } else {
        request["library"] = training::naarJson(library);
    }
    return request;
}

}  // namespace cli
