#pragma once

// The built-in pictures: the bytes of their PNG and GIF files, compiled into the
// program so that no picture file is read at run time. Decode them with
// SDL2_image (IMG_Load_RW over SDL_RWFromConstMem).

#include <cstddef>
#include <span>
#include <string_view>

namespace assets {

struct Asset {
    std::string_view name;  // the window field that holds the picture, e.g. "halvewitte"
    const unsigned char* data;
    std::size_t size;  // bytes
};

// The picture named so, or nullptr when there is none.
const Asset* find(std::string_view name);

// Every built-in picture, in a fixed order.
std::span<const Asset> all();

}  // namespace assets
