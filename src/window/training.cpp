// The parts of the window, one line each; the help comes last and lists the keys of all. A part
// that needs another's service is given it here, so that removing the one it needs fails to
// compile, naming it, rather than to run.
#include "training.h"

#include <ostream>

#include "afmaken.h"
#include "diamant_weergave.h"
#include "geschiedenis_melding.h"
#include "herhaling.h"
#include "hulp.h"
#include "knop_toetsen.h"
#include "marges.h"
#include "oefen_lijst.h"
#include "oefenbord.h"
#include "sporen.h"
#include "systeem_weergave.h"
#include "tafel_keuze.h"
#include "voorbeeld.h"
#include "voortgang_overzicht.h"
#include "wedstrijdleiding.h"
#include "zoom.h"

void voegTrainingToe(BiljartScherm& s, training::Sessie& sessie, geschiedenis::Opnemer& opnemer) {
    // Named for the parts given its drawing or its faded track; without them it is used by none.
    [[maybe_unused]] Sporen& sporen = s.voegToe<Sporen>(s);
    s.voegToe<Herhaling>(s);
    s.voegToe<Afmaken>(s);
    s.voegToe<Voorbeeld>(s);
    s.voegToe<Marges>(s);
    s.voegToe<Zoom>(s);
    s.voegToe<DiamantWeergave>(s, sessie, sporen.tekening);  // numbers the tracks' cushions
    s.voegToe<Oefenbord>(s, sessie);
    s.voegToe<OefenLijst>(s, sessie, sporen);  // the last attempt's track faded
    s.voegToe<GeschiedenisMelding>(s, opnemer);
    s.voegToe<VoortgangOverzicht>(s, opnemer, sessie);
    s.voegToe<Wedstrijdleiding>(s, sessie);
    s.voegToe<TafelKeuze>(s);
    s.voegToe<SysteemWeergave>(s);
    s.voegToe<KnopToetsen>(s);
    s.voegToe<Hulp>(s);
}

void laadOefeningen(training::Sessie& sessie, const std::string& pad, std::ostream& fouten) {
    try {
        sessie.zetBibliotheek(training::laadBibliotheek(pad));
    } catch (const training::BibliotheekFout& e) {
        fouten << "biljart: no drills: " << e.what() << '\n';
    }
}
