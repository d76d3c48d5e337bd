#include "teller_zicht.h"

#include <string>

#include "scherm_maten.h"
#include "taal.h"

using Teller = spel::Telling::Teller;

TellerZicht::TellerZicht(canvas::Canvas& canvas, const spel::Telling& telling)
    : canvas_(canvas), telling_(telling) {}

void TellerZicht::tekenTellers() {
    vervang(Teller::caramboles);
    vervang(Teller::driebanders);
    vervang(Teller::beurten);
}

void TellerZicht::vervang(Teller teller) {
    canvas::Handle* tekst = &beurten;
    const char* label = scherm::kBeurten;
    int aantal = telling_.beurten;
    double y = 59;
    if (teller == Teller::caramboles) {
        tekst = &caramboles;
        label = scherm::kCaramboles;
        aantal = telling_.caramboles;
        y = 15;
    } else if (teller == Teller::driebanders) {
        tekst = &driebanders;
        label = scherm::kDriebanders;
        aantal = telling_.driebanders;
        y = 37;
    }
    canvas_.remove(*tekst);
    canvas::TextStyle stijl;
    stijl.font.family = "Serif";
    stijl.font.size = 8;
    stijl.font.weight = canvas::Weight::Bold;
    stijl.colour = canvas::Colour::white();
    *tekst = canvas_.createText(400, y, taal::vul(taal::_(label), {std::to_string(aantal)}), stijl);
}
