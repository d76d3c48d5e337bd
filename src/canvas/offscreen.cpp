#include "canvas/offscreen.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <stdexcept>

#include "canvas/sdl_scene.h"
#include "canvas/window.h"

namespace canvas {

Surface::Surface(int width, int height, std::vector<std::uint8_t> rgba)
    : width_(width), height_(height), rgba_(std::move(rgba)) {
    if (rgba_.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        throw std::invalid_argument("surface size does not match its pixel buffer");
    }
}

Colour Surface::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        throw std::out_of_range("pixel outside the surface");
    }
    const std::size_t at = (static_cast<std::size_t>(y) * width_ + x) * 4;
    return {rgba_[at], rgba_[at + 1], rgba_[at + 2], rgba_[at + 3]};
}

void Surface::savePng(const std::string& path) const {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba_.data()), width_, height_,
                                           32, width_ * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface)
        throw std::runtime_error(std::string("cannot save ") + path + ": " + SDL_GetError());
    const int failed = IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
    if (failed)
        throw std::runtime_error(std::string("cannot save ") + path + ": " + IMG_GetError());
}

std::vector<std::uint8_t> Surface::encodePng() const {
    // Room for the worst case, pixels that do not compress at all: every row with its filter
    // byte, deflate's stored blocks (5 bytes per 65535) and the chunks around them.
    const std::size_t raw =
        static_cast<std::size_t>(height_) * (1 + 4 * static_cast<std::size_t>(width_));
    std::vector<std::uint8_t> bytes(raw + raw / 50 + 65536);
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba_.data()), width_, height_,
                                           32, width_ * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) throw std::runtime_error(std::string("cannot encode a PNG: ") + SDL_GetError());
    SDL_RWops* out = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    const int failed = out ? IMG_SavePNG_RW(surface, out, 0) : -1;
    const Sint64 written = out ? SDL_RWtell(out) : -1;
    if (out) SDL_RWclose(out);
    SDL_FreeSurface(surface);
    if (failed || written <= 0 || static_cast<std::size_t>(written) >= bytes.size()) {
        throw std::runtime_error(std::string("cannot encode a PNG: ") + IMG_GetError());
    }
    bytes.resize(static_cast<std::size_t>(written));
    return bytes;
}

Surface renderToSurface(const Window& window) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, window.width(), window.height(), 32,
                                                         SDL_PIXELFORMAT_RGBA32);
    if (!target) throw std::runtime_error(std::string("cannot make a surface: ") + SDL_GetError());
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    if (!renderer) {
        SDL_FreeSurface(target);
        throw std::runtime_error(std::string("cannot make a renderer: ") + SDL_GetError());
    }
    {
        sdl::SceneRenderer scene(renderer);
        scene.draw(window);
        SDL_RenderPresent(renderer);
    }
    SDL_DestroyRenderer(renderer);

    const std::size_t rowBytes = static_cast<std::size_t>(target->w) * 4;
    std::vector<std::uint8_t> pixels(rowBytes * static_cast<std::size_t>(target->h));
    SDL_LockSurface(target);
    for (int y = 0; y < target->h; ++y) {
        std::memcpy(pixels.data() + rowBytes * static_cast<std::size_t>(y),
                    static_cast<const std::uint8_t*>(target->pixels) +
                        static_cast<std::size_t>(y) * static_cast<std::size_t>(target->pitch),
                    rowBytes);
    }
    SDL_UnlockSurface(target);
    Surface result(target->w, target->h, std::move(pixels));
    SDL_FreeSurface(target);
    return result;
}

}  // namespace canvas
