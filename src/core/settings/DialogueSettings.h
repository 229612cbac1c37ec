#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {
template <class T>
class Class;
class Value;
}  // namespace engine

namespace orvex {

struct DialogueCharacter {
    static void Describe(engine::Class<DialogueCharacter>& c);

    /// With "Character" after it, also the key of the speaker's name.
    std::string characterId;
    engine::Color nameColor;
    /// The label of the portrait's template.
    std::string templateAssetLabel;
};

/// Who speaks in a dialogue. Its lines are texts of the language.
struct DialogueSetting {
    static void Describe(engine::Class<DialogueSetting>& c);

    int id = 0;
    /// The left speaker is shown as a radio.
    bool onRadio = false;
    std::string rightCharacter;
    std::string leftCharacter;
};

/// The cast and the dialogues.
struct DialogueSettings {
    static void Describe(engine::Class<DialogueSettings>& c);
    /// Also checks that every speaker is in the cast and has a name.
    void Read(const engine::Value& value);

    /// Both are null when there is none.
    const DialogueCharacter* GetCharacter(std::string_view characterId) const;
    const DialogueSetting* GetDialogueSetting(int dialogueId) const;

    std::vector<DialogueCharacter> dialogueCharacters;
    std::string radioTemplateLabel;
    std::vector<DialogueSetting> dialogueSettings;
};

}  // namespace orvex
