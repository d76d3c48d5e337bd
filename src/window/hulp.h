#pragma once

#include "biljart_scherm.h"
#include "deel.h"

// The help (F1 or ?): an overlay on the table listing every key the parts added before it, in
// the game's language. Any key or click closes it. Added last, so it lists them all.
class Hulp : public Deel {
public:
    explicit Hulp(BiljartScherm& scherm);

    canvas::Canvas& vlak;
    bool open() const { return scherm_.shown(vlak); }
    void toon(bool open);

private:
    void maak();

    BiljartScherm& scherm_;
};
