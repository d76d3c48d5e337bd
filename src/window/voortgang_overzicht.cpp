#include "voortgang_overzicht.h"

#include "taal.h"
#include "tekststijl.h"

using taal::_;
using taal::N_;

namespace {

constexpr int kB = voortgang::kBreedte, kH = voortgang::kHoogte;  // px, the overlay
constexpr double kLetter = 8;                                     // points

}  // namespace

VoortgangOverzicht::VoortgangOverzicht(BiljartScherm& scherm, const geschiedenis::Opnemer& opnemer,
                                       const training::Sessie& sessie)
    : vlak(scherm.addCanvas((scherm::kBreedte - kB) / 2,
                            scherm::kPaneelHoogte + (scherm::kTafelHoogte - kH) / 2, kB, kH,
                            tekststijl::kGrond)),
      scherm_(scherm),
      opnemer_(opnemer),
      sessie_(sessie) {
    scherm.setShown(vlak, false);
    scherm.toetsen.voegToe({{"g", nullptr},
                            "G",
                            N_("geschiedenis: voortgang per oefening"),
                            [this](const canvas::KeyEvent&) { toon(true); }});
}

void VoortgangOverzicht::toon(bool open) {
    if (open) teken();
    scherm_.setShown(vlak, open);
    if (open) scherm_.toetsen.openOverlay({[this] { toon(false); }, {}, {}});
}

void VoortgangOverzicht::teken() {
    vlak.clear();
    const auto letter = [](canvas::Colour kleur) {
        return tekststijl::letter(kLetter, kleur, canvas::Anchor::Centre);
    };
    geschiedenis::Geschiedenis* g = opnemer_.geschiedenis();
    if (!g) {
        vlak.createRectangle({3, 3, kB - 3.0, kH - 3.0}, tekststijl::rand());
        vlak.createText(kB / 2.0, kH / 2.0, _("Geen geschiedenis: uitgeschakeld of niet te openen"),
                        letter(tekststijl::kZacht));
    } else {
        // The progress on the table in use: the other table's shots are another game.
        voortgang::Cijfers cijfers =
            voortgang::lees(*g, geschiedenis::nuMs(), "", scherm_.spel.tafelSoort());
        if (cijfers.verloop.size() > kOefeningen) cijfers.verloop.resize(kOefeningen);
        // The drill's Dutch name where the library still holds it, else its id.
        voortgang::teken(vlak, cijfers, kH, [this](const std::string& id) {
            for (const auto& o : sessie_.bibliotheek().oefeningen) {
                if (o.id == id) return taal::tweetalig(o.nl, o.en);
            }
            return id;
        });
    }
    vlak.createText(kB / 2.0, kH - 16.0, _("een toets of klik sluit"), letter(tekststijl::kZacht));
}
