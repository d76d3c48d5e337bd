#include "wedstrijd_keuze.h"

#include <algorithm>
#include <iterator>

#include "niveau_naam.h"
#include "taal.h"

using taal::_;

namespace {

constexpr int kRegels = 3;

// The next value of `rij` above (stap 1) or below (stap -1) `waarde`, or `waarde` when none.
template <std::size_t N>
int naast(const int (&rij)[N], int waarde, int stap) {
    if (stap > 0) {
        for (const int v : rij) {
            if (v > waarde) return v;
        }
        return waarde;
    }
    for (auto it = std::rbegin(rij); it != std::rend(rij); ++it) {
        if (*it < waarde) return *it;
    }
    return waarde;
}

int getypt(int waarde, int cijfer, bool typend) {
    if (!typend) return cijfer;
    return std::min(WedstrijdKeuze::kGrootste, waarde * 10 + cijfer);
}

}  // namespace

std::optional<biljart::Niveau> WedstrijdKeuze::computer() const {
    return kTegenstanders[tegenstander];
}

training::Regels WedstrijdKeuze::regels() const { return {doel, beurten}; }

WedstrijdKeuze::Gevolg WedstrijdKeuze::toets(const canvas::KeyEvent& k) {
    const std::string& key = k.key;
    if (key == "escape") return Gevolg::sluit;
    if (key == "return") return compleet() ? Gevolg::begin : Gevolg::niets;
    if (key == "up" || key == "down") {
        const int r = static_cast<int>(regel) + (key == "up" ? kRegels - 1 : 1);
        regel = static_cast<Regel>(r % kRegels);
        typend = false;
        return Gevolg::niets;
    }
    if (key == "left" || key == "right") {
        const int stap = key == "right" ? 1 : -1;
        typend = false;
        switch (regel) {
            case Regel::tegenstander: {
                const int n = static_cast<int>(std::size(kTegenstanders));
                tegenstander = std::clamp(tegenstander + stap, 0, n - 1);
                break;
            }
            case Regel::doel:
                doel = std::max(1, naast(training::kDoelen, doel, stap));
                break;
            case Regel::beurten:
                if (!beurten) {
                    if (stap > 0) beurten = kBeurtGrenzen[0];
                } else if (stap < 0 && *beurten <= kBeurtGrenzen[0]) {
                    beurten.reset();
                } else {
                    beurten = naast(kBeurtGrenzen, *beurten, stap);
                }
                break;
        }
        return Gevolg::niets;
    }
    const bool cijfer = key.size() == 1 && key[0] >= '0' && key[0] <= '9';
    if (cijfer && regel != Regel::tegenstander) {
        const int c = key[0] - '0';
        if (regel == Regel::doel) {
            doel = getypt(doel, c, typend);
        } else {
            const int b = getypt(beurten.value_or(0), c, typend);
            beurten = b > 0 ? std::optional<int>(b) : std::nullopt;
        }
        typend = true;
        return Gevolg::niets;
    }
    if (key == "backspace" && regel != Regel::tegenstander) {
        if (regel == Regel::doel) {
            doel /= 10;
        } else if (beurten) {
            beurten = *beurten / 10 > 0 ? std::optional<int>(*beurten / 10) : std::nullopt;
        }
        typend = true;
    }
    return Gevolg::niets;
}

std::string wieTekst(std::optional<biljart::Niveau> computer, bool eerste) {
    if (computer) return taal::vul(_("computer (%s)"), {niveauNaam(*computer)});
    return eerste ? _("speler") : _("tweede speler");
}
