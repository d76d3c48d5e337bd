#pragma once

// The game window: the table view below and the aim panel above, over the game model. The views
// show the model; the handlers (richten.h, plaatsen.h, schot.h, advies.h, herstel.h), named as
// the game has always named them, turn the mouse into the model's operations. Everything else
// the window can do is a part (deel.h): it owns its items, listens to the model's events, the
// training session's and the window's, and uses what this class offers and what its constructor
// is given; nothing here knows a part. The parts are added in training.cpp, one line each.
#include <memory>
#include <utility>
#include <vector>

#include "advies.h"
#include "advies_staat.h"
#include "beelden.h"
#include "canvas/toolkit.h"
#include "deel.h"
#include "herstel.h"
#include "paneel_muis.h"
#include "plaatsen.h"
#include "richt_paneel.h"
#include "richten.h"
#include "schot.h"
#include "signaal.h"
#include "spel.h"
#include "tafel_zicht.h"
#include "teller_zicht.h"
#include "toetsen.h"
#include "zoekslot.h"

class BiljartScherm : public canvas::Window {
public:
    // Over a model that lives as long as the window.
    BiljartScherm(std::shared_ptr<canvas::Clock> klok, spel::Spel& spel);
    ~BiljartScherm();

    // The model, and what shows it.
    spel::Spel& spel;
    canvas::Canvas& tafel_canvas;
    canvas::Canvas& boventafel_canvas;
    Beelden beelden;
    TafelZicht tafel;
    RichtPaneel paneel;
    TellerZicht tellers;

    // The input.
    Zoeken zoeken;
    Toetsen toetsen;
    AdviesStaat adviesStaat;
    Richtbediening richten;
    Balplaatsing plaatsing;
    Schotbediening schot;
    Adviesknoppen advies;
    Herstelknoppen herstel;

    // Where the pointer rests on the panel.
    PaneelMuis muis;

    // Runs after every event and timer the window handles.
    spel::Signaal<> naElkeGebeurtenis;

    // Adds a part, made with `args`, which lives as long as the window: the part, for a later
    // part that needs its service.
    template <class D, class... Args>
    D& voegToe(Args&&... args) {
        auto deel = std::make_unique<D>(std::forward<Args>(args)...);
        D& toegevoegd = *deel;
        delen_.push_back(std::move(deel));
        return toegevoegd;
    }

private:
    std::vector<std::unique_ptr<Deel>> delen_;  // in the order added
};
