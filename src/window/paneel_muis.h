#pragma once

#include <optional>

#include "canvas/window.h"
#include "paar.h"
#include "signaal.h"

// Where the pointer rests on the aim panel, with no button held: the preview and the units line
// follow it. A press ends the resting; the next motion starts it again.
class PaneelMuis {
public:
    PaneelMuis(canvas::Window& venster, canvas::Canvas& paneel);

    const std::optional<Paar>& op() const { return op_; }
    // After every event the window handles: a button held ends the resting.
    void naGebeurtenis();

    spel::Signaal<> gewijzigd;

private:
    void zet(std::optional<Paar> op);

    const canvas::Window& venster_;
    std::optional<Paar> op_;
};
