#include "stootmaat.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include "diamanten.h"
#include "echte_maten.h"
#include "taal.h"
#include "uitspelen.h"

namespace biljart {

namespace {

constexpr double kMiddenTip = 0.125;  // tips: closer to the centre is the centre
constexpr double kRecht = 1e-6;       // ball diameters: closer to the centre line is straight

// How far `doel` lies off the line from `stoot` in direction (dx, dy), signed: above 0 it lies
// to the right as seen along the line (the table's y runs downwards), px.
double naastLijn(Punt stoot, double dx, double dy, Punt doel) {
    const double lengte = std::hypot(dx, dy);
    return (dx * (doel.y - stoot.y) - dy * (doel.x - stoot.x)) / lengte;
}

// How far along the line the object ball's centre lies, px.
double langsLijn(Punt stoot, double dx, double dy, Punt doel) {
    return (dx * (doel.x - stoot.x) + dy * (doel.y - stoot.y)) / std::hypot(dx, dy);
}

// The distance of two touching balls' centres on a table, px.
double raakAfstandVan(const Tafel& tafel) {
    return tafel.soort() == TafelSoort::echt ? 2 * echtpx::kStraal : kRaakAfstand;
}

Stootmaat opRichting(const Stand& stand, double hoek, const Slag& slag, double raakAfstand) {
    const double dx = std::cos(hoek);
    const double dy = std::sin(hoek);
    return {raakVan(punt(stand, Bal::wit), dx, dy, punt(stand, slag.doel), raakAfstand), slag.doel,
            tipmaatVan(slag.tip), krachtVan(slag.vaart)};
}

Stootmaat opLijn(const Stand& stand, const Sleepschot& schot, Tip tip, double raakAfstand) {
    const Punt stoot = punt(stand, Bal::wit);
    const double dx = schot.eind.x - stoot.x;
    const double dy = schot.eind.y - stoot.y;
    Stootmaat maat{std::nullopt, std::nullopt, tipmaatVan(tip), krachtVan(schot.vaart)};
    if (dx == 0 && dy == 0) return maat;
    double dichtst = std::numeric_limits<double>::infinity();
    for (Bal b : {Bal::rood, Bal::geel}) {
        const Punt p = punt(stand, b);
        const double langs = langsLijn(stoot, dx, dy, p);
        const double naast = naastLijn(stoot, dx, dy, p);
        if (langs <= 0 || std::abs(naast) >= raakAfstand) continue;
        // Where along the line the cue ball first touches it.
        const double raak = langs - std::sqrt(raakAfstand * raakAfstand - naast * naast);
        if (raak < dichtst) {
            dichtst = raak;
            maat.raak = raakVan(stoot, dx, dy, p, raakAfstand);
            maat.bal = b;
        }
    }
    return maat;
}

}  // namespace

Raak raakVan(Punt stoot, double dx, double dy, Punt doel, double raakAfstand) {
    const double naast = naastLijn(stoot, dx, dy, doel);
    const double afwijking = std::abs(naast) / raakAfstand;
    Zijde zijde = Zijde::midden;
    // An object ball right of the line is struck on its left half.
    if (afwijking > kRecht) zijde = naast > 0 ? Zijde::links : Zijde::rechts;
    return {1 - afwijking, zijde};
}

Tipmaat tipmaatVan(Tip tip) {
    const double tips = std::hypot(tip.x, tip.y) / kTipPx;
    if (tips < kMiddenTip) return {0, 0};
    // Clockwise from above the centre; the panel's y runs downwards.
    const double hoek = std::atan2(tip.x, -tip.y);  // rad, 0 at 12 o'clock
    int klok = static_cast<int>(std::lround(hoek / (std::numbers::pi / 6)));
    klok = ((klok % 12) + 12) % 12;
    return {klok == 0 ? 12 : klok, opKwart(tips)};
}

int krachtVan(double vaart) { return std::max(1, static_cast<int>(std::lround(10 * vaart))); }

Stootmaat stootmaatVan(const Rekenen& gericht, const Slag& slag) {
    return opRichting(standVan(gericht), gericht.starthoek, slag, kRaakAfstand);
}

Stootmaat stootmaatVan(const Rekenen& gelanceerd, const Sleepschot& schot) {
    return opLijn(standVan(gelanceerd), schot, {}, kRaakAfstand);
}

Stootmaat stootmaatVan(const Tafel& gericht, const Slag& slag) {
    return opRichting(gericht.stand(), gericht.richting().hoek, slag, raakAfstandVan(gericht));
}

Stootmaat stootmaatVan(const Tafel& gelanceerd, const Sleepschot& schot, Tip tip) {
    return opLijn(gelanceerd.stand(), schot, tip, raakAfstandVan(gelanceerd));
}

}  // namespace biljart

namespace biljart {

namespace {

using taal::_;
using taal::_n;

// How many tips a count is for its word's form: ½ and 1 take the singular, 1¼ the plural.
unsigned long tipTelling(double tips) { return static_cast<unsigned long>(std::ceil(tips)); }

}  // namespace

std::string raakTekst(const std::optional<Raak>& raak) {
    // TRANSLATORS: the cue ball's line passes the object ball.
    if (!raak || raak->fractie <= 0) return _("mis");
    const Raak r = *raak;
    // Full and thin are the ends; between them the nearest eighth, as a player tells a ⅜ cut
    // from a ¼ one.
    // TRANSLATORS: a full-ball hit (seven eighths of the ball and more).
    if (r.fractie >= 7.0 / 8) return _("vol");
    const bool links = r.zijde == Zijde::links;
    // TRANSLATORS: the thinnest hits (below an eighth of the ball), on the object ball's left
    // or right half as the player sees it from behind the cue ball.
    if (r.fractie < 1.0 / 8) return links ? _("dun links") : _("dun rechts");
    // TRANSLATORS: a share of the object ball ("½") and the half of it the cue ball takes, as
    // the player sees it from behind the cue ball.
    return taal::vul(links ? _("%s bal links") : _("%s bal rechts"), {achtsteTekst(r.fractie)});
}

std::string tipTekst(const Tipmaat& tip) {
    // TRANSLATORS: where the cue tip strikes: the cue ball's centre.
    if (tip.klok == 0) return _("midden");
    // TRANSLATORS: where the cue tip strikes: a clock direction (12 follow, 6 draw) and a
    // distance from the centre in tips, a cue tip's width: "2 uur, 1½ tip".
    return taal::vul(_n("%s uur, %s tip", "%s uur, %s tip", tipTelling(tip.tips)),
                     {std::to_string(tip.klok), kwartTekst(tip.tips)});
}

std::string krachtTekst(int kracht) {
    // TRANSLATORS: the stroke's strength in tenths of the full speed, 1 to 10.
    return taal::vul(_("kracht %s"), {std::to_string(kracht)});
}

std::string stootTekst(const Stootmaat& maat) {
    return raakTekst(maat.raak) + " · " + tipTekst(maat.tip) + " · " + krachtTekst(maat.kracht);
}

}  // namespace biljart
