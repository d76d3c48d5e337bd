#pragma once

#include <cstdint>
#include <string_view>

namespace canvas {

// An 8-bit RGBA colour. Named colours follow the usual X11 values:
//   "black" (0,0,0)      "white" (255,255,255)  "red" (255,0,0)
//   "green" (0,255,0)    "blue" (0,0,255)       "yellow" (255,255,0)
//   "grey"/"gray" (190,190,190)                  "orange" (255,165,0)
// and "#rrggbb" hex strings.
struct Colour {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    constexpr Colour() = default;
    constexpr Colour(std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                     std::uint8_t alpha = 255)
        : r(red), g(green), b(blue), a(alpha) {}
    // Throws std::invalid_argument for a name it does not know.
    explicit Colour(std::string_view name);
    explicit Colour(const char* name) : Colour(std::string_view(name)) {}

    static constexpr Colour black() { return {0, 0, 0}; }
    static constexpr Colour white() { return {255, 255, 255}; }
    static constexpr Colour red() { return {255, 0, 0}; }
    static constexpr Colour green() { return {0, 255, 0}; }
    static constexpr Colour blue() { return {0, 0, 255}; }

    friend constexpr bool operator==(const Colour&, const Colour&) = default;
};

// The colour a share t of the way from `from` to `to` (t held to 0 .. 1), each channel rounded;
// the alpha of `from`. For shades that tell a quantity, such as a margin.
Colour mix(Colour from, Colour to, double t);

}  // namespace canvas
