#include "canvas/sdl_scene.h"

#include <SDL.h>
#include <SDL2_gfxPrimitives.h>

#include <algorithm>
#include <cmath>

#include "canvas/window.h"

namespace canvas::sdl {
namespace {

template <class... Fs>
struct Overloaded : Fs... {
    using Fs::operator()...;
};

Sint16 px(double v) { return static_cast<Sint16>(std::lround(v)); }

// Whole pixels of an outline, at least one.
int strokePixels(double width) { return std::max(1, static_cast<int>(std::lround(width))); }

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer) : renderer_(renderer), text_(renderer) {}

SceneRenderer::~SceneRenderer() {
    for (auto& entry : textures_) SDL_DestroyTexture(entry.second.texture);
}

void SceneRenderer::draw(const Window& window) {
    dropUnusedTextures();
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    for (const auto& placement : window.canvases()) {
        if (placement.shown) drawCanvas(*placement.canvas, placement.x, placement.y);
    }
    SDL_RenderSetViewport(renderer_, nullptr);
}

void SceneRenderer::drawCanvas(const Canvas& canvas, int x, int y) {
    // The viewport shifts the origin to the canvas and clips to its area.
    const SDL_Rect area{x, y, canvas.width(), canvas.height()};
    SDL_RenderSetViewport(renderer_, &area);
    const Colour bg = canvas.background();
    if (bg.a != 0) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
        SDL_RenderFillRect(renderer_, nullptr);
    }
    for (const Item& item : canvas.items()) {
        std::visit(Overloaded{
                       [&](const Picture& p) { drawPicture(p); },
                       [&](const Oval& o) { drawOval(o); },
                       [&](const Rectangle& r) { drawRectangle(r); },
                       [&](const Line& l) { drawLine(l); },
                       [&](const Text& t) { text_.draw(t); },
                       [&](const Polyline& l) { drawPolyline(l); },
                   },
                   item.shape);
    }
}

void SceneRenderer::drawPicture(const Picture& picture) {
    if (picture.image.empty()) return;
    SDL_Texture* texture = textureFor(picture.image);
    if (!texture) return;
    const PixelRect r = pictureRect(picture);
    if (r.width <= 0 || r.height <= 0) return;
    // The texture is shared by every item showing the image: set its mode for this copy.
    const double opacity = std::clamp(picture.style.opacity, 0.0, 1.0);
    SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(std::lround(255 * opacity)));
    SDL_SetTextureScaleMode(texture,
                            picture.style.scale == 1 ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    const SDL_Rect target{r.left, r.top, r.width, r.height};
    SDL_RenderCopy(renderer_, texture, nullptr, &target);
}

void SceneRenderer::drawOval(const Oval& oval) {
    // Whole-pixel centre and radii that keep the oval inside its box, whose right
    // and bottom edges lie just outside it as for rectangles.
    const Box& b = oval.box;
    const auto cx = static_cast<Sint16>(std::floor((b.x0 + b.x1) / 2));
    const auto cy = static_cast<Sint16>(std::floor((b.y0 + b.y1) / 2));
    const int rx = static_cast<int>(std::abs(b.x1 - b.x0) / 2);
    const int ry = static_cast<int>(std::abs(b.y1 - b.y0) / 2);
    if (const auto& fill = oval.style.fill) {
        filledEllipseRGBA(renderer_, cx, cy, static_cast<Sint16>(rx), static_cast<Sint16>(ry),
                          fill->r, fill->g, fill->b, fill->a);
    }
    const auto& outline = oval.style.outline;
    if (!outline) return;
    // A thick outline is drawn as rings inside the box, the outer one smoothed.
    const int rings = strokePixels(oval.style.outlineWidth);
    for (int i = 0; i < rings && i <= std::min(rx, ry); ++i) {
        const auto rxi = static_cast<Sint16>(rx - i);
        const auto ryi = static_cast<Sint16>(ry - i);
        if (i == 0 && rx > 1 && ry > 1) {
            aaellipseRGBA(renderer_, cx, cy, rxi, ryi, outline->r, outline->g, outline->b,
                          outline->a);
        } else {
            ellipseRGBA(renderer_, cx, cy, rxi, ryi, outline->r, outline->g, outline->b,
                        outline->a);
        }
    }
}

