#pragma once

#include <nlohmann/json.hpp>

#include "geschiedenis.h"

// Balls and strokes as biljart-sim's jobs write them, so a recorded shot can be played again as
// a job: "pos" is yellow x, y, white x, y, red x, y; a stroke is "target_red", "aim", "speed"
// and "tip"; a drag shot is "end" and "speed".
namespace geschiedenis {

using Json = nlohmann::json;

Json ballenJson(const biljart::Stand& stand);
biljart::Stand ballenUit(const Json& j);
Json stootJson(const Stoot& stoot);
Stoot stootUit(const Json& j);
const char* opVan(const Stoot& stoot);  // "shot" or "drag"
// The job that plays the shot as it was played.
Json job(const Schot& schot);

}  // namespace geschiedenis
