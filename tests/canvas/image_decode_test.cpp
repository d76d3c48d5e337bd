// Decoding PNG and GIF bytes from memory, transparency included.
#include "canvas/image_decode.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;
using canvas::Colour;

// Saves a surface as PNG through SDL2_image and returns the file's bytes.
Bytes pngBytes(SDL_Surface* surface) {
    const auto path = std::filesystem::temp_directory_path() /
                      ("canvas_decode_test_" + std::to_string(::getpid()) + ".png");
    EXPECT_EQ(IMG_SavePNG(surface, path.string().c_str()), 0) << IMG_GetError();
    std::ifstream in(path, std::ios::binary);
    Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(path);
    return bytes;
}

TEST(DecodeImage, PngKeepsEveryRgbaPixel) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    const std::uint8_t pixels[] = {255, 0,   0,   255, 0,  255, 0,  128, 0,   0,   255, 0,
                                   0,   167, 222, 255, 10, 20,  30, 40,  255, 255, 255, 255};
    for (int y = 0; y < 2; ++y) {
        std::memcpy(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch,
                    pixels + y * 12, 12);
    }
    const Bytes png = pngBytes(surface);
    SDL_FreeSurface(surface);
    const auto image = canvas::decodeImage(png.data(), png.size());
    ASSERT_EQ(image.width(), 3);
    ASSERT_EQ(image.height(), 2);
    EXPECT_EQ(image.rgba(), std::vector<std::uint8_t>(std::begin(pixels), std::end(pixels)));
    EXPECT_NE(image.id(), 0u);
}

TEST(DecodeImage, PalettePngTransparentEntryBecomesAlphaZero) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 8, SDL_PIXELFORMAT_INDEX8);
    ASSERT_NE(surface, nullptr);
    // Entry 1 is transparent: the saved file marks it so, and the loader turns it
    // into a colour key.
    const SDL_Color colours[] = {{255, 255, 0, 255}, {0, 0, 0, 0}};
    SDL_SetPaletteColors(surface->format->palette, colours, 0, 2);
    static_cast<std::uint8_t*>(surface->pixels)[0] = 0;
    static_cast<std::uint8_t*>(surface->pixels)[1] = 1;
    const Bytes png = pngBytes(surface);
    SDL_FreeSurface(surface);
    const auto image = canvas::decodeImage(png.data(), png.size());
    EXPECT_EQ(image.pixel(0, 0), (Colour{255, 255, 0, 255}));
    EXPECT_EQ(image.pixel(1, 0).a, 0);
}

// Packs LZW codes least significant bit first, as GIF image data wants them.
class BitWriter {
public:
    void put(unsigned code, int bits) {
        for (int i = 0; i < bits; ++i, ++count_) {
            if (count_ % 8 == 0) bytes_.push_back(0);
            if (code & (1u << i)) bytes_.back() |= static_cast<unsigned char>(1u << (count_ % 8));
        }
    }
    const Bytes& bytes() const { return bytes_; }

private:
    Bytes bytes_;
    int count_ = 0;
};

// A 2 x 2 GIF with a red and a blue palette entry, blue marked transparent:
// red, blue on the first row; blue, red on the second.
Bytes twoByTwoGif() {
    Bytes gif = {'G',  'I',  'F', '8',  '9', 'a', 2, 0, 2, 0,
                 0x80, 0,    0,                          // global palette of 2 entries
                 255,  0,    0,   0,    0,   255,        // red, blue
                 0x21, 0xF9, 4,   0x01, 0,   0,   1, 0,  // graphic control: index 1 transparent
                 0x2C, 0,    0,   0,    0,   2,   0, 2, 0, 0,  // image descriptor
                 2};                                           // LZW minimum code size
    // Literal codes only: clear (4), then the pixels; the decoder's table reaches 8
    // entries after the third pixel, so the codes after it take 4 bits.
    BitWriter lzw;
    lzw.put(4, 3);
    lzw.put(0, 3);
    lzw.put(1, 3);
    lzw.put(1, 3);
    lzw.put(0, 4);
    lzw.put(5, 4);  // end of information
    gif.push_back(static_cast<unsigned char>(lzw.bytes().size()));
    gif.insert(gif.end(), lzw.bytes().begin(), lzw.bytes().end());
    gif.push_back(0);     // end of image data
    gif.push_back(0x3B);  // trailer
    return gif;
}

TEST(DecodeImage, GifTransparentIndexBecomesAlphaZero) {
    const Bytes gif = twoByTwoGif();
    const auto image = canvas::decodeImage(gif.data(), gif.size());
    ASSERT_EQ(image.width(), 2);
    ASSERT_EQ(image.height(), 2);
    EXPECT_EQ(image.pixel(0, 0), Colour::red());
    EXPECT_EQ(image.pixel(1, 0).a, 0);
    EXPECT_EQ(image.pixel(0, 1).a, 0);
    EXPECT_EQ(image.pixel(1, 1), Colour::red());
}

TEST(DecodeImage, BytesThatAreNoPictureAreRefused) {
    const Bytes junk = {'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e'};
    EXPECT_THROW(canvas::decodeImage(junk.data(), junk.size()), std::runtime_error);
    EXPECT_THROW(canvas::decodeImage(junk.data(), 0), std::runtime_error);
    Bytes truncated = twoByTwoGif();
    truncated.resize(12);
    EXPECT_THROW(canvas::decodeImage(truncated.data(), truncated.size()), std::runtime_error);
}

}  // namespace