void SceneRenderer::drawRectangle(const Rectangle& rectangle) {
    const Box& b = rectangle.box;
    // Inclusive pixel columns and rows: the box's right and bottom edges lie just outside.
    const int x0 = px(std::min(b.x0, b.x1));
    const int y0 = px(std::min(b.y0, b.y1));
    const int x1 = std::max(x0, px(std::max(b.x0, b.x1)) - 1);
    const int y1 = std::max(y0, px(std::max(b.y0, b.y1)) - 1);
    if (const auto& fill = rectangle.style.fill) {
        boxRGBA(renderer_, static_cast<Sint16>(x0), static_cast<Sint16>(y0),
                static_cast<Sint16>(x1), static_cast<Sint16>(y1), fill->r, fill->g, fill->b,
                fill->a);
    }
    const auto& outline = rectangle.style.outline;
    if (!outline) return;
    const int frames = strokePixels(rectangle.style.outlineWidth);
    // Each frame as four inclusive runs of pixels, so the outline lies exactly on the
    // fill's edge pixels (a drawn rectangle would stop one pixel short on the right and
    // at the bottom).
    for (int i = 0; i < frames && x0 + i <= x1 - i && y0 + i <= y1 - i; ++i) {
        const auto left = static_cast<Sint16>(x0 + i), right = static_cast<Sint16>(x1 - i);
        const auto top = static_cast<Sint16>(y0 + i), bottom = static_cast<Sint16>(y1 - i);
        hlineRGBA(renderer_, left, right, top, outline->r, outline->g, outline->b, outline->a);
        hlineRGBA(renderer_, left, right, bottom, outline->r, outline->g, outline->b, outline->a);
        vlineRGBA(renderer_, left, top, bottom, outline->r, outline->g, outline->b, outline->a);
        vlineRGBA(renderer_, right, top, bottom, outline->r, outline->g, outline->b, outline->a);
    }
}

void SceneRenderer::drawLine(const Line& line) {
    drawSegment(line.x0, line.y0, line.x1, line.y1, line.style);
}

void SceneRenderer::drawSegment(double x0, double y0, double x1, double y1,
                                const LineStyle& style) {
    const Colour c = style.colour;
    const int width = strokePixels(style.width);
    if (width <= 1) {
        aalineRGBA(renderer_, px(x0), px(y0), px(x1), px(y1), c.r, c.g, c.b, c.a);
    } else {
        thickLineRGBA(renderer_, px(x0), px(y0), px(x1), px(y1),
                      static_cast<Uint8>(std::min(width, 255)), c.r, c.g, c.b, c.a);
    }
}

void SceneRenderer::drawPolyline(const Polyline& polyline) {
    const auto& p = polyline.points;
    // Points closer than a pixel to the last one drawn add nothing but work: a slow ball
    // records hundreds of them.
    std::size_t from = 0;
    for (std::size_t i = 1; i < p.size(); ++i) {
        const bool last = i + 1 == p.size();
        if (!last && std::abs(p[i].x - p[from].x) < 1 && std::abs(p[i].y - p[from].y) < 1) continue;
        drawSegment(p[from].x, p[from].y, p[i].x, p[i].y, polyline.style);
        from = i;
    }
}

SDL_Texture* SceneRenderer::textureFor(const Image& image) {
    const auto it = textures_.find(image.id());
    if (it != textures_.end()) return it->second.texture;
    SDL_Texture* texture = SDL_CreateTexture(
        renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width(), image.height());
    if (!texture) return nullptr;
    SDL_UpdateTexture(texture, nullptr, withEdgeColours(image).data(), image.width() * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    textures_.emplace(image.id(), CachedTexture{image.lifetime(), texture});
    return texture;
}

void SceneRenderer::dropUnusedTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.image.expired()) {
            SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace canvas::sdl
