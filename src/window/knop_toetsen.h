#pragma once

#include "biljart_scherm.h"
#include "deel.h"

// The keys a newcomer tries first: h does what the H button does, and Ctrl+Q quits as desktop
// programs do, also over an overlay or during a match.
class KnopToetsen : public Deel {
public:
    explicit KnopToetsen(BiljartScherm& scherm);

private:
    BiljartScherm& scherm_;
};
