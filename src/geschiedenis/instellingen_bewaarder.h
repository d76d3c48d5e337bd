#pragma once

#include <filesystem>
#include <iosfwd>

#include "instellingen.h"
#include "sessie.h"
#include "spel.h"

// The settings kept between runs, put on the model and the session as the game starts, and
// written each time the table, the level or the realistic stroke changes (nothing is written
// while nothing changes, so with no file the game starts as it always has and leaves none).
namespace geschiedenis {

class InstellingenBewaarder {
public:
    // Reads `pad` and applies what it holds; a file that could not be read or was damaged gives
    // its one line on `fouten` and the defaults. An empty path: nothing is read or written. Both
    // `spel` and `sessie` and `fouten` outlive it.
    InstellingenBewaarder(spel::Spel& spel, training::Sessie& sessie, std::filesystem::path pad,
                          std::ostream& fouten);
    InstellingenBewaarder(const InstellingenBewaarder&) = delete;
    InstellingenBewaarder& operator=(const InstellingenBewaarder&) = delete;

    const Instellingen& instellingen() const { return instellingen_; }

private:
    // The model's and the session's settings now, written when they differ from the last ones.
    void bewaar();

    spel::Spel& spel_;
    training::Sessie& sessie_;
    std::filesystem::path pad_;
    std::ostream& fouten_;
    Instellingen instellingen_;  // as last read or written
};

}  // namespace geschiedenis
