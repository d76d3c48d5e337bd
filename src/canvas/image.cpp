#include "canvas/image.h"

#include <atomic>
#include <cstddef>
#include <stdexcept>

namespace canvas {
namespace {
std::atomic<std::uint64_t> nextImageId{1};
}

Image Image::fromRgba(int width, int height, std::vector<std::uint8_t> rgba) {
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        throw std::invalid_argument("image size does not match its pixel buffer");
    }
    Image image;
    image.data_ = std::make_shared<const Data>(Data{width, height, std::move(rgba), nextImageId++});
    return image;
}

const std::vector<std::uint8_t>& Image::rgba() const {
    static const std::vector<std::uint8_t> none;
    return data_ ? data_->rgba : none;
}

Colour Image::pixel(int x, int y) const {
    if (!data_ || x < 0 || y < 0 || x >= data_->width || y >= data_->height) {
        throw std::out_of_range("pixel outside the image");
    }
    const std::size_t at = (static_cast<std::size_t>(y) * data_->width + x) * 4;
    const auto& p = data_->rgba;
    return {p[at], p[at + 1], p[at + 2], p[at + 3]};
}

}  // namespace canvas
