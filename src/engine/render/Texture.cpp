/*
 * Keeps a picture's pixels with a revision for each row, both changed together by Write and
 * Replace.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <stdexcept>

#include "engine/assets/Assets.h"
#include "engine/render/Png.h"

namespace engine {

Asset<Texture> Texture::Load(const AssetFile& file) {
    try {
        return std::make_shared<Texture>(LoadPng(file.path));
    } catch (const std::runtime_error& failure) {
        throw ContentError(failure.what());
    }
}

Texture::Texture(Bitmap bitmap) {
    Replace(std::move(bitmap));
}

void Texture::Write(Int2 corner, const Bitmap& patch) {
    const Int2 end = corner + patch.size;
    if (corner.x < 0 || corner.y < 0 || end.x > bitmap.size.x || end.y > bitmap.size.y) {
        throw std::out_of_range("the patch does not fit the texture");
    }
    // Nothing changes, so the revision stays; the loop below would also index an empty vector if
    // the patch had height but no width.
    if (patch.pixels.empty()) return;

    ++revision;
    for (int y = 0; y < patch.size.y; ++y) {
        std::copy_n(&patch.pixels[std::size_t(y) * patch.size.x], patch.size.x, &bitmap.At(corner.x, corner.y + y));
        // In a new texture all rows are at 1; a patch two rows high at y = 3 puts rows 3 and 4 at
        // 2.
        rowRevisions[corner.y + y] = revision;
    }
}

void Texture::Replace(Bitmap replacement) {
    bitmap = std::move(replacement);
    // The row count follows the new height, and all rows count as changed.
    rowRevisions.assign(bitmap.size.y, ++revision);
}

}  // namespace engine
