#include "canvas/sdl_text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "canvas/font_lookup.h"

namespace canvas::sdl {
namespace {
constexpr unsigned kDotsPerInch = 96;  // the resolution that Font::size assumes
constexpr double kPointsPerInch = 72;

// Where a text of w x h px stands, by its anchor, in whole px as it is drawn.
SDL_Rect placed(const Text& text, int w, int h) {
    double left = text.x - w / 2.0;
    if (text.style.anchor == Anchor::West) left = text.x;
    if (text.style.anchor == Anchor::East) left = text.x - w;
    return {static_cast<int>(std::lround(left)), static_cast<int>(std::lround(text.y - h / 2.0)), w,
            h};
}

TTF_Font* openFont(const Font& wanted) {
    const std::string file = findFontFile(fontPattern(wanted));
    if (file.empty()) return nullptr;
    const int points = static_cast<int>(std::lround(wanted.size));
    return TTF_OpenFontDPI(file.c_str(), points, kDotsPerInch, kDotsPerInch);
}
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
    TTF_Font* opened = openFont(wanted);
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
        const SDL_Rect target = placed(text, surface->w, surface->h);
        SDL_RenderCopy(renderer_, texture, nullptr, &target);
        SDL_DestroyTexture(texture);
    }
    SDL_FreeSurface(surface);
}

std::optional<Box> inkBox(const Text& text) {
    if (text.text.empty()) return std::nullopt;
    if (TTF_Init() != 0) return std::nullopt;  // counted: each call is matched by TTF_Quit
    std::optional<Box> box;
    TTF_Font* f = openFont(text.style.font);
    SDL_Surface* drawn =
        f ? TTF_RenderUTF8_Blended(f, text.text.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr;
    // The blended surface is 32-bit ARGB: the pixels it touches are those with alpha.
    if (drawn && SDL_LockSurface(drawn) == 0) {
        const SDL_Rect r = placed(text, drawn->w, drawn->h);
        int x0 = drawn->w, y0 = drawn->h, x1 = -1, y1 = -1;
        for (int y = 0; y < drawn->h; ++y) {
            const auto* rij = reinterpret_cast<const Uint32*>(
                static_cast<const Uint8*>(drawn->pixels) + y * drawn->pitch);
            for (int x = 0; x < drawn->w; ++x) {
                if ((rij[x] & drawn->format->Amask) == 0) continue;
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
        }
        SDL_UnlockSurface(drawn);
        if (x1 >= 0) {
            box = Box{static_cast<double>(r.x + x0), static_cast<double>(r.y + y0),
                      static_cast<double>(r.x + x1 + 1), static_cast<double>(r.y + y1 + 1)};
        }
    }
    if (drawn) SDL_FreeSurface(drawn);
    if (f) TTF_CloseFont(f);
    TTF_Quit();
    return box;
}

}  // namespace canvas::sdl
