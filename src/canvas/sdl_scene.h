#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "canvas/items.h"
#include "canvas/sdl_text.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace canvas {
class Canvas;
class Window;
}  // namespace canvas

namespace canvas::sdl {

// Draws a window's shown canvases, each in its own viewport, onto an SDL renderer:
// background first, then the items in creation order. Keeps one texture per image.
class SceneRenderer {
public:
    explicit SceneRenderer(SDL_Renderer* renderer);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Draws the whole window; the caller presents.
    void draw(const Window& window);

private:
    void drawCanvas(const Canvas& canvas, int x, int y);
    void drawPicture(const Picture& picture);
    void drawOval(const Oval& oval);
    void drawRectangle(const Rectangle& rectangle);
    void drawLine(const Line& line);
    void drawSegment(double x0, double y0, double x1, double y1, const LineStyle& style);
    void drawPolyline(const Polyline& polyline);
    SDL_Texture* textureFor(const Image& image);
    void dropUnusedTextures();

    struct CachedTexture {
        std::weak_ptr<const void> image;  // expires with the last copy of the image
        SDL_Texture* texture;
    };

    SDL_Renderer* renderer_;
    std::unordered_map<std::uint64_t, CachedTexture> textures_;  // by Image::id()
    TextPainter text_;
};

}  // namespace canvas::sdl
