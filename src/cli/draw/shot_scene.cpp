#include "shot_scene.h"

#include <algorithm>

#include "constanten.h"
#include "diamanten.h"
#include "patroon.h"
#include "table_view.h"

namespace cli::draw {

namespace {

using biljart::Bal;

canvas::Point ballAt(const biljart::Stand& s, Bal ball) {
    const biljart::Punt p = biljart::punt(s, ball);
    return {p.x, p.y};
}

// The number's place: pushed out across the line of the cushion taken.
canvas::Point labelFor(canvas::Point c, biljart::Kussen cushion) {
    switch (cushion) {
        case biljart::Kussen::Links:
            return {biljart::kLinks - kCushionLabelOffset, c.y};
        case biljart::Kussen::Rechts:
            return {biljart::kRechts + kCushionLabelOffset, c.y};
        case biljart::Kussen::Boven:
            return {c.x, biljart::kBoven - kCushionLabelOffset};
        case biljart::Kussen::Onder:
            break;
    }
    return {c.x, biljart::kOnder + kCushionLabelOffset};
}

bool cueBallMet(const biljart::Spoor& track, Bal ball) {
    return std::any_of(
        track.balContacten.begin(), track.balContacten.end(), [ball](const biljart::BalContact& c) {
            return (c.a == Bal::wit && c.b == ball) || (c.b == Bal::wit && c.a == ball);
        });
}

std::string cushionsText(int n) { return std::to_string(n) + (n == 1 ? " cushion" : " cushions"); }

std::string outcomeText(const biljart::Spoor& track) {
    const int counted = track.geteldeBanden();
    if (track.driebander) {
        return "Three-cushion point: " + cushionsText(counted) + " before the second ball";
    }
    if (track.carambole) {
        return "Carom, no three-cushion point: " + cushionsText(counted) +
               " before the second ball";
    }
    const bool red = cueBallMet(track, Bal::rood);
    const bool yellow = cueBallMet(track, Bal::geel);
    const std::string missed = red      ? "hit red, missed yellow"
                               : yellow ? "hit yellow, missed red"
                                        : "missed both object balls";
    return "No score: the cue ball " + missed + " (" + cushionsText(counted) + ")";
}

}  // namespace

ShotScene shotScene(const biljart::Spoor& track, const std::string& how, const std::string& stroke,
                    biljart::TafelSoort soort) {
    ShotScene scene;
    scene.begin = track.begin;
    scene.end = track.standen.empty() ? track.begin : track.standen.back();
    scene.steps = static_cast<long>(track.standen.size());
    for (Bal ball : {Bal::wit, Bal::rood, Bal::geel}) {
        const canvas::Point start = ballAt(track.begin, ball);
        const bool moved =
            std::any_of(track.standen.begin(), track.standen.end(), [&](const biljart::Stand& s) {
                const canvas::Point p = ballAt(s, ball);
                return p.x != start.x || p.y != start.y;
            });
        if (!moved) continue;
        auto& path = scene.paths[biljart::index(ball)];
        path.reserve(track.standen.size() + 1);
        path.push_back(start);
        for (const biljart::Stand& s : track.standen) path.push_back(ballAt(s, ball));
    }
    for (const biljart::BalContact& c : track.balContacten) scene.contacts.push_back({c.x, c.y});
    const std::vector<biljart::BandLezing> readings = biljart::bandLezingen(track);
    for (std::size_t i = 0; i < readings.size(); ++i) {
        const canvas::Point centre{track.banden[i].x, track.banden[i].y};
        scene.cushions.push_back({static_cast<int>(i) + 1, centre,
                                  labelFor(centre, track.banden[i].kussen),
                                  biljart::kwartTekst(readings[i].diamant)});
    }
    scene.outcome = outcomeText(track);
    const bool echt = soort == biljart::TafelSoort::echt;
    scene.details =
        std::to_string(scene.steps) + (echt ? " frames" : " steps") + "  \u00b7  " + how;
    scene.pattern = biljart::patroon(track);
    scene.stroke = stroke;
    scene.ballScale = ballScale(soort);
    return scene;
}

}  // namespace cli::draw
