#include "voortgang_deel.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "geschiedenis_deel.h"
#include "oefeningen_deel.h"
#include "tekststijl.h"
#include "voortgang.h"  // the history's progress (src/geschiedenis)

namespace {

using tekststijl::kLicht;
using tekststijl::kZacht;

constexpr int kB = 720, kH = 400;               // px, the overlay
constexpr double kKop = 36;                     // px, the title's band
constexpr double kLinks = 20;                   // px, the drills' column
constexpr double kRechts = 400;                 // px, the sessions' column
constexpr double kRij = 50;                     // px, from drill to drill
constexpr double kPlotB = 340, kPlotH = 24;     // px, a drill's plot
constexpr double kSessieRij = 17;               // px, from session to session
constexpr double kLetter = 8, kKopLetter = 10;  // points
constexpr canvas::Colour kLijn{250, 210, 90};   // the plots' lines
constexpr canvas::Colour kAs{90, 100, 150};     // their frames
constexpr double kStip = 2.5;                   // px, a day's or a session's dot

canvas::TextStyle letter(double punten, canvas::Colour kleur, canvas::Anchor anker) {
    return tekststijl::letter(punten, kleur, anker);
}

std::string komma(double v, const char* opmaak) {
    char buf[32];
    std::snprintf(buf, sizeof buf, opmaak, v);
    std::string s = buf;
    std::replace(s.begin(), s.end(), '.', ',');
    return s;
}

std::string tijd(std::int64_t ms) {
    const std::time_t t = static_cast<std::time_t>(ms / 1000);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%d-%m %H:%M", &tm);
    return buf;
}

}  // namespace

Voortgang::Voortgang(BiljartScherm& scherm)
    : vlak(scherm.addCanvas((scherm::kBreedte - kB) / 2,
                            scherm::kPaneelHoogte + (scherm::kTafelHoogte - kH) / 2, kB, kH,
                            tekststijl::kGrond)),
      scherm_(scherm) {
    scherm.setShown(vlak, false);
    scherm.toetsen.voegToe({{"g", nullptr},
                            "G",
                            "geschiedenis: voortgang per oefening",
                            [this](const canvas::KeyEvent&) { toon(true); }});
}

void Voortgang::toon(bool open) {
    if (open) teken();
    scherm_.setShown(vlak, open);
    if (open) scherm_.toetsen.openOverlay({[this] { toon(false); }, {}, {}});
}

void Voortgang::stip(canvas::Point p) {
    canvas::ShapeStyle stijl;
    stijl.fill = kLijn;
    stijl.outline = kLijn;
    vlak.createOval({p.x - kStip, p.y - kStip, p.x + kStip, p.y + kStip}, stijl);
}

