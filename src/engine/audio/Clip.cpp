/*
 * Opens a sound file just long enough to learn its length, and makes an asset that refers to it by
 * path.
 */
#include "engine/audio/Clip.h"

#include "engine/assets/Assets.h"

namespace engine {

Asset<Clip> Clip::Load(const AssetFile& file) {
    const float length = SoundFile(file.path).Length();
    if (length <= 0) throw ContentError(file.address + " is no baked sound");
    return std::make_shared<Clip>(file.path.stem(), file.path, length);
}

}  // namespace engine
