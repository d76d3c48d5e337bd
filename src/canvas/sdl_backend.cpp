#include "canvas/sdl_backend.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "canvas/sdl_input.h"
#include "canvas/sdl_scene.h"
#include "canvas/window.h"

namespace canvas {

struct SdlBackend::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<sdl::SceneRenderer> scene;
    sdl::InputTranslator translator;
    std::string shownTitle;
    double shownZoom = 1;
    // A zoomed window's scene, drawn at the window's own size and scaled onto it as one
    // picture: scaled primitive by primitive, thin lines would break into dots.
    SDL_Texture* frame = nullptr;
    std::vector<InputEvent> translated;

    void drawScene(const Window& target) {
        if (target.zoom() == 1) {
            scene->draw(target);
            return;
        }
        if (!frame) {
            frame = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                      target.width(), target.height());
        }
        if (!frame || SDL_SetRenderTarget(renderer, frame) != 0) {
            scene->draw(target);  // scaled as it is drawn, rather than not at all
            return;
        }
        scene->draw(target);
        SDL_SetRenderTarget(renderer, nullptr);
        // Smooth between pixels at 1.5 times; whole pixels at 2 stay sharp.
        const bool whole = target.zoom() == std::floor(target.zoom());
        SDL_SetTextureScaleMode(frame, whole ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, frame, nullptr, nullptr);
    }

    // Sizes the window for the zoom; the renderer's logical size scales the scene to it.
    void showZoom(const Window& target) {
        const int w = static_cast<int>(std::lround(target.width() * target.zoom()));
        const int h = static_cast<int>(std::lround(target.height() * target.zoom()));
        int nowW = 0;
        int nowH = 0;
        SDL_GetWindowSize(window, &nowW, &nowH);
        // The bounds in the order that never puts the minimum above the maximum.
        if (w >= nowW) {
            SDL_SetWindowMaximumSize(window, w, h);
            SDL_SetWindowMinimumSize(window, w, h);
        } else {
            SDL_SetWindowMinimumSize(window, w, h);
            SDL_SetWindowMaximumSize(window, w, h);
        }
        SDL_SetWindowSize(window, w, h);
        // A window that grew past the edge of the usable area is moved back onto it.
        SDL_Rect area;
        const int display = SDL_GetWindowDisplayIndex(window);
        if (display >= 0 && SDL_GetDisplayUsableBounds(display, &area) == 0) {
            int x = 0;
            int y = 0;
            SDL_GetWindowPosition(window, &x, &y);
            const int fitX = std::max(area.x, std::min(x, area.x + area.w - w));
            const int fitY = std::max(area.y, std::min(y, area.y + area.h - h));
            if (fitX != x || fitY != y) SDL_SetWindowPosition(window, fitX, fitY);
        }
        shownZoom = target.zoom();
    }

    void post(const SDL_Event& event, Window& target) {
        translated.clear();
        translator.translate(event, translated);
        for (const InputEvent& e : translated) target.post(e);
    }
};

namespace {
[[noreturn]] void fail(const char* what) {
    throw std::runtime_error(std::string(what) + ": " + SDL_GetError());
}
}  // namespace

SdlBackend::SdlBackend(Window& window) : impl_(std::make_unique<Impl>()), window_(window) {
    // The software renderer starts fastest without an accelerated framebuffer;
    // an environment setting still wins.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("cannot start SDL video");
    impl_->window =
        SDL_CreateWindow(window.title().c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         window.width(), window.height(), SDL_WINDOW_SHOWN);
    if (!impl_->window) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        fail("cannot open the window");
    }
    SDL_SetWindowMinimumSize(impl_->window, window.width(), window.height());
    SDL_SetWindowMaximumSize(impl_->window, window.width(), window.height());
    impl_->renderer = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_SOFTWARE);
    if (!impl_->renderer) {
        SDL_DestroyWindow(impl_->window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        fail("cannot make a renderer");
    }
    SDL_RenderSetLogicalSize(impl_->renderer, window.width(), window.height());
    impl_->scene = std::make_unique<sdl::SceneRenderer>(impl_->renderer);
    impl_->shownTitle = window.title();
    window.setBackend(this);
}

SdlBackend::~SdlBackend() {
    if (window_.backend() == this) window_.setBackend(nullptr);
    impl_->scene.reset();
    if (impl_->frame) SDL_DestroyTexture(impl_->frame);
    SDL_DestroyRenderer(impl_->renderer);
    SDL_DestroyWindow(impl_->window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlBackend::draw(const Window& window) {
    if (window.title() != impl_->shownTitle) {
        impl_->shownTitle = window.title();
        SDL_SetWindowTitle(impl_->window, impl_->shownTitle.c_str());
    }
    if (window.zoom() != impl_->shownZoom) impl_->showZoom(window);
    impl_->drawScene(window);
    SDL_RenderPresent(impl_->renderer);
}

void SdlBackend::poll(Window& window) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) impl_->post(event, window);
}

void SdlBackend::wait(Window& window, Millis timeout) {
    SDL_Event event;
    const int ms = timeout < 0 ? -1 : static_cast<int>(std::min<Millis>(timeout, INT_MAX));
    if (SDL_WaitEventTimeout(&event, ms)) impl_->post(event, window);
    poll(window);
}

std::optional<Backend::Area> SdlBackend::usableArea() const {
    const int display = SDL_GetWindowDisplayIndex(impl_->window);
    SDL_Rect area;
    if (display < 0 || SDL_GetDisplayUsableBounds(display, &area) != 0) return std::nullopt;
    return Area{area.w, area.h};
}

}  // namespace canvas
