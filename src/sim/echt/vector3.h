#pragma once

#include <cmath>

// A vector of the engine's own right-handed frame: x to the right, y down the table as the window
// shows it, z down into the cloth. Only the collision responses need all three components.
namespace echt {

struct R3 {
    double x = 0, y = 0, z = 0;
};

constexpr R3 operator+(R3 a, R3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr R3 operator-(R3 a, R3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr R3 operator*(double k, R3 a) { return {k * a.x, k * a.y, k * a.z}; }
constexpr double punt(R3 a, R3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
constexpr R3 kruis(R3 a, R3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double lengte(R3 a) { return std::sqrt(punt(a, a)); }

constexpr R3 kOmlaag = {0, 0, 1};  // into the cloth

}  // namespace echt
