#include "stoot_json.h"

#include <stdexcept>

namespace geschiedenis {

Json ballenJson(const biljart::Stand& stand) {
    Json j = Json::array();
    for (double v : stand) j.push_back(v);
    return j;
}

biljart::Stand ballenUit(const Json& j) {
    biljart::Stand s{};
    if (!j.is_array() || j.size() != s.size()) throw std::runtime_error("balls: six numbers");
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = j[i].get<double>();
    return s;
}

Json stootJson(const Stoot& stoot) {
    if (const auto* slag = std::get_if<biljart::Slag>(&stoot)) {
        return {{"target_red", biljart::opRood(slag->doel)},
                {"aim", slag->richtpunt},
                {"speed", slag->vaart},
                {"tip", Json::array({slag->tip.x, slag->tip.y})}};
    }
    const auto& sleep = std::get<biljart::Sleepschot>(stoot);
    Json j = {{"end", Json::array({sleep.eind.x, sleep.eind.y})}, {"speed", sleep.vaart}};
    // Only the real table strikes a drag with a tip; a centre tip is left out, as shots recorded
    // before the tip was kept have none.
    if (sleep.tip != biljart::Tip{}) j["tip"] = Json::array({sleep.tip.x, sleep.tip.y});
    return j;
}

Stoot stootUit(const Json& j) {
    if (j.contains("end")) {
        biljart::Sleepschot sleep{{j["end"][0].get<double>(), j["end"][1].get<double>()},
                                  j["speed"].get<double>()};
        if (j.contains("tip")) sleep.tip = {j["tip"][0].get<double>(), j["tip"][1].get<double>()};
        return sleep;
    }
    biljart::Slag slag;
    slag.doel = biljart::doelVan(j["target_red"].get<bool>());
    slag.richtpunt = j["aim"].get<double>();
    slag.vaart = j["speed"].get<double>();
    slag.tip = {j["tip"][0].get<double>(), j["tip"][1].get<double>()};
    return slag;
}

const char* opVan(const Stoot& stoot) {
    return std::holds_alternative<biljart::Slag>(stoot) ? "shot" : "drag";
}

Json job(const Schot& schot) {
    Json j = {{"op", opVan(schot.gespeeld)}, {"pos", ballenJson(schot.van)}};
    j.update(stootJson(schot.gespeeld));
    // The tool plays a job on the standard table unless it names the real one.
    if (schot.tafel == biljart::TafelSoort::echt) j["table"] = biljart::naamEngels(schot.tafel);
    return j;
}

}  // namespace geschiedenis
