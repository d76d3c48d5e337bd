#include "canvas/sdl_text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>

#include "canvas/font_lookup.h"

namespace canvas::sdl {
namespace {
constexpr unsigned kDotsPerInch = 96;  // the resolution that Font::size assumes
constexpr double kPointsPerInch = 72;
}  // namespace

TextPainter::TextPainter(SDL_Renderer* renderer) : renderer_(renderer), ready_(TTF_Init() == 0) {}

TextPainter::~TextPainter() {
    for (auto& entry : fonts_) {
        if (entry.second) TTF_CloseFont(entry.second);
    }
    if (ready_) TTF_Quit();
}

TTF_Font* TextPainter::font(const Font& wanted) {
    if (!ready_) return nullptr;
    const std::string file = findFontFile(fontPattern(wanted));
    if (file.empty()) return nullptr;
    const int points = static_cast<int>(std::lround(wanted.size));
    const auto key = std::make_pair(file, points);
    const auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    // A failed open is remembered as nullptr so it is not retried every frame.
    TTF_Font* opened = TTF_OpenFontDPI(file.c_str(), points, kDotsPerInch, kDotsPerInch);
    fonts_.emplace(key, opened);
    return opened;
}

std::optional<TextSize> TextPainter::measure(const std::string& text, const Font& wanted) {
    TTF_Font* f = font(wanted);
    int w = 0, h = 0;
    if (!f || TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) return std::nullopt;
    return TextSize{static_cast<double>(w), wanted.size * kDotsPerInch / kPointsPerInch};
}

void TextPainter::draw(const Text& text) {
    if (text.text.empty()) return;
    TTF_Font* f = font(text.style.font);
    if (!f) return;
    const Colour c = text.style.colour;
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended(f, text.text.c_str(), SDL_Color{c.r, c.g, c.b, c.a});
    if (!surface) return;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    if (texture) {
        double left = text.x - surface->w / 2.0;
        if (text.style.anchor == Anchor::West) left = text.x;
        if (text.style.anchor == Anchor::East) left = text.x - surface->w;
        const SDL_Rect target{static_cast<int>(std::lround(left)),
                              static_cast<int>(std::lround(text.y - surface->h / 2.0)), surface->w,
                              surface->h};
        SDL_RenderCopy(renderer_, texture, nullptr, &target);
        SDL_DestroyTexture(texture);
    }
    SDL_FreeSurface(surface);
}

}  // namespace canvas::sdl
