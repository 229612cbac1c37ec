/*
 * Draws portraits of robot parts by posing them before a camera, and caches each texture by part
 * type and id. PictureOf goes through the singleton to Draw, which spawns the parts under a
 * temporary sitter, colours them, puts them on the studio's layers, frames the camera and
 * captures. The sitter is removed before Draw returns the picture.
 */
#include "progression/robot/PartThumbnails.h"

#include "core/OrvexUtils.h"
#include "core/settings/CharacterSettings.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/gl/Window.h"
#include "engine/scene/Class.h"
#include "progression/robot/CustomizableCharacter.h"
#include "progression/robot/PartInstance.h"

namespace orvex {

using namespace engine;

namespace {

/// Where each part sits on the rig, so that a preset stands as the robot does.
struct Seat {
    BodyPart type;
    int CharacterState::*meshId;
    float height;
};
constexpr float hips = 0.36f;
// Heights add up from the ground: 0.36 for the hips, so the head sits at 0.36 + 0.8 = 1.16.
constexpr float neck = hips + 0.8f;
constexpr Seat seats[] = {
    {BodyPart::LowerBody, &CharacterState::lowerBodyId, 0},
    {BodyPart::UpperBody, &CharacterState::upperBodyId, hips},
    {BodyPart::Head, &CharacterState::headId, neck},
};

}  // namespace

ENGINE_CLASS(PartThumbnails);
void PartThumbnails::Describe(Class<PartThumbnails>& c) {
    c.Field("camera", &PartThumbnails::camera).Required();
    c.Field("seat", &PartThumbnails::seat).Required();
    c.Field("characterSettings", &PartThumbnails::characterSettings).Required();
    c.Field("lightLayers", &PartThumbnails::lightLayers);
    c.Field("layerName", &PartThumbnails::layerName).Field("size", &PartThumbnails::size);
}

// The view spans middle ± halfHeight. A preset is seen from 1.25 - 1.38 = -0.13 up to 2.63.
PartThumbnails::Framing PartThumbnails::FramingOf(BodyPart type) {
    switch (type) {
        case BodyPart::Preset: return {1.25f, 1.38f};
        case BodyPart::Head: return {0.5f, 0.7f};
        case BodyPart::UpperBody: return {0.4f, 0.74f};
        case BodyPart::LowerBody: return {0.22f, 0.45f};
    }
    return {0, 1};
}

bool PartThumbnails::CanDraw() {
    return Window::IsOpen();
}

TexturePtr PartThumbnails::PictureOf(CharacterPart part) {
    const Ref<PartThumbnails> studio = Instance();
    return studio ? studio->Draw(part) : nullptr;
}

TexturePtr PartThumbnails::Draw(CharacterPart part) {
    if (const auto found = drawn.find({part.type, part.id}); found != drawn.end()) return found->second;
    const int preset = characterSettings->GetPresetId(part.type, part.id);
    // This null is not cached, so a later call tries again, for instance once a window is open.
    if (preset < 0 || !CanDraw()) return nullptr;
    const CharacterState& look = characterSettings->presets.at(preset);

    Object& sitter = Object::Create("Sitter", &*seat);
    for (const Seat& place : seats) {
        if (part.type != BodyPart::Preset && part.type != place.type) continue;
        const std::string address = CustomizableCharacter::PartAddress(place.type, look.*place.meshId);
        const Asset<Template> mesh = The<Assets>().Load<Template>(address);
        Object& instance = PartInstance::Spawn(*mesh, sitter);
        // A single part stays at the sitter's origin, where FramingOf expects it; the seat heights
        // matter just when all three stand together.
        instance.SetLocalPosition({0, part.type == BodyPart::Preset ? place.height : 0, 0});
        PartInstance::SetColor(instance, primaryColorTag, characterSettings->colors.at(look.primaryColorId));
        PartInstance::SetColor(instance, secondaryColorTag, characterSettings->colors.at(look.secondaryColorId));
    }
    // Layers are set once all the parts are in place, and before the capture that depends on them.
    OrvexUtils::SetObjectToLayer(sitter, layerName);
    OrvexUtils::SetObjectToLightLayer(sitter, lightLayers);

    const Framing framing = FramingOf(part.type);
    Object& lens = camera->GetObject();
    // Only the height changes; the camera keeps its own x and z.
    lens.SetLocalPosition({lens.LocalPosition().x, framing.middle, lens.LocalPosition().z});
    camera->orthographicSize = framing.halfHeight;
    TexturePtr picture = std::make_shared<Texture>(The<Graphics>().Capture(*camera, {size, size}));

    // It is gone before the next portrait, although destruction waits for the end of the frame.
    sitter.SetActive(false);
    sitter.Destroy();
    drawn[{part.type, part.id}] = picture;
    return picture;
}

}  // namespace orvex
