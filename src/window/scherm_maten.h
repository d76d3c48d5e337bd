#pragma once

#include <array>

#include "taal.h"

// Sizes, places and texts of the game window. Panel and table pixels.
namespace scherm {

constexpr int kBreedte = 766;      // px, window and both canvases
constexpr int kHoogte = 501;       // px
constexpr int kPaneelHoogte = 80;  // px, aim panel on top
constexpr int kTafelHoogte = 421;  // px, table view below

constexpr double kSchaduw = 4;          // px, shadow offset right and down
constexpr double kKlikCirkel2 = 870.5;  // px², tip clicks count inside this around the cue ball
constexpr double kHalfSchuif = 1.42;    // thickness picture moves per aim-dot pixel
constexpr double kSnelheidStart = 75;   // px, speed marker's left edge at start and reset
constexpr double kAnimatieMs = 20;      // ms between animation ticks
constexpr double kDemoKort = 1000;      // ms from a demo search to its shot
constexpr double kDemoLang = 15000;     // ms from a demo shot to the next search

// The training view.
constexpr int kVrijLinks = 610;  // px, the panel's free part right of the buttons starts here
constexpr double kHalfTempoMs = 2 * kAnimatieMs;  // ms between the ticks of a slow replay
constexpr int kRailStrook = 20;  // px, the frame above the top cushion, where rail texts stand
constexpr double kKussenMidden = 28.5;  // px, table view's edge to the middle of a cushion band
// The window's sizes, as multiples of 766 x 501; 1 at start.
constexpr std::array<double, 3> kZoomStappen = {1, 1.5, 2};

// The counters' forms, the count in the place of %s.
constexpr const char* kCaramboles = taal::N_("Caramboles: %s");
constexpr const char* kDriebanders = taal::N_("Driebanders: %s");
constexpr const char* kBeurten = taal::N_("BEURTEN: %s");

}  // namespace scherm
