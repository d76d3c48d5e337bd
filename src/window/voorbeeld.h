#pragma once

#include <optional>

#include "biljart_scherm.h"
#include "deel.h"
#include "spoor_tekening.h"

// The preview (P): with no shot rolling, the table shows the track of the shot that a press
// would play now: at the tip point under the pointer on the cue-ball picture (or a dot of the tip
// map), or else the Hint's found shot after its first press. It is played silently on a copy,
// launched exactly as the press launches, and worked out anew after any event or timer that
// changed what it depends on (the pointer among it).
class Voorbeeld : public Deel {
public:
    explicit Voorbeeld(BiljartScherm& scherm);

    SpoorTekening tekening;
    bool aan = false;

    void bijwerken();

private:
    // The stroke whose shot the preview shows now, if any.
    std::optional<biljart::Slag> slag() const;

    struct Getoond {
        biljart::Stand stand;
        biljart::Slag slag;
        friend bool operator==(const Getoond&, const Getoond&) = default;
    };
    std::optional<Getoond> getoond_;
    BiljartScherm& scherm_;
};
