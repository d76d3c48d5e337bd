#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "canvas/colour.h"

namespace canvas {

// A decoded picture: its size and its pixels as RGBA bytes, rows top to bottom.
// Copies share the pixels (the window keeps its pictures for its whole life and
// items refer to them). Renderers turn an image into a texture of their own once,
// keyed by id(), and drop it when the last copy of the image is gone.
class Image {
public:
    Image() = default;  // empty: no pixels, id() == 0

    // Takes width * height * 4 bytes; throws std::invalid_argument otherwise.
    static Image fromRgba(int width, int height, std::vector<std::uint8_t> rgba);

    bool empty() const { return data_ == nullptr; }
    int width() const { return data_ ? data_->width : 0; }
    int height() const { return data_ ? data_->height : 0; }
    const std::vector<std::uint8_t>& rgba() const;
    Colour pixel(int x, int y) const;  // x, y inside the picture

    // Identity shared by all copies; never reused within a run.
    std::uint64_t id() const { return data_ ? data_->id : 0; }
    // Lets a cache notice that every copy of this image is gone.
    std::weak_ptr<const void> lifetime() const { return data_; }

    friend bool operator==(const Image& a, const Image& b) { return a.data_ == b.data_; }

private:
    struct Data {
        int width;
        int height;
        std::vector<std::uint8_t> rgba;
        std::uint64_t id;
    };
    std::shared_ptr<const Data> data_;
};

// The image's pixels with each fully transparent pixel that touches a visible one given the
// mean colour of its visible neighbours (its alpha stays 0). Blended as they are, they look
// the same; smoothed when scaled, an edge then blends with the picture's own colours instead
// of with whatever the invisible pixels hold (a GIF's magenta key, say).
std::vector<std::uint8_t> withEdgeColours(const Image& image);

}  // namespace canvas
