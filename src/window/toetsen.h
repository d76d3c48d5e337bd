#pragma once

#include <array>
#include <deque>
#include <functional>

#include "canvas/input.h"
#include "canvas/window.h"
#include "zoekslot.h"

// One key of the window: the names the toolkit gives it, how the help shows it, what it does in
// the game's language, and what it does. The parts add their keys; the help lists them all.
struct Toets {
    std::array<const char*, 2> namen;  // the second may be nullptr
    const char* label;
    const char* uitleg;
    std::function<void(const canvas::KeyEvent&)> actie;
    // With Ctrl held the key acts before an open overlay and a part that holds the keys: a
    // quit must not first close the help or wait for the computer's stroke.
    bool metCtrlVoorAlles = false;
};

// The window's keys, in the order they were added: each bound by its names, held back while a
// search holds the window, and swallowed by an open overlay, which any key closes.
class Toetsen {
public:
    Toetsen(canvas::Window& venster, Zoeken& zoeken);

    void voegToe(Toets toets);
    // A deque: the bindings keep pointing at their rows.
    const std::deque<Toets>& rijen() const { return rijen_; }

    // An overlay over the table (the help, the list of drills): while one is open, a key or a
    // click goes to it; what it does not take closes it and does nothing else.
    struct Overlay {
        std::function<void()> sluit;  // called to close it
        // A key, or a press at a window point, while it is open: true when the overlay took it
        // (and may have closed itself); empty, or false: it closes the overlay.
        std::function<bool(const canvas::KeyEvent&)> toets;
        std::function<bool(double x, double y)> klik;
    };
    void openOverlay(Overlay overlay);
    void sluitOverlay();
    bool overlayOpen() const { return static_cast<bool>(overlay_.sluit); }

    // A part that holds the keys for a while (a match) hears every key that no overlay takes,
    // before the key's own action, and answers whether it took it (the action then does not
    // run). `toets` is the key's row, or nullptr for a key that no row binds.
    std::function<bool(const Toets* toets, const canvas::KeyEvent&)> voorrang;

private:
    void toets(const Toets* toets, const canvas::KeyEvent& k);

    canvas::Window& venster_;
    Zoeken& zoeken_;
    std::deque<Toets> rijen_;
    Overlay overlay_;
};
