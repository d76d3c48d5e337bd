#include "job_input.h"

#include <cmath>
#include <string>

#include "constanten.h"

namespace cli {

namespace {

const Json& field(const Json& job, const char* name) {
    const auto it = job.find(name);
    if (it == job.end()) throw JobError(std::string("missing field \"") + name + "\"");
    return *it;
}

double finite(const Json& value, const std::string& what) {
    if (!value.is_number()) throw JobError(what + " must be a number");
    const double x = value.get<double>();
    if (!std::isfinite(x)) throw JobError(what + " must be finite");
    return x;
}

}  // namespace

double number(const Json& job, const char* name) {
    return finite(field(job, name), std::string("\"") + name + "\"");
}

bool flag(const Json& job, const char* name) {
    const Json& value = field(job, name);
    if (!value.is_boolean()) throw JobError(std::string("\"") + name + "\" must be true or false");
    return value.get<bool>();
}

bool optionalFlag(const Json& job, const char* name) {
    return job.contains(name) ? flag(job, name) : false;
}

std::array<double, 2> pair(const Json& job, const char* name) {
    const Json& value = field(job, name);
    const std::string what = std::string("\"") + name + "\"";
    if (!value.is_array() || value.size() != 2) throw JobError(what + " must be [x, y]");
    return {finite(value[0], what), finite(value[1], what)};
}

Rekenen::Startvector position(const Json& job) {
    const Json& value = field(job, "pos");
    if (!value.is_array() || value.size() != 6) {
        throw JobError("\"pos\" must be six numbers: yellow x, y, white x, y, red x, y");
    }
    Rekenen::Startvector pos{};
    for (std::size_t i = 0; i < pos.size(); ++i) pos[i] = finite(value[i], "\"pos\"");

    // Within the cushion lines; a ball may lie one pixel beyond the bottom one, as placing
    // it by hand allows.
    constexpr double kLaagsteY = biljart::kOnder + 1;
    const char* names[] = {"yellow", "white", "red"};
    for (int b = 0; b < 3; ++b) {
        const double x = pos[2 * b];
        const double y = pos[2 * b + 1];
        if (x < biljart::kLinks || x > biljart::kRechts || y < biljart::kBoven || y > kLaagsteY) {
            throw JobError(std::string("the ") + names[b] + " ball is off the table");
        }
    }
    for (int a = 0; a < 3; ++a) {
        for (int b = a + 1; b < 3; ++b) {
            const double dx = pos[2 * a] - pos[2 * b];
            const double dy = pos[2 * a + 1] - pos[2 * b + 1];
            if (dx * dx + dy * dy < biljart::kRaakAfstand2) {
                throw JobError(std::string("the ") + names[a] + " and the " + names[b] +
                               " ball are closer than 18");
            }
        }
    }
    return pos;
}

double speed(const Json& job) {
    const double s = number(job, "speed");
    if (!(s > 0)) throw JobError("\"speed\" must be positive");
    if (s > kMaxSpeedSetting) throw JobError("\"speed\" must be at most 2");
    return s;
}

}  // namespace cli
