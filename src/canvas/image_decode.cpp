#include "canvas/image_decode.h"

#include <SDL.h>
#include <SDL_image.h>

#include <climits>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace canvas {

Image decodeImage(const unsigned char* data, std::size_t size) {
    if (data == nullptr || size == 0 || size > static_cast<std::size_t>(INT_MAX)) {
        throw std::runtime_error("cannot decode picture: no data");
    }
    SDL_RWops* stream = SDL_RWFromConstMem(data, static_cast<int>(size));
    SDL_Surface* loaded = stream ? IMG_Load_RW(stream, /*freesrc=*/1) : nullptr;
    if (!loaded) throw std::runtime_error(std::string("cannot decode picture: ") + IMG_GetError());
    // Converting to a format with alpha turns a colour key into transparent pixels.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) throw std::runtime_error(std::string("cannot convert picture: ") + SDL_GetError());

    const std::size_t rowBytes = static_cast<std::size_t>(rgba->w) * 4;
    std::vector<std::uint8_t> pixels(rowBytes * static_cast<std::size_t>(rgba->h));
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(pixels.data() + rowBytes * static_cast<std::size_t>(y),
                    static_cast<const std::uint8_t*>(rgba->pixels) +
                        static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->pitch),
                    rowBytes);
    }
    SDL_UnlockSurface(rgba);
    const int width = rgba->w;
    const int height = rgba->h;
    SDL_FreeSurface(rgba);
    return Image::fromRgba(width, height, std::move(pixels));
}

}  // namespace canvas
