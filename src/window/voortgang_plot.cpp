#include "voortgang_plot.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "taal.h"
#include "tekststijl.h"

using taal::_;
using taal::_n;

namespace voortgang {

namespace {

using tekststijl::kLicht;
using tekststijl::kZacht;

constexpr double kKop = 36;                     // px, the title's band
constexpr double kLinks = 20;                   // px, the drills' column
constexpr double kRechts = 400;                 // px, the sessions' column
constexpr double kRij = 50;                     // px, from drill to drill
constexpr double kPlotB = 340, kPlotH = 24;     // px, a drill's plot
constexpr double kSessieRij = 17;               // px, from session to session
constexpr double kSessieB = 290;                // px, the sessions' plot
constexpr double kOnder = 40;                   // px, below the plots
constexpr double kLetter = 8, kKopLetter = 10;  // points
constexpr canvas::Colour kLijn{250, 210, 90};   // the plots' lines
constexpr canvas::Colour kAs{90, 100, 150};     // their frames
constexpr double kStip = 2.5;                   // px, a day's or a session's dot
constexpr double kAsLetter = 7;                 // points, the axes' values and the shots
constexpr double kStaaf = 8;                    // px, a single day's bar
constexpr double kLabelAfstand = 16;            // px, at least between two points' shot counts
constexpr std::int64_t kDagMs = 86'400'000;
constexpr double kPartijRij = 15;  // px, from match to match

canvas::TextStyle letter(double punten, canvas::Colour kleur, canvas::Anchor anker) {
    return tekststijl::letter(punten, kleur, anker);
}

// A moment of the history in local time, as `vorm` (strftime's) writes it.
std::string moment(std::int64_t ms, const char* vorm) {
    const std::time_t t = static_cast<std::time_t>(ms / 1000);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, vorm, &tm);
    return buf;
}

std::string datum(std::int64_t ms) { return moment(ms, "%d-%m"); }
std::string tijd(std::int64_t ms) { return moment(ms, "%d-%m %H:%M"); }

void stip(canvas::Canvas& vlak, canvas::Point p) {
    canvas::ShapeStyle stijl;
    stijl.fill = kLijn;
    stijl.outline = kLijn;
    vlak.createOval({p.x - kStip, p.y - kStip, p.x + kStip, p.y + kStip}, stijl);
}

void kader(canvas::Canvas& vlak, canvas::Box r) {
    canvas::ShapeStyle stijl;
    stijl.outline = kAs;
    vlak.createRectangle(r, stijl);
}

// A drill's axes: the rate beside the plot, the first and the last day under it.
void tekenAssen(canvas::Canvas& vlak, const Cijfers& c, double top) {
    const canvas::TextStyle as = letter(kAsLetter, kZacht, canvas::Anchor::West);
    vlak.createText(kLinks + kPlotB + 3, top + 3, "100 %", as);
    vlak.createText(kLinks + kPlotB + 3, top + kPlotH - 3, "0 %", as);
    vlak.createText(kLinks, top + kPlotH + 6, datum(c.nu - std::int64_t{kDagen} * kDagMs), as);
    vlak.createText(kLinks + kPlotB, top + kPlotH + 6, datum(c.nu),
                    letter(kAsLetter, kZacht, canvas::Anchor::East));
}

// The history's name of a player ("player 2", "computer club") in the game's words.
std::string wie(const std::string& naam) {
    return naam.starts_with("player") ? _("speler") + naam.substr(6) : naam;
}

// The last matches under the drills, as far as the room left goes: when, the score, the innings.
void tekenPartijen(canvas::Canvas& vlak, const std::vector<geschiedenis::Partij>& partijen,
                   double y, int hoogte) {
    if (partijen.empty() || y + kPartijRij * 2 > hoogte - kOnder + 10) return;
    vlak.createText(kLinks, y, _("Wedstrijden"), letter(kLetter, kZacht, canvas::Anchor::West));
    for (const geschiedenis::Partij& p : partijen) {
        y += kPartijRij;
        if (y > hoogte - kOnder + 10) return;
        const auto& [wit, geel] = p.spelers;
        vlak.createText(
            kLinks, y,
            tijd(p.begin) + "   " +
                taal::vul(_("wit %s - %s geel (%s)   %s beurten"),
                          {std::to_string(wit.punten), std::to_string(geel.punten), wie(geel.wie),
                           std::to_string(std::max(wit.beurten, geel.beurten))}),
            letter(kLetter, kLicht, canvas::Anchor::West));
    }
}

}  // namespace

