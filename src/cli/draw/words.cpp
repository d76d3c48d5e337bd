#include "words.h"

#include <cstdio>

namespace cli::draw {

std::string numberText(double x) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", x);
    return text;
}

std::string positionText(const Rekenen::Startvector& pos) {
    const auto ball = [&pos](const char* name, int i) {
        return std::string(name) + " " + numberText(pos[2 * i]) + ", " + numberText(pos[2 * i + 1]);
    };
    return ball("yellow", 0) + "  \u00b7  " + ball("white", 1) + "  \u00b7  " + ball("red", 2);
}

}  // namespace cli::draw
