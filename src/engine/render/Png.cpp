/*
 * Reads and writes PNG pictures through SDL_image, by way of surfaces that free themselves. Both
 * ways of reading end in `ToBitmap`, which brings any pixel format to RGBA. Loading and saving
 * files throw when they fail, while decoding from memory returns nothing.
 */
#include "engine/render/Png.h"

#include <cstring>
#include <memory>
#include <stdexcept>

#include <SDL_image.h>
#include <fmt/core.h>

namespace engine {
namespace {

using Image = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// A file's rows count from the top, a bitmap's from the bottom.
std::byte* Row(const Image& image, int y) {
    // In a picture 4 rows high, row 0 of the bitmap is row 3 of the surface. The pitch is in bytes
    // and may include padding, so rows are copied one by one.
    return static_cast<std::byte*>(image->pixels) + std::ptrdiff_t(image->h - 1 - y) * image->pitch;
}

std::optional<Bitmap> ToBitmap(const Image& stored) {
    // A picture that could not be read arrives as null and passes through as null.
    const Image image(stored ? SDL_ConvertSurfaceFormat(stored.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                      SDL_FreeSurface);
    if (!image) return std::nullopt;

    Bitmap bitmap({image->w, image->h});
    for (int y = 0; y < image->h; ++y) std::memcpy(&bitmap.At(0, y), Row(image, y), image->w * sizeof(Pixel));
    return bitmap;
}

}  // namespace

Bitmap LoadPng(const std::filesystem::path& file) {
    std::optional<Bitmap> bitmap = ToBitmap(Image(IMG_Load(file.c_str()), SDL_FreeSurface));
    if (!bitmap) throw std::runtime_error(fmt::format("cannot read the picture {}: {}", file.string(), SDL_GetError()));
    return std::move(*bitmap);
}

std::optional<Bitmap> DecodePng(std::string_view bytes, int mostPixels) {
    // The size is checked in the header, before the decoder sets memory aside for it.
    constexpr std::string_view beforeSize("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR", 16);
    std::uint32_t size[2];
    // The signature is given its length of 16 because it contains zero bytes, which would
    // otherwise end it early. With the two sizes, 24 bytes must be there before they are read.
    if (!bytes.starts_with(beforeSize) || bytes.size() < beforeSize.size() + sizeof size) return std::nullopt;
    std::memcpy(size, bytes.data() + beforeSize.size(), sizeof size);
    // PNG stores numbers with the highest byte first. The product needs 64 bits: 65536 by 65536
    // would wrap to 0 in 32.
    if (std::uint64_t(SDL_SwapBE32(size[0])) * SDL_SwapBE32(size[1]) > std::uint64_t(mostPixels)) return std::nullopt;
    // `true` lets SDL_image close the stream, also on failure.
    return ToBitmap(
        Image(IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), true, "PNG"), SDL_FreeSurface));
}

void SavePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    const Image image(SDL_CreateRGBSurfaceWithFormat(0, bitmap.size.x, bitmap.size.y, 32, SDL_PIXELFORMAT_RGBA32),
                      SDL_FreeSurface);
    // Without a surface the loop is skipped, and the check below throws.
    for (int y = 0; image && y < image->h; ++y) {
        std::memcpy(Row(image, y), bitmap.pixels.data() + std::size_t(y) * image->w, image->w * sizeof(Pixel));
    }
    if (!image || IMG_SavePNG(image.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("cannot write the picture {}: {}", file.string(), SDL_GetError()));
    }
}

}  // namespace engine
