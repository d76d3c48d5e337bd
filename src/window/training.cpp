// The parts of the window, one line each; the help comes last and lists the keys of all.
#include "training.h"

#include <memory>

#include "diamant_weergave.h"
#include "herhaling.h"
#include "hulp.h"
#include "marges.h"
#include "sporen.h"
#include "voorbeeld.h"
#include "zoom.h"

void voegTrainingToe(BiljartScherm& s) {
    s.delen.push_back(std::make_unique<Sporen>(s));
    s.delen.push_back(std::make_unique<Herhaling>(s));
    s.delen.push_back(std::make_unique<Voorbeeld>(s));
    s.delen.push_back(std::make_unique<Marges>(s));
    s.delen.push_back(std::make_unique<Zoom>(s));
    s.delen.push_back(std::make_unique<DiamantWeergave>(s));  // after the tracks it labels
    s.delen.push_back(std::make_unique<Hulp>(s));
}
