#pragma once

#include <array>
#include <optional>
#include <string>

#include "advisors/foutmodel.h"
#include "canvas/canvas.h"
#include "wedstrijd.h"
#include "wedstrijd_keuze.h"

// The match's pictures, each drawn anew on its own canvas: the form over the table, the board
// over the panel's counters, the line on the table's top rail and the summary at the end. Texts
// in the counters' font, light on the overlays' dark blue.
namespace wedstrijdbeeld {

// The canvases' sizes, px.
inline constexpr int kKeuzeB = 440, kKeuzeH = 176;
inline constexpr int kBordX = 346, kBordB = 122;  // over the counters, as training mode's board
inline constexpr int kUitslagB = 440, kUitslagH = 212;

using training::Spelers;

// "Wit" or "Geel": the players by their balls.
const char* kleurNaam(int speler);

// The form: its three lines, the chosen one marked, and the keys.
void tekenKeuze(canvas::Canvas& c, const WedstrijdKeuze& keuze);
// The texts of the form's lines, in order: label and value.
std::array<std::pair<std::string, std::string>, 3> keuzeRegels(const WedstrijdKeuze& keuze);

// The board: both players' points, innings, average, current and high run, and who is at the
// table, marked.
void tekenBord(canvas::Canvas& c, const training::Wedstrijd& w);

// The rail's line: who plays with which ball and the target on the left, `rechts` (whose turn,
// the computer thinking, the question before leaving) on the right. Where the two would run into
// each other the left one is `kort`, without the players, whom the board names too.
std::string spelersTekst(const Spelers& spelers, const training::Regels& regels);
// The target and the innings' limit: "partij tot 15 punten, hoogstens 30 beurten".
std::string regelsTekst(const training::Regels& regels);
void tekenStrook(canvas::Canvas& c, const std::string& links, const std::string& kort,
                 const std::string& rechts);

// The summary: the winner or a draw, and both players' points, innings, averages and high runs.
std::string afloopTekst(const training::Wedstrijd& w);
void tekenUitslag(canvas::Canvas& c, const training::Wedstrijd& w, const Spelers& spelers);

// Every text on a canvas, in drawing order.
std::vector<std::string> teksten(const canvas::Canvas& c);

}  // namespace wedstrijdbeeld
