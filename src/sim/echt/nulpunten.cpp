#include "nulpunten.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "constanten.h"

namespace echt {

namespace {

constexpr double kNooit = std::numeric_limits<double>::infinity();

double waarde(const Veelterm& c, double t) {
    return (((c[4] * t + c[3]) * t + c[2]) * t + c[1]) * t + c[0];
}
double helling(const Veelterm& c, double t) {
    return ((4 * c[4] * t + 3 * c[3]) * t + 2 * c[2]) * t + c[1];
}
double kromming(const Veelterm& c, double t) { return (12 * c[4] * t + 6 * c[3]) * t + 2 * c[2]; }

// The roots of a0 + a1 t + a2 t² strictly inside (lo, hi), ascending; answers how many.
int kwadratisch(double a0, double a1, double a2, double lo, double hi, double* uit) {
    double w[2];
    int n = 0;
    if (a2 == 0) {
        if (a1 != 0) w[n++] = -a0 / a1;
    } else {
        const double d = a1 * a1 - 4 * a2 * a0;
        if (d >= 0) {
            // The form that cancels no digits: q = -(a1 + sign(a1) sqrt(d)) / 2, roots q/a2, a0/q.
            const double q = -0.5 * (a1 + std::copysign(std::sqrt(d), a1));
            w[n++] = q / a2;
            if (q != 0) w[n++] = a0 / q;
        }
    }
    if (n == 2 && w[1] < w[0]) std::swap(w[0], w[1]);
    int m = 0;
    for (int i = 0; i < n; ++i) {
        if (w[i] > lo && w[i] < hi) uit[m++] = w[i];
    }
    return m;
}

// A root of g on [a, b], where g is monotone and g(a), g(b) lie on either side of zero: Newton's
// steps while they stay inside the bracket, halving where they would leave it. Answers the
// bracket's end on g(a)'s side, and that end's value of g keeps g(a)'s sign (or is zero).
template <class G, class DG>
double wortel(G g, DG dg, double a, double b) {
    const double ga = g(a);
    const bool aPositief = ga > 0;
    double lo = a, hi = b;  // lo keeps g(a)'s side
    double x = 0.5 * (a + b);
    for (int i = 0; i < 200 && std::abs(hi - lo) > kTijdKorrel; ++i) {
        const double gx = g(x);
        if (gx == 0) return x;
        if ((gx > 0) == aPositief) {
            lo = x;
        } else {
            hi = x;
        }
        const double d = dg(x);
        double volgende = d != 0 ? x - gx / d : lo;
        const bool binnen = (volgende - lo) * (volgende - hi) < 0;
        if (!binnen) volgende = 0.5 * (lo + hi);
        if (volgende == x) break;
        x = volgende;
    }
    return lo;
}

// A gap that is closed at the start closes further: it falls faster than rounding can make it
// seem to (a contact just answered leaves a rate of the order of rounding), or it has no rate
// and bends down.
bool sluitNu(double helling, double kromming, double stil) {
    return helling < -stil || (helling <= stil && kromming < 0);
}

}  // namespace

double eersteSluiting(const Veelterm& c, double T, double stil, double graas) {
    if (!(T > 0)) return kNooit;
    if (c[0] <= 0 && sluitNu(c[1], c[2], stil)) return 0;
    // Turning points: the derivative's roots, each alone in a piece where the derivative is
    // monotone (between the second derivative's roots).
    double grenzen[4] = {0, 0, 0, 0};
    int g = 0;
    grenzen[g++] = 0;
    double buig[2];
    const int nb = kwadratisch(2 * c[2], 6 * c[3], 12 * c[4], 0, T, buig);
    for (int i = 0; i < nb; ++i) grenzen[g++] = buig[i];
    grenzen[g++] = T;
    double punten[5];
    int p = 0;
    punten[p++] = 0;
    const auto f1 = [&c](double t) { return helling(c, t); };
    const auto f2 = [&c](double t) { return kromming(c, t); };
    for (int i = 0; i + 1 < g; ++i) {
        const double a = grenzen[i], b = grenzen[i + 1];
        const double ha = helling(c, a), hb = helling(c, b);
        if ((ha < 0 && hb > 0) || (ha > 0 && hb < 0)) punten[p++] = wortel(f1, f2, a, b);
    }
    punten[p++] = T;
    // The gap is monotone between these points: the first piece that falls through zero.
    const auto f0 = [&c](double t) { return waarde(c, t); };
    for (int i = 0; i + 1 < p; ++i) {
        const double a = punten[i], b = punten[i + 1];
        if (!(b > a)) continue;
        const double fa = waarde(c, a), fb = waarde(c, b);
        if (fa > 0 && fb <= 0) return wortel(f0, f1, a, b);
        // A turning point that just touches zero: the grazing contact.
        if (fa > 0 && fb <= graas && fb < fa && i + 2 < p) return b;
    }
    return kNooit;
}

double eersteSluiting2(double c0, double c1, double c2, double T, double stil, double graas) {
    if (!(T > 0)) return kNooit;
    if (c0 <= 0 && sluitNu(c1, c2, stil)) return 0;
    double t = kNooit;
    if (c2 == 0) {
        if (c1 < 0 && c0 > 0) t = -c0 / c1;
    } else {
        const double d = c1 * c1 - 4 * c2 * c0;
        if (d < 0) {
            // No crossing; a vertex that touches zero is a grazing contact.
            const double top = -c1 / (2 * c2);
            if (c2 > 0 && top > 0 && c0 - c1 * c1 / (4 * c2) <= graas) t = top;
        } else {
            const double q = -0.5 * (c1 + std::copysign(std::sqrt(d), c1));
            double r1 = q / c2, r2 = q != 0 ? c0 / q : r1;
            if (r2 < r1) std::swap(r1, r2);
            // The gap falls through zero at the smaller root when it opens upward, at the larger
            // one when it opens downward.
            t = c2 > 0 ? r1 : r2;
            if (!(t > 0) && !(c0 > 0 && t == 0)) t = kNooit;
        }
    }
    return t <= T ? std::max(t, 0.0) : kNooit;
}

}  // namespace echt
