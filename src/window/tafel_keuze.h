#pragma once

#include "biljart_scherm.h"
#include "deel.h"

// F3: the standard table or the real one. On the real table the balls are drawn at their real
// size and the frame above the top cushion says which table is in use; the standard table looks
// as it always has. Not while a shot runs, nor in a match.
class TafelKeuze : public Deel {
public:
    explicit TafelKeuze(BiljartScherm& scherm);

    canvas::Canvas& regel;  // the frame's line, shown on the real table

private:
    void toon(biljart::TafelSoort soort);

    BiljartScherm& scherm_;
};
