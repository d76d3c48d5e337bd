#include "pictures.h"

#include "picture.h"

namespace cli::draw {

using assets::picture;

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