void Voortgang::teken() {
    while (!vlak.items().empty()) vlak.remove(vlak.items().front().handle);
    vlak.createRectangle({3, 3, kB - 3.0, kH - 3.0}, tekststijl::rand());
    vlak.createText(kB / 2.0, kKop / 2, "GESCHIEDENIS",
                    letter(kKopLetter, kLicht, canvas::Anchor::Centre));
    vlak.createText(kB / 2.0, kH - 16.0, "een toets of klik sluit",
                    letter(kLetter, kZacht, canvas::Anchor::Centre));
    geschiedenis::Geschiedenis* g = scherm_.deel<GeschiedenisDeel>().geschiedenis.get();
    if (!g) {
        vlak.createText(kB / 2.0, kH / 2.0, "Geen geschiedenis: uitgeschakeld of niet te openen",
                        letter(kLetter, kZacht, canvas::Anchor::Centre));
        return;
    }
    const std::int64_t nu = geschiedenis::nuMs();
    const std::int64_t vanaf = nu - std::int64_t{kDagen} * 86'400'000;
    const int vandaag = geschiedenis::dagNummer(*g, nu);

    // The drills: name and totals, and the rate per day over the last kDagen days.
    vlak.createText(kLinks, kKop + 8, "Oefeningen, laatste 4 weken (raak per dag)",
                    letter(kLetter, kZacht, canvas::Anchor::West));
    const auto verloop = geschiedenis::verloop(*g, vanaf);
    if (verloop.empty()) {
        vlak.createText(kLinks, kKop + 30, "nog geen oefening gespeeld",
                        letter(kLetter, kLicht, canvas::Anchor::West));
    }
    double y = kKop + 26;
    for (std::size_t i = 0; i < verloop.size() && i < kOefeningen; ++i, y += kRij) {
        const auto& v = verloop[i];
        // The drill's Dutch name where the library still holds it, else its id.
        std::string naam = v.oefening;
        for (const auto& o : scherm_.deel<Oefeningen>().bibliotheek().oefeningen) {
            if (o.id == v.oefening) naam = o.nl;
        }
        vlak.createText(kLinks, y, naam, letter(kLetter, kLicht, canvas::Anchor::West));
        vlak.createText(kLinks + kPlotB, y,
                        std::to_string(v.punten) + "/" + std::to_string(v.schoten) + "  " +
                            komma(100.0 * v.punten / std::max(1, v.schoten), "%.0f") + " %",
                        letter(kLetter, kLicht, canvas::Anchor::East));
        const double top = y + 8;
        canvas::ShapeStyle kader;
        kader.outline = kAs;
        vlak.createRectangle({kLinks, top, kLinks + kPlotB, top + kPlotH}, kader);
        std::vector<canvas::Point> punten;
        for (const auto& dag : v.dagen) {
            const double x =
                kLinks + kPlotB * (1.0 - static_cast<double>(vandaag - dag.nummer) / kDagen);
            const double aandeel = static_cast<double>(dag.punten) / std::max(1, dag.schoten);
            punten.push_back({x, top + kPlotH * (1.0 - aandeel)});
        }
        if (punten.size() > 1) vlak.createPolyline(punten, {kLijn, 2});
        for (const auto& p : punten) stip(p);
    }

    // The sessions: the last kSessies, with their average and high run.
    vlak.createText(kRechts, kKop + 8, "Sessies oefenmodus: moyenne, hoogste serie",
                    letter(kLetter, kZacht, canvas::Anchor::West));
    auto sessies = geschiedenis::sessieCijfers(*g);
    if (sessies.size() > kSessies) sessies.erase(sessies.begin(), sessies.end() - kSessies);
    y = kKop + 26;
    std::vector<canvas::Point> moyennes;
    double hoogste = 0.1;
    for (const auto& s : sessies) hoogste = std::max(hoogste, s.moyenne());
    const double plotTop = kKop + 26 + kSessieRij * kSessies + 6;
    const double plotH = kH - 40 - plotTop;
    for (std::size_t i = 0; i < sessies.size(); ++i, y += kSessieRij) {
        const auto& s = sessies[i];
        vlak.createText(kRechts, y, tijd(s.sessie.begin),
                        letter(kLetter, kZacht, canvas::Anchor::West));
        vlak.createText(kRechts + 100, y, std::to_string(s.schoten) + " stoten",
                        letter(kLetter, kLicht, canvas::Anchor::West));
        vlak.createText(kRechts + 180, y, "moy " + komma(s.moyenne(), "%.3f"),
                        letter(kLetter, kLicht, canvas::Anchor::West));
        vlak.createText(kRechts + 260, y, "hs " + std::to_string(s.hoogsteSerie),
                        letter(kLetter, kLicht, canvas::Anchor::West));
        const double x = kRechts + (sessies.size() == 1 ? 0.0 : 290.0 * i / (sessies.size() - 1));
        moyennes.push_back({x, plotTop + plotH * (1.0 - s.moyenne() / hoogste)});
    }
    if (sessies.empty()) {
        vlak.createText(kRechts, y, "nog geen sessie",
                        letter(kLetter, kLicht, canvas::Anchor::West));
        return;
    }
    canvas::ShapeStyle kader;
    kader.outline = kAs;
    vlak.createRectangle({kRechts, plotTop, kRechts + 290, plotTop + plotH}, kader);
    if (moyennes.size() > 1) vlak.createPolyline(moyennes, {kLijn, 2});
    for (const auto& p : moyennes) stip(p);
}
