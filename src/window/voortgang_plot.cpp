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

canvas::TextStyle letter(double punten, canvas::Colour kleur, canvas::Anchor anker) {
    return tekststijl::letter(punten, kleur, anker);
}

std::string tijd(std::int64_t ms) {
    const std::time_t t = static_cast<std::time_t>(ms / 1000);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%d-%m %H:%M", &tm);
    return buf;
}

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
        std::vector<canvas::Point> punten;
        for (const auto& dag : v.dagen) {
            const double x =
                kLinks + kPlotB * (1.0 - static_cast<double>(c.vandaag - dag.nummer) / kDagen);
            const double aandeel = static_cast<double>(dag.punten) / std::max(1, dag.schoten);
            punten.push_back({x, top + kPlotH * (1.0 - aandeel)});
        }
        if (punten.size() > 1) vlak.createPolyline(punten, {kLijn, 2});
        for (const auto& p : punten) stip(vlak, p);
    }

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
