#pragma once

#include <map>
#include <string>

#include "core/MonoSingleton.h"
#include "core/save/SaveRecords.h"
#include "engine/assets/Asset.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine {
class Camera;
}

namespace orvex {

struct CharacterSettings;

/// A small studio out of every other camera's sight, where the robot's own part templates sit for their portraits:
/// a whole preset, or one head, upper body or pair of legs, each in its preset's colours.
class PartThumbnails : public MonoSingleton<PartThumbnails> {
public:
    static void Describe(engine::Class<PartThumbnails>& c);

    /// Whether there is a window to draw with.
    static bool CanDraw();
    /// Drawn once and kept; null when the part doesn't exist or there is nothing to draw with.
    engine::TexturePtr Draw(CharacterPart part);
    /// The same, from the studio of the running game; null when there is none, as in a test without the interface.
    static engine::TexturePtr PictureOf(CharacterPart part);

private:
    /// Where the camera looks, and how much it takes in, in metres.
    struct Framing {
        float middle;
        float halfHeight;
    };
    static Framing FramingOf(BodyPart type);

    engine::Ref<engine::Camera> camera;
    /// What sits for the picture goes here, and leaves again at once.
    engine::Ref<engine::Object> seat;
    engine::Asset<CharacterSettings> characterSettings;
    /// The lights that shine on the sitter, and no other.
    engine::LightLayers lightLayers;
    std::string layerName = "Thumbnail";
    int size = 256;

    std::map<std::pair<BodyPart, int>, engine::TexturePtr> drawn;
};

}  // namespace orvex
