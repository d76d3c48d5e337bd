#include "paneel_muis.h"

PaneelMuis::PaneelMuis(canvas::Window& venster, canvas::Canvas& paneel) : venster_(venster) {
    paneel.attach(canvas::CanvasInput::Motion, [this](const canvas::Event& e) {
        zet(Paar{e.x, e.y});
    });
    paneel.attach(canvas::CanvasInput::Leave, [this](const canvas::Event&) { zet(std::nullopt); });
}

void PaneelMuis::naGebeurtenis() {
    if (op_ && venster_.anyButtonHeld()) zet(std::nullopt);
}

void PaneelMuis::zet(std::optional<Paar> op) {
    op_ = op;
    gewijzigd.meld();
}