Cijfers lees(geschiedenis::Geschiedenis& g, std::int64_t nu, const std::string& oefening,
             std::optional<biljart::TafelSoort> tafel) {
    Cijfers c;
    c.verloop = geschiedenis::verloop(g, nu - std::int64_t{kDagen} * 86'400'000, tafel);
    if (!oefening.empty()) {
        std::erase_if(c.verloop, [&](const auto& v) { return v.oefening != oefening; });
    }
    c.sessies = geschiedenis::sessieCijfers(g, tafel);
    if (c.sessies.size() > kSessies) c.sessies.erase(c.sessies.begin(), c.sessies.end() - kSessies);
    c.vandaag = geschiedenis::dagNummer(g, nu);
    c.nu = nu;
    c.partijen = g.partijen();
    std::sort(c.partijen.begin(), c.partijen.end(),
              [](const auto& a, const auto& b) { return a.begin > b.begin; });
    if (c.partijen.size() > kPartijen) c.partijen.resize(kPartijen);
    return c;
}

int hoogte(std::size_t oefeningen) {
    const std::size_t meer = oefeningen > kOefeningen ? oefeningen - kOefeningen : 0;
    return kHoogte + static_cast<int>(kRij) * static_cast<int>(meer);
}

void teken(canvas::Canvas& vlak, const Cijfers& c, int hoogte,
           const std::function<std::string(const std::string&)>& naam) {
    vlak.createRectangle({3, 3, kBreedte - 3.0, hoogte - 3.0}, tekststijl::rand());
    vlak.createText(kBreedte / 2.0, kKop / 2, _("GESCHIEDENIS"),
                    letter(kKopLetter, kLicht, canvas::Anchor::Centre));

    // The drills: name and totals, and the rate per day over the last kDagen days.
    vlak.createText(kLinks, kKop + 8, _("Oefeningen, laatste 4 weken (raak per dag)"),
                    letter(kLetter, kZacht, canvas::Anchor::West));
    if (c.verloop.empty()) {
        vlak.createText(kLinks, kKop + 30, _("nog geen oefening gespeeld"),
                        letter(kLetter, kLicht, canvas::Anchor::West));
    }
    double y = kKop + 26;
    for (std::size_t i = 0; i < c.verloop.size() && y + kRij <= hoogte - kOnder + 10;
         ++i, y += kRij) {
        const auto& v = c.verloop[i];
        vlak.createText(kLinks, y, naam(v.oefening), letter(kLetter, kLicht, canvas::Anchor::West));
        vlak.createText(
            kLinks + kPlotB, y,
            std::to_string(v.punten) + "/" + std::to_string(v.schoten) + "  " +
                tekststijl::decimaal(100.0 * v.punten / std::max(1, v.schoten), "%.0f") + " %",
            letter(kLetter, kLicht, canvas::Anchor::East));
        const double top = y + 8;
        kader(vlak, {kLinks, top, kLinks + kPlotB, top + kPlotH});
        tekenAssen(vlak, c, top);
        std::vector<canvas::Point> punten;
        for (const auto& dag : v.dagen) {
            const double x =
                kLinks + kPlotB * (1.0 - static_cast<double>(c.vandaag - dag.nummer) / kDagen);
            const double aandeel = static_cast<double>(dag.punten) / std::max(1, dag.schoten);
            punten.push_back({x, top + kPlotH * (1.0 - aandeel)});
        }
        if (punten.size() == 1) {
            // One day is no line: a bar up to its rate, and its value beside it.
            const auto& dag = v.dagen.front();
            canvas::ShapeStyle staaf;
            staaf.fill = kLijn;
            staaf.outline = kLijn;
            const canvas::Point p = punten.front();
            // At least a pixel high: a day without a point still shows where it lies.
            vlak.createRectangle({p.x - kStaaf, std::min(p.y, top + kPlotH - 1), p.x, top + kPlotH},
                                 staaf);
            vlak.createText(p.x - kStaaf - 4, top + kPlotH / 2,
                            std::to_string(dag.punten) + "/" + std::to_string(dag.schoten),
                            letter(kAsLetter, kLicht, canvas::Anchor::East));
            continue;
        }
        vlak.createPolyline(punten, {kLijn, 2});
        // Each point with the shots behind it, where the counts leave each other room.
        double vorige = -kLabelAfstand;
        for (std::size_t k = 0; k < punten.size(); ++k) {
            stip(vlak, punten[k]);
            if (punten[k].x - vorige < kLabelAfstand) continue;
            vorige = punten[k].x;
            const bool boven = punten[k].y > top + kPlotH / 2;
            vlak.createText(punten[k].x, punten[k].y + (boven ? -7 : 7),
                            std::to_string(v.dagen[k].schoten),
                            letter(kAsLetter, kZacht, canvas::Anchor::Centre));
        }
    }

    tekenPartijen(vlak, c.partijen, y, hoogte);

    // The sessions: the last kSessies, with their average and high run.
    vlak.createText(kRechts, kKop + 8, _("Sessies oefenmodus: moyenne, hoogste serie"),
                    letter(kLetter, kZacht, canvas::Anchor::West));
    const auto& sessies = c.sessies;
    y = kKop + 26;
    std::vector<canvas::Point> moyennes;
    double hoogste = 0.1;
    for (const auto& s : sessies) hoogste = std::max(hoogste, s.moyenne());
    const double plotTop = kKop + 26 + kSessieRij * kSessies + 6;
    const double plotH = kHoogte - kOnder - plotTop;
    for (std::size_t i = 0; i < sessies.size(); ++i, y += kSessieRij) {
        const auto& s = sessies[i];
        vlak.createText(kRechts, y, tijd(s.sessie.begin),
                        letter(kLetter, kZacht, canvas::Anchor::West));
        vlak.createText(
            kRechts + 100, y,
            taal::vul(_n("%s stoot", "%s stoten", static_cast<unsigned long>(s.schoten)),
                      {std::to_string(s.schoten)}),
            letter(kLetter, kLicht, canvas::Anchor::West));
        vlak.createText(kRechts + 180, y,
                        taal::vul(_("moy %s"), {tekststijl::decimaal(s.moyenne(), "%.3f")}),
                        letter(kLetter, kLicht, canvas::Anchor::West));
        vlak.createText(kRechts + 260, y, taal::vul(_("hs %s"), {std::to_string(s.hoogsteSerie)}),
                        letter(kLetter, kLicht, canvas::Anchor::West));
        const double x =
            kRechts + (sessies.size() == 1 ? 0.0 : kSessieB * i / (sessies.size() - 1));
        moyennes.push_back({x, plotTop + plotH * (1.0 - s.moyenne() / hoogste)});
    }
    if (sessies.empty()) {
        vlak.createText(kRechts, y, _("nog geen sessie"),
                        letter(kLetter, kLicht, canvas::Anchor::West));
        return;
    }
    kader(vlak, {kRechts, plotTop, kRechts + kSessieB, plotTop + plotH});
    if (moyennes.size() > 1) vlak.createPolyline(moyennes, {kLijn, 2});
    for (const auto& p : moyennes) stip(vlak, p);
}

}  // namespace voortgang
