#pragma once

#include <string>

#include "biljart_scherm.h"
#include "deel.h"
#include "opnemer.h"

// The training history's note on the frame: what the recorder says went wrong (a damaged file set
// aside, no history at all, a write that failed) stands for a moment on the table's bottom rail, in
// the game's language. The recorder (geschiedenis::Opnemer) keeps the history itself.
class GeschiedenisMelding : public Deel {
public:
    GeschiedenisMelding(BiljartScherm& scherm, geschiedenis::Opnemer& opnemer);

    static constexpr int kMeldingMs = 6000;  // ms the note stays on the rail

    std::string melding;  // the last note, as the rail shows it
    canvas::Canvas& strook;

    // The note for a problem.
    static const char* tekst(geschiedenis::Opnemer::Probleem probleem);

private:
    void toon(const std::string& tekst);

    BiljartScherm& scherm_;
};
