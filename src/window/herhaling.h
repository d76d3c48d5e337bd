#pragma once

#include <optional>

#include "biljart_scherm.h"
#include "deel.h"

// Replay of the last shot (R, Shift+R at half speed): the simulation is put back as it was right
// after that shot's launch and animated like any shot, so it ends where the shot ended, bit for
// bit. It scores nothing.
class Herhaling : public Deel {
public:
    explicit Herhaling(BiljartScherm& scherm);

    std::optional<spel::Lancering> laatste;

    void herhaal(bool halfTempo);

private:
    BiljartScherm& scherm_;
};
