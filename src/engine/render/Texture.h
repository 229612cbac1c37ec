#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/render/Bitmap.h"

namespace engine {

/// A picture to draw with, or for a camera to draw into. It lives in a `std::shared_ptr`; its copy on the graphics card
/// is made when it is first drawn and goes when it does. Texture coordinates count from the bottom left.
class Texture {
public:
    static constexpr std::string_view extension = ".png";
    static Asset<Texture> Load(const AssetFile& file);

    explicit Texture(Bitmap bitmap);

    /// Smooths it where it is drawn smaller than it is. An atlas that is drawn at its own size does better without.
    bool mipmapped = true;

    Int2 Size() const { return bitmap.size; }
    /// What was put in from memory. What a camera has drawn stays on the graphics card.
    const Bitmap& Pixels() const { return bitmap; }

    /// Overwrites the part whose bottom left is `corner`. Throws `std::out_of_range` unless the patch fits.
    void Write(Int2 corner, const Bitmap& patch);
    /// Overwrites all of it; the size may change.
    void Replace(Bitmap replacement);

    /// Counts the changes, from 1, so that only the rows changed since a known revision need sending again.
    int Revision() const { return revision; }
    int RowRevision(int y) const { return rowRevisions[y]; }

private:
    Bitmap bitmap;
    int revision = 0;
    std::vector<int> rowRevisions;
};

using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace engine
