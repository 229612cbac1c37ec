#pragma once

#include <array>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class Template;
}

namespace orvex {

struct DialogueCharacter;
struct DialogueSettings;

/// The stage on which the two speakers of a dialogue stand. It loads their portraits, slides them up, and tells
/// `Dialogue` when both have arrived.
class DialogueCharacterContainer : public engine::Component {
public:
    static void Describe(engine::Class<DialogueCharacterContainer>& c);

    /// A speaker who is null, or whose portrait can't be loaded, leaves that side empty.
    void ShowCharacters(const DialogueCharacter* right, const DialogueCharacter* left, float delay, bool isOnRadio);
    /// `instant` also drops an entrance that is still under way.
    void HideCharacters(bool instant);

private:
    struct Slot {
        engine::Ref<engine::Object> object;
        engine::Ref<engine::Object> portrait;
    };

    void Created() override;

    void LoadCharacter(const std::string& label, const DialogueCharacter* character, Slot& slot);
    void SpawnCharacter(const engine::Template& portrait, const DialogueCharacter* character, Slot& slot);
    void CharacterReady();
    void ShowCharacter(engine::Object& slot, float delay);
    void CharacterShown();
    void CharactersHidden();
    void OnResolutionChanged();

    engine::Asset<DialogueSettings> dialogueSettings;
    engine::Ref<engine::Object> characters;
    engine::Ref<engine::Object> rightCharacter;
    engine::Ref<engine::Object> leftCharacter;

    /// The right one, then the left.
    std::array<Slot, 2> slots;
    std::size_t spawnedCharactersCount = 0;
    std::size_t shownCharactersCount = 0;
    float showDelay = 0;
    /// Goes up whenever the stage is cleared, so that a load which ends after that is ignored.
    int entrance = 0;
};

}  // namespace orvex
