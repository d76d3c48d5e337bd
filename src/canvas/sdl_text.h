#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "canvas/hit_test.h"
#include "canvas/items.h"

struct SDL_Renderer;
typedef struct _TTF_Font TTF_Font;

namespace canvas::sdl {

// Draws text items with fonts found through fontconfig, keeping one open font
// per (file, size). A text whose font cannot be opened is not drawn.
class TextPainter {
public:
    explicit TextPainter(SDL_Renderer* renderer);
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    void draw(const Text& text);
    // The width the text is drawn with, and its font's size in px (an em, the height its letters
    // take without the line's leading); nullopt when its font cannot be opened.
    std::optional<TextSize> measure(const std::string& text, const Font& font);

private:
    TTF_Font* font(const Font& font);

    SDL_Renderer* renderer_;
    bool ready_;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;  // (file, size in points)
};

// The box, in canvas px, of the pixels that `text` colours when drawn with its font. Empty when
// it draws nothing (no text, or its font cannot be opened). For the checks that a text stays
// inside its place.
std::optional<Box> inkBox(const Text& text);

}  // namespace canvas::sdl
