#include "canvas/colour.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

namespace canvas {
namespace {

struct NamedColour {
    std::string_view name;
    Colour colour;
};

constexpr std::array kNamedColours{
    NamedColour{"black", Colour::black()},      NamedColour{"white", Colour::white()},
    NamedColour{"red", Colour::red()},          NamedColour{"green", Colour::green()},
    NamedColour{"blue", Colour::blue()},        NamedColour{"yellow", Colour{255, 255, 0}},
    NamedColour{"grey", Colour{190, 190, 190}}, NamedColour{"gray", Colour{190, 190, 190}},
    NamedColour{"orange", Colour{255, 165, 0}},
};

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::uint8_t hexByte(std::string_view two) {
    const int high = hexDigit(two[0]);
    const int low = hexDigit(two[1]);
    if (high < 0 || low < 0) throw std::invalid_argument("bad hex colour digit");
    return static_cast<std::uint8_t>(high * 16 + low);
}

}  // namespace

Colour::Colour(std::string_view name) {
    if (name.size() == 7 && name[0] == '#') {
        r = hexByte(name.substr(1, 2));
        g = hexByte(name.substr(3, 2));
        b = hexByte(name.substr(5, 2));
        return;
    }
    for (const auto& entry : kNamedColours) {
        if (entry.name == name) {
            *this = entry.colour;
            return;
        }
    }
    throw std::invalid_argument("unknown colour name: " + std::string(name));
}

Colour mix(Colour from, Colour to, double t) {
    const double share = std::clamp(t, 0.0, 1.0);
    const auto channel = [share](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>(std::lround(a + (b - a) * share));
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), from.a};
}

}  // namespace canvas
