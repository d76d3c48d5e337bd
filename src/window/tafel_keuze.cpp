#include "tafel_keuze.h"

#include "constanten.h"
#include "echte_maten.h"
#include "taal.h"
#include "tekststijl.h"

namespace {

constexpr double kLettergrootte = 8;  // points, as the frame's other lines
// px, between the top rail's middle diamond and the next to the right, clear of the numbers the
// corner-five system writes at the diamonds
constexpr double kRegelX = 426;
// The real balls over the standard table's, whose pictures are two of its radii across.
constexpr double kEchteBalSchaal = 2 * biljart::echtpx::kStraal / biljart::kRaakAfstand;

}  // namespace

TafelKeuze::TafelKeuze(BiljartScherm& scherm)
    : regel(scherm.addCanvas(0, scherm::kPaneelHoogte, scherm::kBreedte, scherm::kRailStrook,
                             canvas::Colour(0, 0, 0, 0))),
      scherm_(scherm) {
    scherm.setShown(regel, false);
    scherm.setTakesPointer(regel, false);
    scherm.spel.tafelGewijzigd.luister([this](biljart::TafelSoort soort) { toon(soort); });
    scherm.toetsen.voegToe({{"F3", nullptr},
                            "F3",
                            taal::N_("tafel: standaard of echt"),
                            [this](const canvas::KeyEvent&) {
                                spel::Spel& spel = scherm_.spel;
                                if (!spel.handwerk()) return;
                                spel.kiesTafel(spel.tafelSoort() == biljart::TafelSoort::echt
                                                   ? biljart::TafelSoort::standaard
                                                   : biljart::TafelSoort::echt);
                            }});
    // A table chosen before the window was made (the settings) shows at once.
    if (scherm.spel.tafelSoort() != biljart::TafelSoort::standaard) toon(scherm.spel.tafelSoort());
}

void TafelKeuze::toon(biljart::TafelSoort soort) {
    const bool echt = soort == biljart::TafelSoort::echt;
    scherm_.tafel.balSchaal = echt ? kEchteBalSchaal : 1;
    scherm_.tafel.tekenBallen(scherm_.spel.stand());
    scherm_.richten.reken(scherm_.richten.p());
    regel.clear();
    scherm_.setShown(regel, echt);
    if (echt) {
        tekststijl::opRail(regel, kRegelX, scherm::kRailStrook / 2.0, taal::_("Echte tafel"),
                           tekststijl::letter(kLettergrootte, tekststijl::kOpRail));
    }
    scherm_.refresh();
}
