#include "pictures.h"

#include <stdexcept>
#include <string>

#include "assets.h"
#include "canvas/image_decode.h"

namespace cli::draw {

namespace {

canvas::Image picture(const char* name) {
    const assets::Asset* asset = assets::find(name);
    if (asset == nullptr) throw std::logic_error(std::string("no built-in picture ") + name);
    return canvas::decodeImage(asset->data, asset->size);
}

}  // namespace

const Pictures& pictures() {
    static const Pictures decoded{
        .table = picture("biljart_image"),
        .shadow = picture("schaduw"),
        .white = picture("wittebal"),
        .red = picture("rodebal"),
        .yellow = picture("gelebal"),
        .face = picture("halvewitte"),
    };
    return decoded;
}

}  // namespace cli::draw
