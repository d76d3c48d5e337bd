#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "canvas/colour.h"

namespace canvas {

class Window;

// A picture of a whole window as RGBA pixels, made without any display.
class Surface {
public:
    Surface(int width, int height, std::vector<std::uint8_t> rgba);

    int width() const { return width_; }
    int height() const { return height_; }
    Colour pixel(int x, int y) const;  // window px; throws std::out_of_range outside
    const std::vector<std::uint8_t>& rgba() const { return rgba_; }
    // Writes a PNG file; throws std::runtime_error when it cannot.
    void savePng(const std::string& path) const;
    // The bytes of the PNG file savePng writes, for a caller that writes them itself and must
    // know that every byte reached the disk (SDL2_image does not report a short write).
    std::vector<std::uint8_t> encodePng() const;

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> rgba_;
};

// Draws the window's canvases as a window backend would, with a software
// renderer on an off-screen surface. Needs no video driver.
Surface renderToSurface(const Window& window);

}  // namespace canvas
