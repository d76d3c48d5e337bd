// Reads raw audio as the disk audio driver writes it (signed 16-bit little-endian samples,
// interleaved stereo) and summarises a byte range of it, for the end-to-end scripts.
//
//   audio_probe FILE FROM TO
//
// FROM and TO are byte offsets (TO may be "end"); they are rounded down to whole stereo
// frames. Prints five numbers:
//   SAMPLES NONZERO PEAK FIRST_NONZERO FULL_SCALE
// the samples read, how many of them are not zero, the largest magnitude, the byte offset of
// the first frame holding a non-zero sample (-1 when there is none) and how many samples lie
// within 1% of full scale. Exit status 2 on bad arguments or an unreadable file.
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr long kFrameBytes = 4;        // two channels of two bytes
constexpr int kNearFullScale = 32440;  // 99% of 32767

bool parseOffset(const char* text, long& out) {
    if (std::strcmp(text, "end") == 0) {
        out = -1;
        return true;
    }
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || errno != 0 || v < 0) return false;
    out = v;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    long from = 0, to = 0;
    if (argc != 4 || !parseOffset(argv[2], from) || from < 0 || !parseOffset(argv[3], to)) {
        std::fprintf(stderr, "usage: audio_probe FILE FROM TO|end\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "audio_probe: cannot read %s\n", argv[1]);
        return 2;
    }
    in.seekg(0, std::ios::end);
    const long size = static_cast<long>(in.tellg());
    if (to < 0 || to > size) to = size;
    from -= from % kFrameBytes;
    to -= to % kFrameBytes;
    long samples = 0, nonzero = 0, full = 0, first = -1;
    int peak = 0;
    if (from < to) {
        std::vector<unsigned char> bytes(static_cast<size_t>(to - from));
        in.seekg(from);
        in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        const long got = static_cast<long>(in.gcount()) / 2 * 2;
        for (long i = 0; i < got; i += 2) {
            const auto s =
                static_cast<int16_t>(static_cast<uint16_t>(bytes[i] | (bytes[i + 1] << 8)));
            const int magnitude = std::abs(static_cast<int>(s));
            ++samples;
            if (magnitude == 0) continue;
            ++nonzero;
            if (first < 0) first = from + i - i % kFrameBytes;
            peak = std::max(peak, magnitude);
            if (magnitude >= kNearFullScale) ++full;
        }
    }
    std::printf("%ld %ld %d %ld %ld\n", samples, nonzero, peak, first, full);
    return 0;
}
