/*
 * Builds the line that tells a player how a stroke strayed. The caller owns one list of phrases;
 * each measuring function appends to it at most one translated phrase, and none when its deviation
 * rounds to zero. samen then joins them in the order they were added.
 */
#include "stray_woorden.h"

#include <cmath>
#include <numbers>

#include "taal.h"

namespace training::woorden {

using taal::_;
using taal::N_;

// The sign only chooses the form: -2.6 gives "3" in the `min` form.
void deel(std::vector<std::string>& delen, double waarde, const char* plus, const char* min) {
    const long n = std::lround(std::abs(waarde));
    if (n == 0) return;
    delen.push_back(taal::vul(_(waarde > 0 ? plus : min), {std::to_string(n)}));
}

void draai(std::vector<std::string>& delen, double hoek) {
    // One fold is enough for the difference of two directions within -pi .. pi: 6.2 becomes about
    // -0.083, shown as 4,8° links.
    if (hoek > std::numbers::pi) hoek -= 2 * std::numbers::pi;
    if (hoek < -std::numbers::pi) hoek += 2 * std::numbers::pi;
    const long tienden = std::lround(std::abs(hoek) * 1800 / std::numbers::pi);
    if (tienden == 0) return;
    delen.push_back(taal::vul(hoek < 0 ? _("%s,%s\u00b0 links") : _("%s,%s\u00b0 rechts"),
                              {std::to_string(tienden / 10), std::to_string(tienden % 10)}));
}

// `bedoeld` must not be zero. Meant 2.0 and played 2.04 gives 2 % harder.
void snelheid(std::vector<std::string>& delen, double bedoeld, double gespeeld) {
    // A percentage: the forms are no printf formats.
    deel(delen, 100 * (gespeeld / bedoeld - 1),
         // xgettext:no-c-format
         N_("%s % harder"),
         // xgettext:no-c-format
         N_("%s % zachter"));
}

std::string samen(const std::vector<std::string>& delen) {
    if (delen.empty()) return _("zuiver");
    std::string tekst = delen.front();
    for (std::size_t i = 1; i < delen.size(); ++i) tekst += ", " + delen[i];
    return tekst;
}

}  // namespace training::woorden
