#include "canvas/items.h"

#include <algorithm>
#include <cmath>

namespace canvas {

PixelRect pictureRect(const Picture& picture) {
    const double scale = std::max(0.0, picture.style.scale);
    const int width = static_cast<int>(std::lround(picture.image.width() * scale));
    const int height = static_cast<int>(std::lround(picture.image.height() * scale));
    const int centreX = static_cast<int>(std::lround(picture.x));
    const int centreY = static_cast<int>(std::lround(picture.y));
    return {centreX - width / 2, centreY - height / 2, width, height};
}

}  // namespace canvas
