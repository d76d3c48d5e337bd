#include "canvas/font_lookup.h"

#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <map>

namespace canvas {
namespace {

// Starts fontconfig once and hands its configuration back at exit, so that leak
// checkers see no memory still held by it.
bool fontconfigReady() {
    static const bool ready = [] {
        if (!FcInit()) return false;
        std::atexit(FcFini);
        return true;
    }();
    return ready;
}

std::string matchFontFile(const std::string& pattern) {
    if (!fontconfigReady()) return {};
    FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
    if (!wanted) return {};
    FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, wanted, &result);
    FcPatternDestroy(wanted);
    if (!match) return {};
    std::string file;
    FcChar8* path = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path) {
        file = reinterpret_cast<const char*>(path);
    }
    FcPatternDestroy(match);
    return file;
}

}  // namespace

std::string fontPattern(const Font& font) {
    return font.weight == Weight::Bold ? font.family + ":bold" : font.family;
}

std::string findFontFile(const std::string& pattern) {
    static std::map<std::string, std::string> cache;  // pattern -> file; one thread only
    const auto it = cache.find(pattern);
    if (it != cache.end()) return it->second;
    return cache.emplace(pattern, matchFontFile(pattern)).first->second;
}

}  // namespace canvas
