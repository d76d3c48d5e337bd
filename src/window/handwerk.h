#pragma once

// What a player does to the game by hand besides playing it: the undo, the reset, the demo and
// placing balls. A part that runs the game its own way for a while (a match) switches it off;
// the handlers then do nothing.
struct Handwerk {
    bool aan = true;
};
