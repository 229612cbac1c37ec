/*
 * Ties the authored looks and prices of the character to fields, and answers questions about
 * single parts. A part is found through a preset that contains it: `GetPresetId` turns a part into
 * a position in `presets`, and `HasPart` only judges that position.
 */
#include "core/settings/CharacterSettings.h"

#include "core/settings/RemoteConfig.h"
#include "core/settings/Rows.h"
#include "engine/scene/Class.h"

namespace orvex {

void CharacterPartSetting::Describe(engine::Class<CharacterPartSetting>& c) {
    c.Field("id", &CharacterPartSetting::id).Required().Field("cost", &CharacterPartSetting::cost).Required();
}

ENGINE_CLASS(CharacterSettings);

void CharacterSettings::Read(const engine::Value& value) {
    engine::ReadFields(value, *this);
    CheckTuningRanges(value);
}

void CharacterSettings::Describe(engine::Class<CharacterSettings>& c) {
    c.Field("colors", &CharacterSettings::colors)
        .Field("presets", &CharacterSettings::presets)
        .Field("skinBodyCost", &CharacterSettings::skinBodyCost)
        .Field("skinLegsCost", &CharacterSettings::skinLegsCost)
        .Field("skinHeadCost", &CharacterSettings::skinHeadCost)
        .Field("presetSettings", &CharacterSettings::presetSettings);
}

int CharacterSettings::GetPresetId(BodyPart type, int partId) const {
    switch (type) {
        case BodyPart::Preset: return partId;
        case BodyPart::Head: return IndexOfRow(presets, &CharacterState::headId, partId);
        case BodyPart::UpperBody: return IndexOfRow(presets, &CharacterState::upperBodyId, partId);
        case BodyPart::LowerBody: return IndexOfRow(presets, &CharacterState::lowerBodyId, partId);
    }
    // Reached only by a type that has no case above; `HasPart` then reads -1 as a part that
    // doesn't exist.
    return -1;
}

// `presetSettings` is in display order, so a row's position says nothing about its preset and the
// lookup goes by id.
const CharacterPartSetting* CharacterSettings::GetPartSettings(int partId) const {
    return FindRow(presetSettings, &CharacterPartSetting::id, partId);
}

bool CharacterSettings::HasPart(CharacterPart part) const {
    const int presetId = GetPresetId(part.type, part.id);
    // A preset id comes back from `GetPresetId` unchecked, so the upper bound matters: with 4
    // presets, id 4 is refused here.
    return presetId >= 0 && presetId < std::ssize(presets);
}

}  // namespace orvex
