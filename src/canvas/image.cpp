#include "canvas/image.h"

#include <algorithm>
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

std::vector<std::uint8_t> withEdgeColours(const Image& image) {
    std::vector<std::uint8_t> out = image.rgba();
    const auto& in = image.rgba();
    const int w = image.width();
    const int h = image.height();
    const auto at = [w](int x, int y) { return (static_cast<std::size_t>(y) * w + x) * 4; };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (in[at(x, y) + 3] != 0) continue;
            int sum[3] = {0, 0, 0};
            int count = 0;
            for (int ny = std::max(0, y - 1); ny <= std::min(h - 1, y + 1); ++ny) {
                for (int nx = std::max(0, x - 1); nx <= std::min(w - 1, x + 1); ++nx) {
                    const std::size_t n = at(nx, ny);
                    if (in[n + 3] == 0) continue;
                    for (int c = 0; c < 3; ++c) sum[c] += in[n + c];
                    ++count;
                }
            }
            if (count == 0) continue;
            for (int c = 0; c < 3; ++c)
                out[at(x, y) + c] = static_cast<std::uint8_t>(sum[c] / count);
        }
    }
    return out;
}

}  // namespace canvas
