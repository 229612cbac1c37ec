#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/MonoSingleton.h"
#include "core/level/TouchControls.h"
#include "core/save/SaveRecords.h"
#include "core/services/Sound.h"
#include "engine/assets/Asset.h"
#include "engine/base/Event.h"
#include "progression/robot/PartInstance.h"
#include "ui/framework/UIMenuType.h"

namespace engine {
class Animator;
class ParticleEffect;
}  // namespace engine

namespace orvex {

struct CharacterSettings;
class CustomizablePart;
class ScreenSpaceRotator;

/// The player's robot in the hub, and the keeper of its look: three parts and two colours.
///
/// Parts load in the background, and what was chosen shows once all the loads under way have ended. A look lasts beyond
/// this run only through `Save`.
class CustomizableCharacter : public MonoSingleton<CustomizableCharacter> {
public:
    static void Describe(engine::Class<CustomizableCharacter>& c);

    /// Once, when it first has all three parts.
    static inline engine::Event<> OnCharacterLoaded;
    /// On every save, with whether the look differs from the one saved before.
    static inline engine::Event<bool> OnCharacterSaved;

    /// The address of a part's template.
    static std::string PartAddress(BodyPart bodyPart, int meshId);

    /// Starts to load the saved look.
    void Init();
    bool IsLoaded() const { return loaded; }

    /// A negative id only deselects the preset.
    void SetCharacterPreset(int id, bool saveOnLoaded);
    void DeselectPreset() { presetId = noPreset; }
    void SetCharacterState(const CharacterState& state);
    void SetCharacterStateBodyPart(BodyPart bodyPart, int meshId);
    /// Without `callUpdate` the colour shows only with the next change of parts.
    void SetCharacterStateColor(std::string_view tag, int colorId, bool callUpdate);
    /// Any parts that the player owns, in any colours.
    void Randomize();

    /// Whether the look differs from the saved one.
    bool IsStateChanged() const { return look != cachedLook; }
    void Revert();
    /// Writes the look to the save, and the robot shows it off.
    void Save();
    /// Frees the parts that belong to neither the current look nor the saved one.
    void ClearCache();

    CharacterState GetCharacterState() const { return look; }
    /// For `Preset`, the one that the look was taken from, or -1.
    int GetMeshId(BodyPart bodyPart) const;
    /// Null while it is loading, or when it could not be loaded.
    engine::Asset<engine::Template> GetCurrentMesh(BodyPart bodyPart) const;
    int GetColorId(std::string_view tag) const;
    engine::Color GetCurrentColor(std::string_view tag) const;

private:
    static constexpr int noPreset = -1;

    /// How one body part is found in a look, in the content and on the robot.
    struct Slot {
        BodyPart type;
        int CharacterState::*meshId;
        /// Within the folder of parts; {0} is the part's number, from 01.
        const char* assetPath;
        engine::Ref<CustomizablePart> CustomizableCharacter::*part;
    };
    static const Slot bodyPartList[3];
    static const Slot& SlotOf(BodyPart bodyPart);

    CharacterState SavedState() const;
    void OnPartLoaded(BodyPart bodyPart, int meshId, engine::Asset<engine::Template> mesh);
    void CheckLoaded();
    void UpdateCharacterState(bool saveState);
    void CacheState() { cachedLook = look; }
    void OnMenuChange(UIMenuType menu, UIMenuType oldMenu);
    void OnTouch(TouchControls::TouchType type, const TouchControls::TouchData& data);

    engine::Asset<CharacterSettings> characterSettings;
    engine::Ref<engine::Animator> characterAnimator;
    engine::Ref<CustomizablePart> customizableHead;
    engine::Ref<CustomizablePart> customizableUpperBody;
    engine::Ref<CustomizablePart> customizableLowerBody;
    engine::Ref<ScreenSpaceRotator> characterRotator;
    engine::Ref<engine::ParticleEffect> selectedEffect;
    Sound characterConfirmSound;

    CharacterState look{-1, -1, -1, -1, -1};
    CharacterState cachedLook = look;
    int presetId = noPreset;

    /// The loads that have ended, by body part and mesh id.
    std::map<std::pair<BodyPart, int>, engine::Asset<engine::Template>> loadedMeshes;
    int partsToLoad = 0;
    bool saveCharacterStateOnLoaded = false;
    bool loaded = false;
};

}  // namespace orvex
