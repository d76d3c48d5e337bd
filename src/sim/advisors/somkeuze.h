#pragma once

#include <vector>

#include "advisors/verstoord.h"

// A choice among candidates by how often their strokes' perturbed copies score together, made
// with only the copies that can change it: the robust searches' answers depend on nothing else.
namespace biljart {

struct SomKeuze {
    int soort = 2;  // 2: a copy counts when it scores a point; 1: when it scores at least a carom
    std::vector<std::vector<int>> kandidaten;  // each candidate's strokes, numbered as the teller's

    // The answer: the first candidate whose copies score most often together, and that sum, as
    // counting every copy would give them; -1 and 0 when there are no candidates.
    int winnaar = -1;
    int som = 0;
};

// Plays copies in steps of a sixteenth of the samples, each step those of the candidates with
// the largest bound of their sum (the count so far plus every copy still to play) while they
// can still win, until every choice's winner is counted in full and no other candidate's bound
// reaches its sum (or, for a later candidate, passes it). Choices that share a stroke share its
// copies. What is played depends only on the counts, never on the number of workers.
void kiesGrootste(KopieTeller& teller, std::vector<SomKeuze>& keuzes);

}  // namespace biljart
