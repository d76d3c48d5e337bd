#pragma once

// Decodes a built-in picture through SDL2_image, the way the window does, and
// gives its pixels as straight RGBA whatever the file's own colour mode.

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "assets.h"

namespace assets_test {

struct Rgba {
    int r, g, b, a;
    int luma() const { return (299 * r + 587 * g + 114 * b) / 1000; }
};

class DecodedPicture {
public:
    // Empty when SDL2_image cannot decode the bytes; `error` then says why.
    static std::optional<DecodedPicture> decode(const assets::Asset& asset, std::string& error) {
        SDL_RWops* rw = SDL_RWFromConstMem(asset.data, static_cast<int>(asset.size));
        SDL_Surface* raw = rw ? IMG_Load_RW(rw, 1) : nullptr;
        if (!raw) {
            error = IMG_GetError();
            return std::nullopt;
        }
        // The conversion turns a GIF's or palette PNG's colour key into alpha 0.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(raw);
        if (!rgba) {
            error = SDL_GetError();
            return std::nullopt;
        }
        DecodedPicture pic;
        pic.width_ = rgba->w;
        pic.height_ = rgba->h;
        pic.pixels_.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
        const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
        for (int y = 0; y < rgba->h; ++y) {
            const std::uint8_t* row = src + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
            std::copy(row, row + rgba->w * 4,
                      pic.pixels_.begin() + static_cast<std::ptrdiff_t>(y) * rgba->w * 4);
        }
        SDL_FreeSurface(rgba);
        return pic;
    }

    int width() const { return width_; }
    int height() const { return height_; }

    Rgba at(int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(y) * width_ + x) * 4;
        return {pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]};
    }

    bool operator==(const DecodedPicture&) const = default;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace assets_test
