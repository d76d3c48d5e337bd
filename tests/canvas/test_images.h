#pragma once

#include <cstdint>
#include <vector>

#include "canvas/image.h"

namespace canvas_test {

// A picture of one colour.
inline canvas::Image solidImage(int width, int height, canvas::Colour colour) {
    std::vector<std::uint8_t> rgba;
    rgba.reserve(static_cast<std::size_t>(width) * height * 4);
    for (int i = 0; i < width * height; ++i) {
        rgba.insert(rgba.end(), {colour.r, colour.g, colour.b, colour.a});
    }
    return canvas::Image::fromRgba(width, height, std::move(rgba));
}

// A disc of the colour on a fully transparent square, like a ball picture.
inline canvas::Image discImage(int size, canvas::Colour colour) {
    std::vector<std::uint8_t> rgba;
    const double r = size / 2.0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const double dx = x + 0.5 - r;
            const double dy = y + 0.5 - r;
            const bool inside = dx * dx + dy * dy <= r * r;
            rgba.insert(rgba.end(), {colour.r, colour.g, colour.b,
                                     static_cast<std::uint8_t>(inside ? 255 : 0)});
        }
    }
    return canvas::Image::fromRgba(size, size, std::move(rgba));
}

}  // namespace canvas_test
