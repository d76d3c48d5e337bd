#pragma once

#include <array>
#include <span>

#include "biljart_scherm.h"

// One key of the training view: the names the toolkit gives it, how the help shows it, what it
// does in the game's language, and its handler. The bindings and the help are both made from
// this table, so one more key is one more row of it (toetsen.cpp).
struct Toets {
    std::array<const char*, 2> namen;  // the second may be nullptr
    const char* label;
    const char* uitleg;
    void (BiljartScherm::*actie)(const canvas::KeyEvent&);
};

std::span<const Toets> toetsen();

// The help overlay's canvas, sized for the table of keys and centred on the table view; added
// to the window hidden (hulp.cpp).
canvas::Canvas& voegHulpToe(canvas::Window& venster);
