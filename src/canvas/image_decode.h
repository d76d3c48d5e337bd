#pragma once

#include <cstddef>

#include "canvas/image.h"

namespace canvas {

// Decodes PNG or GIF bytes held in memory into RGBA pixels; transparent palette
// entries and colour keys become alpha 0. Throws std::runtime_error when the
// bytes are no picture it can read.
Image decodeImage(const unsigned char* data, std::size_t size);

}  // namespace canvas
