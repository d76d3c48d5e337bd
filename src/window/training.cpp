// The parts of the window, one line each; the help comes last and lists the keys of all.
#include "training.h"

#include <memory>
#include <ostream>

#include "diamant_weergave.h"
#include "geschiedenis_deel.h"
#include "herhaling.h"
#include "hulp.h"
#include "marges.h"
#include "oefeningen_deel.h"
#include "oefenmodus.h"
#include "sporen.h"
#include "voorbeeld.h"
#include "voortgang_deel.h"
#include "wedstrijd_deel.h"
#include "zoom.h"

void voegTrainingToe(BiljartScherm& s) {
    s.delen.push_back(std::make_unique<Sporen>(s));
    s.delen.push_back(std::make_unique<Herhaling>(s));
    s.delen.push_back(std::make_unique<Voorbeeld>(s));
    s.delen.push_back(std::make_unique<Marges>(s));
    s.delen.push_back(std::make_unique<Zoom>(s));
    s.delen.push_back(std::make_unique<DiamantWeergave>(s));  // after the tracks it labels
    s.delen.push_back(std::make_unique<Oefenmodus>(s));
    s.delen.push_back(std::make_unique<Oefeningen>(s));
    s.delen.push_back(std::make_unique<GeschiedenisDeel>(s));
    s.delen.push_back(std::make_unique<Voortgang>(s));
    s.delen.push_back(std::make_unique<WedstrijdDeel>(s));
    s.delen.push_back(std::make_unique<Hulp>(s));
}

void laadOefeningen(BiljartScherm& s, const std::string& pad, std::ostream& fouten) {
    try {
        s.deel<Oefeningen>().zetBibliotheek(training::laadBibliotheek(pad));
    } catch (const training::BibliotheekFout& e) {
        fouten << "biljart: no drills: " << e.what() << '\n';
    }
}

void openGeschiedenis(BiljartScherm& s, const std::filesystem::path& pad, std::ostream& fouten) {
    s.deel<GeschiedenisDeel>().open(pad, fouten);
}
