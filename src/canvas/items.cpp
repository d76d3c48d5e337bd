#include "canvas/items.h"

#include <cmath>

namespace canvas {

PixelRect pictureRect(const Picture& picture) {
    const int width = picture.image.width();
    const int height = picture.image.height();
    const int centreX = static_cast<int>(std::lround(picture.x));
    const int centreY = static_cast<int>(std::lround(picture.y));
    return {centreX - width / 2, centreY - height / 2, width, height};
}

}  // namespace canvas
