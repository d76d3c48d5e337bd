#pragma once

#include "canvas/canvas.h"
#include "telling.h"

// The three counter texts on the panel, each made anew when its count changes.
class TellerZicht {
public:
    TellerZicht(canvas::Canvas& canvas, const spel::Telling& telling);

    // All three, as the game starts.
    void tekenTellers();
    void vervang(spel::Telling::Teller teller);

    canvas::Handle caramboles = 0, driebanders = 0, beurten = 0;

private:
    canvas::Canvas& canvas_;
    const spel::Telling& telling_;
};
