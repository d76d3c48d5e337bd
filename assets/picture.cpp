#include "picture.h"

#include <stdexcept>
#include <string>

#include "assets.h"
#include "canvas/image_decode.h"

namespace assets {

canvas::Image picture(std::string_view name) {
    const Asset* asset = find(name);
    if (asset == nullptr) {
        throw std::logic_error("no built-in picture " + std::string(name));
    }
    return canvas::decodeImage(asset->data, asset->size);
}

}  // namespace assets
