#pragma once

#include <string_view>

#include "canvas/image.h"

namespace assets {

// The built-in picture named so, decoded; throws std::logic_error when there is none.
canvas::Image picture(std::string_view name);

}  // namespace assets
