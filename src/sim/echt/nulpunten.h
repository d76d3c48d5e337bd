#pragma once

#include <array>

// The first moment a gap closes. A gap is a polynomial in the time (a ball's distance to a
// cushion line is of degree two, the square of two balls' distance less (2R)² of degree four);
// what is wanted is the smallest t in [0, T] at which it falls from above zero to zero or below.
//
// A root formula for the quartic loses digits and misses the grazing contact, where the gap only
// touches zero (a double root). So the interval is cut at the gap's turning points (the roots of
// its derivative, isolated in turn at the roots of the second derivative, whose formula is
// exact enough), the gap is monotone between them, and the first piece that falls through zero
// is narrowed to its crossing by a bracketed Newton iteration. A turning point whose gap is zero
// to within rounding is a grazing contact.
namespace echt {

// Coefficients of t^0 .. t^4.
using Veelterm = std::array<double, 5>;

// The smallest t in [0, T] where the gap falls to zero, or infinity. At t = 0 a gap that is
// already closed (zero or below, as rounding leaves it at a contact) counts only while it is
// closing: falling faster than `stil` (in the gap's units per second; slower is a contact just
// answered, at rest to within rounding), or not falling and bending down. A turning point where
// the gap comes within `graas` of zero is a grazing touch. Elsewhere the answer is a time at
// which the gap is still open (>= 0), so that a state there never overlaps.
double eersteSluiting(const Veelterm& gap, double T, double stil, double graas);

// The same for a gap of degree two, c0 + c1 t + c2 t², in closed form.
double eersteSluiting2(double c0, double c1, double c2, double T, double stil, double graas);

}  // namespace echt
